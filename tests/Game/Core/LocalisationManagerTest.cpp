/*
 * Looks texts up by key and checks that the key itself comes back only where no text is stored.
 */
#include "Game/Core/LocalisationManager.h"

#include "Schema/Tables/DLocale.h"
#include "Schema/TestDatabase.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using LocalisationManagerTest = WorldTest;

TEST_F(LocalisationManagerTest, FallsBackToTheKeyOnlyWhenThereIsNoText) {
    LoadTestDatabase();
    const auto manager = BaseManager<>::Create<LocalisationManager>(Node::Create("Managers"));
    EXPECT_EQ(manager->GetLocale("URL_PRIVACY_POLICY"), "/privacy");
    EXPECT_EQ(manager->GetLocale("NO_SUCH_KEY"), "NO_SUCH_KEY");

    const DLocale* row = DLocale::GetEntityByKeyEnumKey("Fire");
    // An empty string counts as a text and is returned as it is, whereas monostate leaves the cell
    // without a value, so the key is returned.
    Database::SetValue(row, "en", std::string());
    EXPECT_EQ(manager->GetLocale("Fire"), "");
    Database::SetValue(row, "en", std::monostate{});
    EXPECT_EQ(manager->GetLocale("Fire"), "Fire");
}

}  // namespace
}  // namespace Zorvala
