#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Sprite;

/// While it is active, its picture covers the screen behind the world and every canvas (`Renderer::SetBackdrop`), so
/// that what shows between one page and the next is a scene of the game rather than the bare clear colour.
class Backdrop : public Component {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Sprite> _sprite;
};

}  // namespace Zorvala
