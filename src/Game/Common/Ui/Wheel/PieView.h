#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;

/// One slice of a pie chart. Angles are in degrees, clockwise from the top.
struct PieModel : Object {
    static constexpr float kFullTurn = 360;

    PieModel(float degree, Zorvala::Color color) : Degree(degree), Color(color) {}

    float Start = 0;
    float Degree;
    Zorvala::Color Color;
};

/// Draws one slice with a radially filled image.
class PieView : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void SetData(const PieModel& data);

private:
    void OnCreate() override;

    Ref<Image> _pie;
    float _shiftOutPosition = 0;
    Vec2 _restPosition;
};

}  // namespace Zorvala
