/*
 * Keeps one manager for each class, made when it is first asked for, and passes every slow tick on
 * to them in the order of their registration. The managers are created under a holder node that
 * `OnCreate` makes, so that has to run before the first lookup. The installed configuration lives
 * in the World and not in the application object, which lets the static log methods consult it.
 */
#include "Game/MainApp.h"

#include "Base/Log.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/TickManager.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

struct InstalledConfig {
    std::optional<AppConfig> Value;
};

void Print(LogLevel level, const std::string& message) {
    // Without a configuration everything is written, so early messages are not lost. Once there is
    // one, `EnableDebugLog` decides for all levels, errors included.
    const InstalledConfig* config = World::Find<InstalledConfig>();
    if (!config || !config->Value || config->Value->EnableDebugLog) Log::Write(level, message);
}

// "Shop" and "Closed" give "[Shop] Closed".
std::string Labelled(const std::string& label, const std::string& message) {
    return Format("[{0}] {1}", label, message);
}

}  // namespace

BaseManager<>& BaseManager<>::Lookup(const std::type_info& type, Maker make) {
    return MainApp::Instance().FindOrCreateManager(type, make);
}

void MainApp::OnCreate() {
    _managerHolder = Node::Create("Managers", GetNode());
}

void MainApp::Init() {
    TickManager::Instance().SlowTickEvt.Add(this, &MainApp::SlowTick);
    // The result is dropped: the call is there to have the manager made now and not at its first
    // use.
    GetManager<APIManager>();
    CameraManager::Instance().Init();
}

std::optional<AppConfig>& MainApp::AppConfig() {
    return World::Get<InstalledConfig>().Value;
}

bool MainApp::Quitting() {
    // A missing world counts as quitting, and is checked first because `Current` needs a world.
    return !World::Exists() || World::Current().IsQuitting();
}

BaseManager<>& MainApp::FindOrCreateManager(const std::type_info& type, BaseManager<>::Maker make) {
    if (const auto known = _managers.find(&type); known != _managers.end()) return *known->second;

    // A manager that is asked for from within its own creation callback is not registered yet.
    for (const auto& unregistered : _managerHolder->GetComponentsInChildren<BaseManager<>>()) {
        if (BaseManager<>& manager = *unregistered; typeid(manager) == type) return manager;
    }
    const Ref<BaseManager<>> manager = make(_managerHolder);
    _managers.emplace(&type, manager);
    // Registration follows creation, so if A asks for B while A is being made, B enters the list
    // first and is updated before A.
    _managersInOrder.push_back(manager);
    return *manager;
}

// The size is read again in each round, so a manager made during this pass is updated in the same
// pass.
void MainApp::SlowTick(int currentTick) {
    // By index, because a manager may create another.
    for (size_t i = 0; i < _managersInOrder.size(); ++i) _managersInOrder[i]->SlowUpdate();
}

void MainApp::SetMainUiCanvas(const Ref<Zorvala::MainUiCanvas>& canvas) {
    _mainUiCanvas = canvas;
    // Raised after the field is set, so that listeners can already read the new canvas.
    MainUiCanvasSetEvt();
}

// Null until a canvas is set.
Ref<MainMenuView> MainApp::MainMenuView() const {
    return _mainUiCanvas ? _mainUiCanvas->MainMenuView : nullptr;
}

Ref<TopMenuView> MainApp::TopMenuView() const {
    const auto mainMenu = MainMenuView();
    return mainMenu ? mainMenu->TopMenuView : nullptr;
}

void MainAppLog::Log(const std::string& message) {
    Print(LogLevel::Info, message);
}

void MainAppLog::LogWarning(const std::string& message) {
    Print(LogLevel::Warning, message);
}

void MainAppLog::LogError(const std::string& message) {
    Print(LogLevel::Error, message);
}

// The labelled forms go through the plain ones, so the same check of the configuration applies.
void MainAppLog::Log(const std::string& label, const std::string& message) {
    Log(Labelled(label, message));
}

void MainAppLog::LogWarning(const std::string& label, const std::string& message) {
    LogWarning(Labelled(label, message));
}

void MainAppLog::LogError(const std::string& label, const std::string& message) {
    LogError(Labelled(label, message));
}

}  // namespace Zorvala
