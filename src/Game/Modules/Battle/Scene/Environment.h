#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class TerrainLoop;

/// The root of the surroundings of a stage, a raid or a dungeon.
class Environment : public Component {
public:
    void SetScroll(bool scroll);

    void DeclareFields(Fields& fields) override;

private:
    Ref<TerrainLoop> _terrainLoop;
};

}  // namespace Zorvala
