#pragma once

#include "Base/Text.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Support/ApiTest.h"

namespace Zorvala {

/// A signed-in player who holds nothing yet. Tests may change table cells; the tables are restored afterwards.
class ModelTest : public ApiTest {
protected:
    using Texts = std::vector<std::string>;

    ModelTest() { TakeSnapshot(R"("LifePoints":3)"); }
    ~ModelTest() override { LoadTestDatabase(); }

    static ZorvalaResourceManager& Holdings() { return ZorvalaResourceManager::Instance(); }
    static PetInventory& Pets() { return PetInventory::Instance(); }
    static GachaponInventory& Machines() { return GachaponInventory::Instance(); }

    static std::string Tell(const ResourceList& resources) {
        Texts texts;
        for (const auto& resource : resources) texts.push_back(resource->ToServerString());
        return Join(texts, "|");
    }
};

}  // namespace Zorvala
