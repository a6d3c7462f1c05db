/*
 * Prepares the world's services and then hands over to the boot scene. The configuration is stored
 * first because ApplicationInitializer reads it back from AppSetting once that scene runs.
 * Downloads go through FetchAsset, which streams the body into the caller's sink and reduces the
 * answer to success or failure.
 */
#include "Game/Core/Boot.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Common/SandboxSheet.h"
#include "Game/MainApp.h"
#include "Platform/Ads/SandboxAds.h"
#include "Platform/Http/Http.h"
#include "Platform/Store/SandboxStore.h"
#include "Platform/System/System.h"
#include "Schema/Wire/Endpoints.h"

namespace Zorvala {
namespace {

Task<bool> FetchAsset(std::string url, AssetSink sink) {
    constexpr float kTimeoutSeconds = 60;
    const HttpResponse response = co_await World::Get<Http>().Send(
        {.Url = std::move(url), .TimeoutSeconds = kTimeoutSeconds, .ReceiveBody = std::move(sink)});
    co_return response.IsSuccess();
}

}  // namespace

void BootGame(const AppConfig& config, bool downloadContent) {
    World::Get<AppSetting>().AppConfig = config;
    SetNumberCulture(World::Get<System>().NumberCulture());
    World::Provide<Store>(MakeRef<SandboxStore>(&SandboxSheet::PresentPurchase));
    World::Provide<Ads>(MakeRef<SandboxAds>(&SandboxSheet::PresentAd));
    if (downloadContent) {
        World::Get<Assets>().Store().EnableDownloads(
            World::Get<System>().DataPath("downloads"),
            // The server that comes with the game may find its address only after the boot.
            [](std::string path, AssetSink sink) {
                // Looked up again for each file: the configuration installed in MainApp wins, and
                // until there is one, the copy that BootGame stored in AppSetting serves.
                const std::optional<AppConfig>& installed = MainApp::AppConfig();
                const std::string& gateway =
                    (installed ? installed : World::Get<AppSetting>().AppConfig).value().GatewayURL;
                return FetchAsset(gateway + std::string(Endpoints::AssetFiles.Prefix) + path, std::move(sink));
            });
    }
    World::Get<Scenes>().Load("BootScene");
}

}  // namespace Zorvala
