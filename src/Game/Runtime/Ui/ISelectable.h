#pragma once

namespace Zorvala {

/// Something that can be shown as selected.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void SetSelected(bool selected) = 0;
};

}  // namespace Zorvala
