/*
 * Plays the game by random actions for a set stretch of game time. Each round of Play decides
 * whether faults are on, lets Act do one thing, runs some frames and has Watch check the outcome.
 * TapSomething notes when there was last a button to tap, and CheckNotStuck fails the run when
 * that time, or the one at which the HUD last ran, lies too far back.
 */
#include "Dev/Monkey.h"

#include "Base/Text.h"
#include "Dev/Reach.h"
#include "Engine/Render/Screen.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"

namespace Zorvala {
namespace {

constexpr float kLongestBlockSeconds = 30;
/// Faults come in spells, so that the game can be seen to recover between them.
constexpr double kFaultySeconds = 75, kCalmSeconds = 45;
constexpr double kDaySeconds = 24 * 60 * 60;

const std::vector<std::string> kThingsToType = {"Pip",     "monkey@example.com", "Banana-123", "<color=red>x",
                                                "é漢字🙂", "' OR 1=1 --",        "../..",      std::string(300, 'W')};

// Goes by the wording of the log, so a message that is reworded elsewhere stops being excused
// here.
bool IsExplainedByAFault(const std::string& error) {
    const auto mentions = [&](const char* words) { return error.find(words) != std::string::npos; };
    return mentions("got no response") || mentions("JSON") || mentions("Could not connect") || mentions("timed out") ||
           mentions("connection was lost");
}

}  // namespace

// Faults draw from a generator of their own, seeded with the complement, so that the number of
// requests does not shift the sequence of actions.
Monkey::Monkey(Driver& game, MonkeyOptions options)
    : _game(game), _options(options), _dice(options.Seed), _faultDice(~options.Seed) {}

void Monkey::Play() {
    if (_options.Seed % 2 == 0) {
        _game.Launch();
    } else {
        _game.EnterLobby();
    }
    // Set only after the start, so that launching or signing in is spared the faults. The guard
    // takes the handler away even when a check throws, as it holds a pointer to this monkey.
    _game.Network().Faults = [this](const HttpRequest&) { return DrawFault(); };
    const ScopeGuard stopFaults([this] { _game.Network().Faults = nullptr; });

    for (const double end = Time::Now() + _options.Minutes * 60; Time::Now() < end;) {
        // The cycle is 120 seconds: at 130 the remainder is 10, below 75, and faults are on; at
        // 200 it is 80 and they are off.
        _faultsOn = _options.Faults > 0 && std::fmod(Time::Now(), kFaultySeconds + kCalmSeconds) < kFaultySeconds;
        Act();
        // Mostly at a hasty player's pace, sometimes faster than any page can react.
        _game.Frames(_dice.Chance(0.25f) ? _dice.Range(0, 4) : _dice.Range(10, 50));
        Watch();
    }
}

// About 80% of the rolls tap a button, 9% tap anywhere, 7% swipe, 3% type and 0.9% press a key;
// the small rest skips a day.
void Monkey::Act() {
    const int roll = _dice.Range(0, 1000);
    if (roll < 800) {
        TapSomething();
    } else if (roll < 890) {
        _game.TapAt(RandomPoint());
    } else if (roll < 960) {
        // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and
        // the same seed could otherwise swipe the other way round.
        const Vec2 from = RandomPoint();
        _game.Swipe(from, RandomPoint());
    } else if (roll < 990) {
        _game.Type(_dice.Pick(kThingsToType));
    } else if (roll < 999) {
        _game.PressKey(_dice.Chance(0.5f) ? Key::Enter : Key::Backspace);
    } else {
        // Long enough for the daily resets, and for the access token to expire.
        _game.SkipTime(kDaySeconds + 60);
    }
}

void Monkey::TapSomething() {
    // Of a few buttons in reach it takes the least tried, which leads it into the game's far corners.
    constexpr int kCandidates = 3;
    std::vector<Ref<Node>> buttons = PressableNodes();
    _dice.Shuffle(buttons);
    std::optional<Vec2> chosen;
    int* chosenTaps = nullptr;
    int seen = 0;
    for (const Ref<Node>& button : buttons) {
        const auto point = TouchPoint(button);
        if (!point) continue;
        // A button not met before starts at 0. References into a std::map survive later
        // insertions, so chosenTaps stays valid while the loop adds entries.
        int& taps = _tapsByButton[button->Path()];
        // With counts of 5, 2 and 7 the second is taken; on a tie the earlier one in the shuffled
        // order stays.
        if (!chosen || taps < *chosenTaps) {
            chosen = point;
            chosenTaps = &taps;
        }
        if (++seen == kCandidates) break;
    }
    // Leaves _couldActAt as it was, so that rounds without a button add up until Watch fails.
    if (!chosen) return;
    _couldActAt = Time::Now();
    ++*chosenTaps;
    _game.TapAt(*chosen, _dice.Chance(0.05f) ? _dice.Range(0.2f, 2.5f) : 0);
}

Vec2 Monkey::RandomPoint() {
    return World::Get<Screen>().Size() * Vec2{_dice.Value(), _dice.Value()};
}

HttpFault Monkey::DrawFault() {
    if (!_faultsOn || !_faultDice.Chance(_options.Faults)) return {};
    switch (_faultDice.Range(0, 4)) {
        case 0:
            return {.DropRequest = true};
        case 1:
            return {.DropResponse = true};
        case 2:
            return {.DelaySeconds = _faultDice.Range(0.5f, 6.f)};
        default:
            // The share is drawn once, with the fault, and the body is cut to it: 1000 bytes at
            // 0.25 leave 250.
            return {.Garble = [kept = _faultDice.Value()](HttpResponse& response) {
                response.Body.resize(static_cast<size_t>(response.Body.size() * kept));
            }};
    }
}

void Monkey::Watch() {
    for (std::string& page : _game.PageStack()) _pagesReached.insert(std::move(page));
    CheckErrors();
    // Never reported as fine here, since TapSomething itself moves the time on when it finds a
    // button.
    CheckNotStuck(_couldActAt, false, kLongestBlockSeconds, "a button in reach");

    // A page that a roll opened may hold the HUD for as long as it likes; the lobby alone may not.
    const Ref<TopMenuView> hud = MainApp::Instance().TopMenuView();
    const bool isIdleLobby =
        _game.PageStack() == std::vector<std::string>{"PageLobby"} && !GachaponController::Instance()->IsBusy();
    // Anywhere but in the idle lobby the HUD counts as fine, which starts its 30 seconds afresh.
    CheckNotStuck(_hudRanAt, !isIdleLobby || !hud->IsPaused(), kLongestBlockSeconds, "the HUD to run again");
}

void Monkey::CheckErrors() {
    // Taking the errors off the record judges each one once, and keeps the excused ones from
    // failing the driver's Stop.
    for (const std::string& error : _game.TakeErrors()) {
        _game.Expect(_options.Faults > 0 && IsExplainedByAFault(error), "no error, but got: " + error);
    }
}

void Monkey::CheckNotStuck(double& fineAt, bool fine, float patience, const std::string& expectation) {
    // A faulty spell keeps resetting the time, so patience runs only from its end. The 30 seconds
    // fit into the 45 calm ones; a patience longer than the calm would never run out while spells
    // keep coming.
    if (fine || _faultsOn) fineAt = Time::Now();
    _game.Expect(Time::Now() - fineAt < patience, Format("{0} within {1} seconds", expectation, patience));
}

}  // namespace Zorvala
