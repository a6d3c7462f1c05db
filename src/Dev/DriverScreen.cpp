/*
 * Finds pages, texts and buttons in the running game and acts on them by pushing input events. Tap
 * and Hold wait in WaitForTouchPoint, which runs frames and scrolls until a candidate can be hit,
 * and then go through TapAt. Events leave by Send, which also runs a frame, so game time moves
 * with every touch or key, and a node or point found earlier may be stale afterwards. The const
 * queries run no frames and describe only the present moment.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Dev/Driver.h"
#include "Dev/Reach.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/MainAppLog.h"

// The half of the driver that looks at the screen and touches it.
namespace Zorvala {
namespace {

/// Looking for a button walks the whole canvas, so it is not done on every frame.
constexpr int kFramesBetweenLooks = 3;

// Empty while there is no world or main canvas, so that PageStack and IsOpen can be asked before
// the game is up and after it has stopped.
std::vector<Ref<IPage>> OpenPages() {
    return World::Exists() && MainCanvas() ? PageManager::Instance().PageController()->Pages()
                                           : std::vector<Ref<IPage>>();
}

// A node stays when its name or its caption equals the text exactly: "Play" does not find "Play
// again". Nodes out of reach stay too, as WaitForTouchPoint needs them to know where to scroll.
std::vector<Ref<Node>> ButtonsCalled(const std::string& captionOrName) {
    std::vector<Ref<Node>> buttons = PressableNodes();
    std::erase_if(buttons, [&](const Ref<Node>& each) {
        return each->Name() != captionOrName && CaptionOf(each) != captionOrName;
    });
    return buttons;
}

/// Turns the mouse wheel over the node's scroll view, towards the node.
void ScrollTowards(Driver& game, const Ref<Node>& node) {
    const auto scroll = node ? node->GetComponentInParent<ScrollView>() : nullptr;
    if (!scroll) return;
    const Rect viewport = scroll->GetNode()->WorldRect();
    const Vec2 target = node->WorldRect().Center();
    // The wheel has to land on a spot where the view itself is reachable. With the target's centre
    // already inside the viewport, scrolling would not help, so nothing is sent.
    const auto point = TouchPoint(scroll->GetNode());
    if (!point || viewport.Contains(target)) return;
    const Vec2 direction = target - viewport.Center();
    // Only the axis that the view scrolls along counts. In a vertical view an offset of {40, -300}
    // becomes {0, -300} and is sent as {0, -1}, one unit however far the target is; the caller's
    // loop repeats it.
    const Vec2 notch = scroll->IsHorizontal() ? Vec2{direction.X, 0} : Vec2{0, direction.Y};
    game.Send({.Type = InputEvent::Kind::Wheel, .Position = *point, .Wheel = notch.Normalized()});
    game.Seconds(0.3f);
}

}  // namespace

Ref<IPage> Driver::WaitForPage(const std::string& pageClass, Place place) {
    Ref<IPage> found;
    Until(
        pageClass,
        [&] {
            // There is no break, so of several open pages of the class the last one, the topmost,
            // is returned.
            for (const auto& page : OpenPages()) {
                if (page->PageModel()->ComponentName == pageClass && page->PageModel()->HasTransitedIn()) found = page;
            }
            return found != nullptr;
        },
        kPatienceSeconds, place);
    return found;
}

void Driver::WaitUntilGone(const std::string& pageClass, Place place) {
    Until(pageClass + " to close", [&] { return !IsOpen(pageClass); }, kPatienceSeconds, place);
}

bool Driver::IsOpen(const std::string& pageClass) const {
    return std::ranges::count(PageStack(), pageClass) > 0;
}

std::vector<std::string> Driver::PageStack() const {
    std::vector<std::string> names;
    for (const auto& page : OpenPages()) names.push_back(page->PageModel()->ComponentName);
    return names;
}

// Matches a part of a label and is case-sensitive. An empty text is found as soon as there is any
// label.
bool Driver::Sees(const std::string& text) const {
    return std::ranges::any_of(World::Get<Scenes>().FindAll<Text>(),
                               [&](const Ref<Text>& label) { return label->Value().find(text) != std::string::npos; });
}

void Driver::WaitForText(const std::string& text, Place place) {
    Until("the text '" + text + "'", [&] { return Sees(text); }, kPatienceSeconds, place);
}

// Looks once, without waiting or scrolling, and passes over matches that are covered or off the
// screen.
Ref<Node> Driver::FindButton(const std::string& captionOrName) const {
    for (const Ref<Node>& button : ButtonsCalled(captionOrName)) {
        if (TouchPoint(button)) return button;
    }
    return nullptr;
}

Vec2 Driver::WaitForTouchPoint(const std::string& what, const std::function<std::vector<Ref<Node>>()>& candidates,
                               Place place) {
    // Frames run in the loop's step, so time also passes on a continue. A wait begun at 100 ends
    // at 160, and moving pages hold it back only until 101; after that it tries even if the page
    // manager never becomes idle.
    for (const double end = Time::Now() + kPatienceSeconds; Time::Now() < end; Frames(kFramesBetweenLooks)) {
        // A player does not tap a page that is still moving in or out.
        if (!PageManager::Instance().IsIdle() && Time::Now() < end - kPatienceSeconds + 1) continue;
        // Asked anew each round, as the frames in between may have added, removed or replaced
        // nodes.
        const std::vector<Ref<Node>> nodes = candidates();
        for (const Ref<Node>& node : nodes) {
            if (const auto point = TouchPoint(node)) return *point;
        }
        if (!nodes.empty()) ScrollTowards(*this, nodes.back());
    }
    // Fail does not return, which is why no value follows it.
    Fail("waited in vain to reach " + what, place);
}

void Driver::Tap(const std::string& captionOrName, Place place) {
    Hold(captionOrName, 0, place);
}

// The node must not be null, since its path is read for the message before the wait begins.
void Driver::Tap(const Ref<Node>& node, Place place) {
    TapAt(WaitForTouchPoint(node->Path(), [&] { return std::vector{node}; }, place));
}

void Driver::Hold(const std::string& captionOrName, float seconds, Place place) {
    TapAt(WaitForTouchPoint("'" + captionOrName + "'", [&] { return ButtonsCalled(captionOrName); }, place), seconds);
}

void Driver::TapAt(Vec2 screenPoint, float heldSeconds) {
    Send({.Type = InputEvent::Kind::PointerDown, .Position = screenPoint});
    // Zero seconds add no frames, but Send has run one after the press, so press and release still
    // fall in different frames.
    Seconds(heldSeconds);
    Send({.Type = InputEvent::Kind::PointerUp, .Position = screenPoint});
}

void Driver::Swipe(Vec2 from, Vec2 to, float seconds) {
    // At 60 frames a second 0.2 seconds make 12 moves. At least one is made, so a very short swipe
    // still moves and the division below is never by zero.
    const int steps = std::max(RoundToInt(seconds * kFrameRate), 1);
    Send({.Type = InputEvent::Kind::PointerDown, .Position = from});
    // Starts at 1 because the press is already at the start point; the last step, 12 / 12, is
    // exactly the end point.
    for (int step = 1; step <= steps; ++step) {
        Send({.Type = InputEvent::Kind::PointerMove, .Position = Lerp(from, to, static_cast<float>(step) / steps)});
    }
    Send({.Type = InputEvent::Kind::PointerUp, .Position = to});
}

void Driver::Type(const std::string& text) {
    Send({.Type = InputEvent::Kind::Text, .Text = text});
}

void Driver::PressKey(Key key) {
    Send({.Type = InputEvent::Kind::KeyDown, .Key = key});
}

void Driver::DropFile(const std::filesystem::path& file) {
    Send({.Type = InputEvent::Kind::FileDrop, .Text = file});
}

// The frame after the push lets the game take the event in before the caller goes on, and keeps
// successive events in separate frames.
void Driver::Send(InputEvent event) {
    World::Get<Input>().Push(std::move(event));
    Frames(1);
}

std::string Driver::Describe() const {
    constexpr size_t kMostErrors = 6;
    std::string description;
    for (size_t i = 0; i < std::min(_log.Errors().size(), kMostErrors); ++i)
        description += "  error: " + _log.Errors()[i] + "\n";
    // The page stack and the buttons need a living world; after a stop only the errors can be
    // told.
    if (!_world) return description;

    description += "  pages: " + Join(PageStack(), " > ") + "\n  in reach:";
    for (const Ref<Node>& button : PressableNodes()) {
        if (TouchPoint(button)) description += Format(" {0}[{1}]", button->Name(), CaptionOf(button));
    }
    return description + "\n";
}

}  // namespace Zorvala
