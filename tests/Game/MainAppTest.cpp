/*
 * Checks the application's core on a bare world without the game's scenes: the slow tick, logging,
 * start-up and the stack of cameras. Time moves only when a test steps the world, so the ticks can
 * be counted exactly. Managers write into a trace kept in the world, which shows the order in
 * which they were called.
 */
#include <gmock/gmock.h>

#include "Engine/Render/Camera.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Core/ApplicationInitializer.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/TickManager.h"
#include "Game/MainApp.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trace {
    std::vector<std::string> Lines;
};

// Each letter makes a class of its own and so a separate singleton, whose slow update leaves that
// letter in the trace.
template <char Name>
class TracingManager : public BaseManager<TracingManager<Name>> {
    void SlowUpdate() override { World::Get<Trace>().Lines.push_back(std::string(1, Name)); }
};

class MainAppTest : public WorldTest {
protected:
    static std::vector<std::string>& Lines() { return World::Get<Trace>().Lines; }

    static Ref<Camera> NewCamera(const std::string& name) { return Node::Create(name)->AddComponent<Camera>(); }
    static std::vector<int> Depths(std::initializer_list<Ref<Camera>> cameras) {
        std::vector<int> depths;
        for (const Ref<Camera>& camera : cameras) depths.push_back(camera->Depth);
        return depths;
    }
};

}  // namespace

TEST_F(MainAppTest, TicksOnceMoreThanASecondHasGatheredAndFansOutBeforeOtherListeners) {
    MainApp::AppConfig() = AppConfig{};
    // Start-up gets empty answers from within the process, so it needs no network.
    World::Provide<Http>(MakeRef<InProcessHttp>([](const HttpRequest&) { return HttpResponse{}; }));
    MainApp::Instance().Init();
    // B is created before A on purpose: managers are called in order of creation, not by name.
    TracingManager<'B'>::Instance();
    TracingManager<'A'>::Instance();
    EXPECT_EQ(&TracingManager<'B'>::Instance(), &MainApp::GetManager<TracingManager<'B'>>());
    TickManager::Instance().SlowTickEvt.Add([](int tick) { Lines().push_back("tick " + std::to_string(tick)); });

    // Binary fractions, so that exactly one second is gathered.
    _world->Step(0.75f);
    _world->Step(0.25f);
    // Exactly 1.0 has gathered, and a tick needs more than that. At 1.5 the first tick comes and
    // leaves 0.5.
    EXPECT_THAT(Lines(), IsEmpty());
    _world->Step(0.5f);
    EXPECT_THAT(Lines(), ElementsAre("B", "A", "tick 1"));

    Lines().clear();
    // 0.5 + 2.5 makes 3.0, which gives ticks at 3.0 and 2.0 and then stops at exactly 1.0. All
    // managers run before the listener in each tick.
    _world->Step(2.5f);
    EXPECT_THAT(Lines(), ElementsAre("B", "A", "tick 2", "B", "A", "tick 3"));
    EXPECT_EQ(TickManager::Instance().CurrentTick(), 3);
}

TEST_F(MainAppTest, LogsOnlyWithTheDebugLogOnOrBeforeAConfigurationIsInstalled) {
    MainApp::Log("Boot", "before the configuration");
    MainApp::AppConfig() = AppConfig{.EnableDebugLog = false};
    // With the debug log off even errors are silent, but Console does not ask the configuration.
    MainApp::Log("quiet");
    MainApp::LogWarning("Page", "quiet");
    MainApp::LogError("quiet");
    Console::LogWarning("Singleton", "the library always speaks");
    MainApp::AppConfig()->EnableDebugLog = true;
    MainApp::LogError("Page", "boom");

    EXPECT_THAT(_log.OtherLines(),
                ElementsAre("[Boot] before the configuration",
                            "<color=#ffdd00>[VantorConsole]</color> <color=#00aaff>[Singleton]</color> the library "
                            "always speaks"));
    EXPECT_THAT(_log.TakeErrors(), ElementsAre("[Page] boom"));
}

TEST_F(MainAppTest, StartUpWithoutAConfigurationToInstallLogsAsIfTheDebugLogWereOn) {
    World::Provide<Http>(MakeRef<InProcessHttp>([](const HttpRequest&) { return HttpResponse{}; }));
    Node::Create("Boot")->AddComponent<ApplicationInitializer>();
    _world->Step();
    EXPECT_FALSE(MainApp::AppConfig());
    EXPECT_THAT(_log.OtherLines(),
                testing::IsSupersetOf({"[ApplicationInitializer] Init Async", "catalogsToUpdate count 0"}));
    // This bare world has no scenes to go on to.
    EXPECT_THAT(_log.TakeErrors(), ElementsAre(HasSubstr("no layout at the address 'Scene/SetupScene'")));
}

TEST_F(MainAppTest, TheFirstCameraIsTheBaseAndEachLaterOneDrawsOverThoseBefore) {
    CameraManager& cameras = CameraManager::Instance();
    cameras.Init();
    const Ref<Camera> ui = cameras.UiCamera(), scene = NewCamera("scene"), effect = NewCamera("effect");
    EXPECT_EQ(cameras.BaseCamera(), ui);

    cameras.InsertCamera(0, scene);
    cameras.InsertCamera(1, effect);
    // The camera is already in the stack, so adding it again neither moves nor repeats it.
    cameras.AddCamera(scene);
    EXPECT_EQ(cameras.BaseCamera(), scene);
    EXPECT_THAT(Depths({scene, effect, ui}), ElementsAre(0, 1, 2));

    // The node goes without the manager being told. The next rebuild has to drop the dead camera,
    // or it would remain the base.
    scene->GetNode()->Destroy();
    cameras.RemoveCamera(effect, false);
    EXPECT_EQ(effect->Depth, 1) << "removed without a rebuild";
    cameras.UpdateCameraStack();
    EXPECT_EQ(cameras.BaseCamera(), ui);
    EXPECT_EQ(ui->Depth, 0);
}

}  // namespace Zorvala
