#pragma once

#include <atomic>
#include <memory>

namespace Zorvala {

class TableColumn;
class TableKey;
class Table;

/// The class-level cache of one table class: its table, columns and keys as the binding found them in what is loaded.
/// A slot that is empty is filled on its first read; unloading empties them all. Any thread may read it while another
/// loads the database again.
class TableBinding {
public:
    /// For the table at that position of TableSchemas().
    explicit TableBinding(int position);

    /// Throws a DatabaseError where the binding finds none.
    const Table& Meta();
    /// None, after logging why, for a column or key that is unbound.
    const TableColumn* ColumnAt(int position);
    const TableKey* KeyAt(int position);

    /// Binds the table, then each column and key in order, whatever the slots held. Unloading the table releases it.
    void Initialize();
    void Release();

private:
    template <class T>
    struct Slots {
        explicit Slots(size_t count) : Items(std::make_unique<std::atomic<const T*>[]>(count)), Count(count) {}
        std::unique_ptr<std::atomic<const T*>[]> Items;
        size_t Count;
    };

    int _position;
    std::atomic<const Table*> _table = nullptr;
    Slots<TableColumn> _columns;
    Slots<TableKey> _keys;
};

}  // namespace Zorvala
