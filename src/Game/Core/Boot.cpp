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

Task<std::optional<std::string>> FetchAsset(std::string url) {
    constexpr float kTimeoutSeconds = 60;
    HttpResponse response = co_await World::Get<Http>().Send({.Url = url, .TimeoutSeconds = kTimeoutSeconds});
    if (!response.IsSuccess()) co_return std::nullopt;
    co_return std::move(response.Body);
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
            [](std::string path) {
                const std::optional<AppConfig>& installed = MainApp::AppConfig();
                const std::string& gateway =
                    (installed ? installed : World::Get<AppSetting>().AppConfig).value().GatewayURL;
                return FetchAsset(gateway + std::string(Endpoints::AssetFiles.Prefix) + path);
            });
    }
    World::Get<Scenes>().Load("BootScene");
}

}  // namespace Zorvala
