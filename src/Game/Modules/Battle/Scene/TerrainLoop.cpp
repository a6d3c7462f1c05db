/*
 * Moves its node along z while scrolling is on and shifts the first piece to hide the seam.
 */
#include "Game/Modules/Battle/Scene/TerrainLoop.h"

#include "Engine/Core/Time.h"

namespace Zorvala {

namespace {

constexpr float kPieceLength = 200;
constexpr float kLoopLength = 2 * kPieceLength;

}  // namespace

ZORVALA_COMPONENT(TerrainLoop);

void TerrainLoop::DeclareFields(Fields& fields) {
    fields.Required("terrain1", _terrain1);
    fields.Optional("scrollSpeed", _scrollSpeed);
}

void TerrainLoop::Update() {
    if (_scroll) DoScroll();
}

void TerrainLoop::DoScroll() {
    Vec3 position = GetNode()->LocalPosition();
    position.Z += _scrollSpeed * Time::Delta();
    // At z 401 the first piece, at local -400, stands at 1. The wrap sets the node to 1 and the
    // piece to local 0, so it still stands at 1.
    if (position.Z > kLoopLength) {
        _terrain1->SetLocalPosition({});
        position.Z -= kLoopLength;
    }
    if (position.Z > kPieceLength) _terrain1->SetLocalPosition({0, 0, -kLoopLength});
    GetNode()->SetLocalPosition(position);
}

}  // namespace Zorvala
