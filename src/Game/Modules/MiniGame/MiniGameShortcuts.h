#pragma once

#include "Engine/Core/Ref.h"

namespace Zorvala {

class InstanceMiniGame;

/// Mini games on made-up data, which never reach the server.
namespace MiniGameShortcuts {

Ref<InstanceMiniGame> FakeAttack(bool hasShield);
Ref<InstanceMiniGame> FakeSteal();
Ref<InstanceMiniGame> FakeSpin();
Ref<InstanceMiniGame> FakeMatch();
Ref<InstanceMiniGame> FakePetFrenzy();

// The lobby's machine shoots these out as after a roll. Outside the lobby they only log a warning.
void PlayMiniGameAttack(bool hasShield);
void PlayMiniGameSteal();
void PlayMiniGameSpin();
void PlayMiniGameMatch();
void PlayMiniGamePetFrenzy();

void TestMiniGameCollectCoin();
void TestMiniGameDiscoveryPage(int monsterId = 1001);

}  // namespace MiniGameShortcuts

}  // namespace Zorvala
