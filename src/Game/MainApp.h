#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Base/ScopeGuard.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/MainAppDialogues.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/MainMenu/SceneLoadParam.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"
#include "Game/Runtime/Singleton.h"

namespace Zorvala {

class FeedbackPlayer;
class InstanceDungeon;
class MainMenuView;
class MainUiCanvas;
class SBattle;
class TopMenuView;

/// The music that the lobby is known to play.
enum class BgmState { None, Lobby, FreeRoll };

/// The application object: the manager registry, the log, scene changes, dialogues, music and logging out.
class MainApp : public Singleton<MainApp>, public MainAppLog, public MainAppDialogues {
public:
    /// Creates the first managers. Start-up calls it once.
    void Init();

    /// None until start-up has installed it.
    static std::optional<Zorvala::AppConfig>& AppConfig();
    /// While set, components that are being destroyed leave the managers alone.
    static bool Quitting();

    /// The one manager of that class, made on first use.
    template <class T>
    static T& GetManager() {
        return BaseManager<>::Lookup<T>();
    }

    const Ref<Zorvala::MainUiCanvas>& MainUiCanvas() const { return _mainUiCanvas; }
    void SetMainUiCanvas(const Ref<Zorvala::MainUiCanvas>& canvas);
    Ref<Zorvala::MainMenuView> MainMenuView() const;
    Ref<Zorvala::TopMenuView> TopMenuView() const;

    // Scene changes run one at a time, under the cover.
    Task<> LoadSceneAsync(SceneLoadParam param);
    void GoToScene(SceneLoadParam param);
    Task<> UnloadCurrentSceneAsync();
    void SetCurrentScene(std::string name) { _currentLoadedScene = std::move(name); }
    bool IsSceneInTransit() const { return _sceneInTransit; }
    void ClearUi();

    // The roads between the scenes.
    void ExitToStartPage();
    void GoToDiscovery(int raidId = -1);
    void GoToBattle(Ref<SBattle> battle, bool forceReload = false);
    void ExitToLobby(bool showDaily = false, bool initialTutorial = false);
    void ExitToLobbyWithGachaponUnlock(int newGachaponId);
    void ExitToLobbyFromTrialBattle(int monsterId);
    void ExitToLobbyFromDungeonBattle(Ref<InstanceDungeon> dungeon);

    /// At most one offer of each kind is open at a time.
    void ShowOutOfGoldBundle();
    void ShowOutOfRollBundle();

    /// While the pauses outnumber their ends, the roll button is ignored.
    void DisableGachapon() { ++_pauseRollCounter; }
    void EnableGachapon() { _pauseRollCounter = std::max(_pauseRollCounter - 1, 0); }
    /// Disables the machine until the guard ends.
    ScopeGuard PauseGachapon();
    bool IsGachaponPaused() const { return _pauseRollCounter > 0; }
    void RollPressed();
    void RollReleased();
    void MultiplierClicked();
    bool IsFreeRoll() const;

    void InternetConnectionLost();
    void InternetConnectionRestored();
    void Logout();

    /// Fades the music out, then calls back; during another fade it does neither.
    void StopBGM(Callback<> callback = {});
    void PlayLobbyBGM() { PlayLobbyBGMAsync().Forget(); }
    Task<> PlayLobbyBGMAsync();

    Event<> MainUiCanvasSetEvt;
    std::set<std::string> UpdatedCatalogs;
    bool AddressableCatalogUpdated = false;
    Ref<FeedbackPlayer> BgmFadeOut, BgmLobby, BgmFreeRoll;

protected:
    void OnCreate() override;

private:
    friend class BaseManager<>;

    BaseManager<>& FindOrCreateManager(const std::type_info& type, BaseManager<>::Maker make);
    void SlowTick(int currentTick);
    Task<> ChangeSceneAsync(SceneLoadParam param);

    Ref<Node> _managerHolder;
    std::unordered_map<const std::type_info*, Ref<BaseManager<>>> _managers;
    std::vector<Ref<BaseManager<>>> _managersInOrder;
    Ref<Zorvala::MainUiCanvas> _mainUiCanvas;
    std::string _currentLoadedScene;
    bool _sceneInTransit = false;
    BgmState _currentBgm = BgmState::None;
    int _pauseRollCounter = 0;
    PageHandle _outOfGoldShown, _outOfRollBundleShown;
};

}  // namespace Zorvala
