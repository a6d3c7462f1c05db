/*
 * Taps buttons and toggles and records which callbacks ran, and in what order. The button tests
 * share one Listener whose string grows by a character for each handler, so the expected text is
 * the whole history since the test began and not just the last tap. The toggle tests collect the
 * reported choices in a vector instead, where a missing or repeated report shows up as a wrong
 * list.
 */
#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/ElementToggleGroup.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

/// Writes down which of its handlers ran.
struct Listener : Object {
    void First() { Calls += "1"; }
    void Second() { Calls += "2"; }
    Task<> Later() {
        // Noted before the wait, so the letter marks the moment the handler starts.
        Calls += "a";
        co_await NextFrame();
    }

    std::string Calls;
};

class ButtonsTest : public TouchTest {
protected:
    Ref<ZorvalaButton> OpenButton() {
        Open(R"(<Button id="button" label="Buy"/>)");
        return Get<ZorvalaButton>("button");
    }

    Ref<Listener> _listener = MakeRef<Listener>();
};

TEST_F(ButtonsTest, ACallbackRegisteredAgainRunsOnceAndLast) {
    const auto button = OpenButton();
    button->OnClickAsync(_listener, &Listener::Later);
    button->OnClick(_listener, &Listener::First);
    button->OnClick(_listener, &Listener::Second);
    // Registering First again moves it behind Second instead of adding a second call.
    button->OnClick(_listener, &Listener::First);
    button->OnPress([&] { _listener->Calls += "v"; });
    Tap("button");
    // The press comes first, then the plain click handlers, and the async one last although it was
    // registered first.
    EXPECT_EQ(_listener->Calls, "v21a");

    button->ClearOnClick();
    Tap("button");
    // Clearing removes plain and async click handlers alike but leaves the press handler, which
    // adds the last v.
    EXPECT_EQ(_listener->Calls, "v21av");
    EXPECT_EQ(button->Button()->Caption(), "Buy");
}

TEST_F(ButtonsTest, ADisabledButtonStillClicksButAnUninteractableOneDoesNot) {
    const auto button = OpenButton();
    button->OnClick(_listener, &Listener::First);
    button->OnRelease(_listener, &Listener::Second);

    button->SetDisabled(true);
    Tap("button");
    // The click gets through, but the release handler's 2 is missing while the button is disabled.
    EXPECT_EQ(_listener->Calls, "1");
    EXPECT_EQ(button->ButtonImage()->Sprite()->Address, "button_disabled");

    button->SetDisabled(false);
    button->Button()->SetInteractable(false);
    Tap("button");
    EXPECT_EQ(_listener->Calls, "1");
    EXPECT_EQ(button->ButtonImage()->Sprite()->Address, "button_go");
}

TEST_F(ButtonsTest, TheElementFilterReportsOnlyChangesOfChoice) {
    Open(R"(<ElementToggleGroup id="filter"/>)");
    std::vector<Element> chosen;
    Get<ElementToggleGroup>("filter")->ToggleOnEvt.Add([&](Element element, auto) { chosen.push_back(element); });
    for (const char* id : {"all", "water", "water", "light", "all"}) Tap(id);
    // The first tap on "all" reports nothing because no element is the choice at the start. The
    // second tap on "water" changes nothing either.
    EXPECT_EQ(chosen, (std::vector{Element::Water, Element::Light, Element::None}));
    EXPECT_FALSE(Get<Toggle>("light")->IsOn());
}

TEST_F(ButtonsTest, AControllerSelectsSilentlyOrByForce) {
    Open(R"(<Tabs><Tab id="a"/><Tab id="b"/></Tabs>)");
    const auto tabs = MakeRef<VantorToggleController<int>>();
    tabs->AddToggle(0, Get<VantorToggle>("a"));
    tabs->AddToggle(5, Get<VantorToggle>("b"));
    std::vector<int> chosen;
    tabs->ToggleOnEvt.Add([&](int tab, auto) { chosen.push_back(tab); });

    tabs->Select(0);
    tabs->Select(0, true, true);
    // No toggle has the key 9, so this must neither report nor fail.
    tabs->Select(9);
    // This counts places, not keys: index 1 is the toggle added with key 5.
    tabs->SelectByIndex(1, false);
    EXPECT_TRUE(Get<Toggle>("b")->IsOn());
    tabs->RemoveToggle(0);
    Tap("a");
    // The two selects of 0 give one report between them, and a removed toggle no longer reports
    // its taps.
    EXPECT_EQ(chosen, std::vector{0});
}

}  // namespace
}  // namespace Zorvala
