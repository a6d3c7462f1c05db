#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Renderable.h"

namespace Zorvala {

/// Something drawn in its node's rectangle. A custom graphic overrides `Draw`.
/// Fields: `color`, `alpha`, `raycast`, and the material's `grey`, `hue`, `saturation`, `brightness`, `flash`,
/// `additive`.
class Graphic : public Renderable {
public:
    void DeclareFields(Fields& fields) override;
    void Render(Painter& painter, const DrawState& state) final;

    Zorvala::Color Color() const { return _color; }
    void SetColor(Zorvala::Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// The graphic's own; write to it freely.
    Zorvala::Material& Material() { return _material; }
    const Zorvala::Material& Material() const { return _material; }

    /// Whether touches land on it.
    bool Raycast() const { return _raycast; }
    void SetRaycast(bool raycast) { _raycast = raycast; }
    /// Whether a point of its canvas lies on it.
    bool Contains(Vec2 worldPoint) const;

    /// The size that shows all of it. A `maxWidth` above 0 is where text wraps.
    virtual Vec2 PreferredSize(float maxWidth = 0) const { return {}; }

    /// Raised when the text or the sprite changes in a way that may change the preferred size.
    Event<> PreferredSizeChanged;

protected:
    /// Paints in the node's own space. The painter applies the material; the colour is for the graphic to apply.
    /// It must not change the scene, and it is not called in frames that nobody sees.
    virtual void Draw(Painter& painter) = 0;
    virtual bool ContainsLocal(Vec2 point) const { return GetNode()->LocalRect().Contains(point); }

private:
    Zorvala::Color _color;
    Zorvala::Material _material;
    bool _raycast = false;
};

}  // namespace Zorvala
