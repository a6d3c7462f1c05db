#pragma once

#include "Engine/Core/Ref.h"

namespace Zorvala {

class TopMenuView;

/// Owns one pause id of the top HUD, and gives it back when it goes out of scope.
class [[nodiscard]] TopMenuPause {
public:
    static constexpr int kNone = -1;

    /// Holds the HUD's numbers still.
    static TopMenuPause Take();
    /// Takes over an id that was handed on in a parameter record.
    static TopMenuPause Adopt(int id);

    TopMenuPause() = default;
    TopMenuPause(TopMenuPause&& other) noexcept : _topMenu(other._topMenu), _id(other.HandOver()) {}
    TopMenuPause& operator=(TopMenuPause&& other) noexcept;
    ~TopMenuPause() { Release(); }

    int Id() const { return _id; }
    /// Leaves giving the id back to whoever receives it.
    int HandOver() { return std::exchange(_id, kNone); }
    /// Gives the id back now.
    void Release();

private:
    Weak<TopMenuView> _topMenu;
    int _id = kNone;
};

}  // namespace Zorvala
