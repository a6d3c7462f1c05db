#pragma once

#include <map>
#include <set>
#include <string>

#include "Base/Random.h"
#include "Dev/Driver.h"
#include "Platform/Http/InProcessHttp.h"

namespace Zorvala {

struct MonkeyOptions {
    uint64_t Seed = 1;
    float Minutes = 5;
    /// The share of requests that go wrong.
    float Faults = 0;
};

/// Plays at random: an even seed as a newcomer, an odd one on a seasoned account. It fails on an error that no fault
/// explains, and when the game leaves it nothing to do.
class Monkey {
public:
    Monkey(Driver& game, MonkeyOptions options);

    void Play();
    const std::set<std::string>& PagesReached() const { return _pagesReached; }

private:
    void Act();
    void TapSomething();
    Vec2 RandomPoint();
    HttpFault DrawFault();
    void Watch();
    void CheckErrors();
    void CheckNotStuck(double& fineAt, bool fine, float patience, const std::string& expectation);

    Driver& _game;
    MonkeyOptions _options;
    Random _dice;
    Random _faultDice;
    bool _faultsOn = false;
    std::set<std::string> _pagesReached;
    std::map<std::string, int> _tapsByButton;
    double _couldActAt = 0;
    double _hudRanAt = 0;
};

}  // namespace Zorvala
