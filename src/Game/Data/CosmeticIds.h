#pragma once

namespace Zorvala {

/// An avatar or background id as a server record gives it: 0 names none, and reads as the default cosmetic, 1. Every
/// other id stays as it is, also one that no cosmetic has.
constexpr int DefaultedId(int id) {
    return id == 0 ? 1 : id;
}

}  // namespace Zorvala
