/*
 * Boots the application in a fixed order: frame rate, configuration, application object, debug
 * options, asset catalogs and at last the next scene. A std::runtime_error from the catalog update
 * is logged and the scene is loaded all the same, so a device that cannot fetch new catalogs still
 * gets past the boot.
 */
#include "Game/Core/ApplicationInitializer.h"

#include "Engine/Assets/Assets.h"
#include "Game/DebugOptions/DebugOptions.h"
#include "Game/MainApp.h"

namespace Zorvala {

ZORVALA_COMPONENT(ApplicationInitializer);

Task<> ApplicationInitializer::InitAsync() {
    World::Current().TargetFrameRate = 60;
    MainApp::AppConfig() = World::Get<AppSetting>().AppConfig;
    MainApp::Log("ApplicationInitializer", "Init Async");
    MainApp::Instance().Init();
    DebugOptions::OnStartup();

    try {
        co_await UpdateCatalogs();
    } catch (const std::runtime_error& error) {
        MainApp::LogWarning(Format("Going on with the catalog on this device: {0}", error.what()));
    }
    World::Get<Scenes>().Load("SetupScene");
}

Task<> ApplicationInitializer::UpdateCatalogs() {
    AssetStore& store = World::Get<Assets>().Store();
    const std::vector<std::string> catalogsToUpdate = co_await store.CheckForCatalogUpdates();
    MainApp::Log(Format("catalogsToUpdate count {0}", catalogsToUpdate.size()));
    for (const std::string& id : catalogsToUpdate) {
        MainApp::Instance().UpdatedCatalogs.insert(id);
        MainApp::Log("Catalog to update " + id);
    }
    if (!catalogsToUpdate.empty()) co_await store.UpdateCatalogs();
    // Set after an empty list too, so it says that the check ran to its end, not that a catalog
    // changed. An exception above skips it.
    MainApp::Instance().AddressableCatalogUpdated = true;
}

}  // namespace Zorvala
