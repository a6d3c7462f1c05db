#include "Engine/Render/Backdrop.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Zorvala {

ZORVALA_COMPONENT(Backdrop);

void Backdrop::DeclareFields(Fields& fields) {
    fields.Required("sprite", _sprite);
}

void Backdrop::OnEnable() {
    World::Get<Renderer>().SetBackdrop(_sprite);
}

void Backdrop::OnDisable() {
    // A scene loaded since may have put up its own.
    Renderer& renderer = World::Get<Renderer>();
    if (renderer.Backdrop() == _sprite) renderer.SetBackdrop(nullptr);
}

}  // namespace Zorvala
