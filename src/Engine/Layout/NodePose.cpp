/*
 * Works out a node's pose from the attributes in its blueprint. Anchors, pivot and margins are
 * first gathered in locals, because the margins can only be applied once the anchors and the pivot
 * are final. Each axis is then placed by itself, which adjusts the size and position already read.
 */
#include "Engine/Layout/NodePose.h"

#include <algorithm>

namespace Zorvala {
namespace {

struct Anchors {
    Vec2 Min{0.5f, 0.5f}, Max{0.5f, 0.5f}, Pivot{0.5f, 0.5f};
};

struct AnchorPreset {
    std::string_view Name;
    Vec2 Min, Max;
};

// Y grows upwards, so 1 is the top edge. The pivot is not listed, as ReadField takes the middle
// between the two anchors.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"top-fill", {0, 1}, {1, 1}},           {"bottom-fill", {0, 0}, {1, 0}},
    {"left-fill", {0, 0}, {0, 1}},          {"right-fill", {1, 0}, {1, 1}},
};

// Must name the same fields as ReadNodeFields reads: RefuseUnknown would turn down one that is
// listed here but not read there.
constexpr std::string_view kNodeFields[] = {"name",  "active", "anchor", "pivot", "pos",     "size",
                                            "width", "height", "margin", "scale", "rotation"};

/// A named anchor puts the pivot on the same edge; one given in numbers leaves it in the middle.
void ReadField(const FieldValue& value, Anchors& anchors) {
    const auto preset = std::ranges::find(kAnchorPresets, value.Text(), &AnchorPreset::Name);
    if (preset != std::end(kAnchorPresets)) {
        // For top-fill, (0, 1) and (1, 1) give the pivot (0.5, 1), the middle of the top edge.
        anchors = {preset->Min, preset->Max, (preset->Min + preset->Max) / 2};
        return;
    }
    const size_t count = value.Words().size();
    if (count != 2 && count != 4) value.Fail("a name such as top-left or bottom-fill, or two or four fractions");
    const auto numbers = value.Numbers();
    anchors.Min = {numbers[0], numbers[1]};
    // With two numbers these are the same pair again, so "0.5 1" sets both anchors to (0.5, 1);
    // with four they are the last two.
    anchors.Max = {numbers[count - 2], numbers[count - 1]};
}

/// A stretched axis takes its size from the margins; on a fixed one they push the node away from its edge.
void PlaceOnAxis(float anchorMin, float anchorMax, float pivot, float low, float high, float& size, float& position) {
    if (anchorMin != anchorMax) {
        // The size is relative to the stretched span. Margins 10 and 30 on anchors 0 to 1 give
        // -40, and with the pivot at 0.5 the position moves by 10 - 20 = -10. The position needs
        // the new size, so the size comes first.
        size = -low - high;
        position += low + size * pivot;
    } else {
        // At anchor 0 only the low margin counts, at 1 only the high one. In the middle each
        // counts half: 10 and 30 move the node by 5 - 15 = -10.
        position += low * (1 - anchorMin) - high * anchorMin;
    }
}

}  // namespace

bool IsNodeField(std::string_view name) {
    return std::ranges::find(kNodeFields, name) != std::end(kNodeFields);
}

void ReadNodeFields(Blueprint& blueprint) {
    NodePose& pose = blueprint.Pose;
    Fields fields(blueprint.NodeFields, nullptr, nullptr);
    Anchors anchors;
    Insets margin;
    std::vector<float> rotation;
    fields.Optional("name", blueprint.Name);
    fields.Optional("active", pose.Active);
    fields.Optional("anchor", anchors);
    // Read after the anchor, since a named anchor sets the pivot too and would overwrite one given
    // explicitly.
    fields.Optional("pivot", anchors.Pivot);
    fields.Optional("pos", pose.Position);
    fields.Optional("size", pose.SizeDelta);
    // Width and height come after size and replace one axis of it: size "100 50" with width 80
    // gives 80 by 50.
    fields.Optional("width", pose.SizeDelta.X);
    fields.Optional("height", pose.SizeDelta.Y);
    fields.Optional("margin", margin);
    fields.Optional("scale", pose.Scale);
    if (fields.Optional("rotation", rotation)) {
        if (rotation.size() != 1 && rotation.size() != 3) fields.Fail("needs one or three angles in 'rotation'");
        // A single angle turns the node around Z, within its plane.
        pose.EulerAngles = rotation.size() == 1 ? Vec3(0, 0, rotation[0]) : Vec3(rotation[0], rotation[1], rotation[2]);
    }
    fields.RefuseUnknown();

    pose.AnchorMin = anchors.Min;
    pose.AnchorMax = anchors.Max;
    pose.Pivot = anchors.Pivot;
    PlaceOnAxis(anchors.Min.X, anchors.Max.X, pose.Pivot.X, margin.Left, margin.Right, pose.SizeDelta.X,
                pose.Position.X);
    PlaceOnAxis(anchors.Min.Y, anchors.Max.Y, pose.Pivot.Y, margin.Bottom, margin.Top, pose.SizeDelta.Y,
                pose.Position.Y);
}

}  // namespace Zorvala
