#pragma once

#include "Engine/Ui/LayoutGroup.h"

namespace Zorvala {

/// Lines its children up along one axis. They keep their sizes, except that one whose anchors stretch it along the
/// axis shares the spare room, one stretched across it spans the group, and a text without a size is measured.
class LinearGroup : public LayoutGroup {
public:
    void SetSpacing(float spacing);
    void DeclareFields(Fields& fields) override;

protected:
    explicit LinearGroup(bool horizontal)
        : _along(horizontal ? &Vec2::X : &Vec2::Y), _across(horizontal ? &Vec2::Y : &Vec2::X) {}

    void Arrange(std::vector<Item>& items) override;

private:
    bool IsHorizontal() const { return _along == &Vec2::X; }
    float FlexOf(const Item& item) const;
    float LengthOf(const std::vector<Item>& items) const;
    void SizeWidths(std::vector<Item>& items) const;
    void SizeHeights(std::vector<Item>& items) const;
    void ShareSpareRoom(std::vector<Item>& items) const;
    void SqueezeTexts(std::vector<Item>& items) const;
    Vec2 ContentSize(const std::vector<Item>& items) const;

    float Vec2::* _along;
    float Vec2::* _across;
    float _spacing = 0;
    bool _equal = false;
    bool _reverse = false;
};

/// Children from left to right.
class Row : public LinearGroup {
public:
    Row() : LinearGroup(true) {}
};

/// Children from top to bottom.
class Column : public LinearGroup {
public:
    Column() : LinearGroup(false) {}
};

}  // namespace Zorvala
