#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "Schema/Database/AssetKind.h"
#include "Schema/Database/TableBinding.h"
#include "Schema/Database/TableRow.h"

namespace Zorvala {

/// The searches that every table class T offers, and its binding. Rows come in table order unless a comparison is
/// given; finding none is a normal answer, while searching before the database has loaded throws a DatabaseError.
template <class T, int TablePosition>
class Entity : public TableRow {
public:
    using List = std::vector<const T*>;
    using Predicate = std::function<bool(const T*)>;
    using Less = std::function<bool(const T*, const T*)>;

    using TableRow::TableRow;

    static List All() { return Typed(RowsOf(MetaDefault())); }

    /// The loaded table of T, bound on first use.
    static const Table& MetaDefault() { return Binding().Meta(); }
    static int CountEntities() { return static_cast<int>(RowsOf(MetaDefault()).size()); }

    /// Binds the table, its columns and its keys to what is loaded; its unloading releases them again.
    static void InitializeCodeGenRuntime() { Binding().Initialize(); }
    static void ReleaseCodeGenRuntime() { Binding().Release(); }

    /// The row at that position in table order, from 0; none outside the table.
    static const T* GetEntity(int index) {
        const Rows rows = RowsOf(MetaDefault());
        return index >= 0 && index < std::ssize(rows) ? Typed(rows[index]) : nullptr;
    }

    /// The first row of that name, or none.
    static const T* GetEntity(std::string_view name) {
        return FindEntity([&](const T* row) { return row->name() == name; });
    }

    static const T* FindEntity(const Predicate& predicate = {}) {
        for (const TableRow* row : RowsOf(MetaDefault())) {
            if (!predicate || predicate(Typed(row))) return Typed(row);
        }
        return nullptr;
    }

    static List FindEntities(const Predicate& predicate = {}, const Less& less = {}) {
        List found;
        for (const TableRow* row : RowsOf(MetaDefault())) {
            if (predicate && !predicate(Typed(row))) continue;
            found.insert(less ? std::upper_bound(found.begin(), found.end(), Typed(row), std::cref(less)) : found.end(),
                         Typed(row));
        }
        return found;
    }

    /// The same, into `result`, which loses what it held.
    static List& FindEntities(const Predicate& predicate, List& result, const Less& less = {}) {
        return result = FindEntities(predicate, less);
    }

    /// Each row is handed on as the walk reaches it; only a comparison makes the walk gather the rows first.
    static void ForEachEntity(const std::function<void(const T*)>& action, const Predicate& predicate = {},
                              const Less& less = {}) {
        if (less) {
            for (const T* row : FindEntities(predicate, less)) action(row);
            return;
        }
        for (const TableRow* row : RowsOf(MetaDefault())) {
            if (!predicate || predicate(Typed(row))) action(Typed(row));
        }
    }

protected:
    static TableBinding& Binding() {
        static TableBinding binding(TablePosition);
        return binding;
    }

    static const T* First(int key, std::initializer_list<KeyValue> values) {
        const Rows rows = RowsOf(Binding(), key, values);
        return rows.empty() ? nullptr : Typed(rows.front());
    }

    static List Matching(int key, std::initializer_list<KeyValue> values) {
        return Typed(RowsOf(Binding(), key, values));
    }

private:
    static const T* Typed(const TableRow* row) { return static_cast<const T*>(row); }

    static List Typed(Rows rows) {
        List list;
        list.reserve(rows.size());
        for (const TableRow* row : rows) list.push_back(Typed(row));
        return list;
    }
};

}  // namespace Zorvala
