/*
 * Passes the scroll switch on to the terrain loop; surroundings without a loop ignore it and stay
 * still.
 */
#include "Game/Modules/Battle/Scene/Environment.h"

#include "Game/Modules/Battle/Scene/TerrainLoop.h"

namespace Zorvala {

ZORVALA_COMPONENT(Environment);

void Environment::SetScroll(bool scroll) {
    if (_terrainLoop) _terrainLoop->SetScroll(scroll);
}

void Environment::DeclareFields(Fields& fields) {
    fields.Optional("terrainLoop", _terrainLoop);
}

}  // namespace Zorvala
