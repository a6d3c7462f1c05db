#include "Backend/SlowWork.h"

#include <algorithm>
#include <thread>

#include "Backend/Refusal.h"

namespace Zorvala::Backend {
namespace {

/// How many may wait for each piece of work running. A stretched password takes a fifth of a second or so, so none
/// waits longer than about two seconds.
constexpr size_t kWaitingForEach = 8;

}  // namespace

size_t SlowWorkGate::AtOnce() {
    static const size_t atOnce = std::max(1U, std::thread::hardware_concurrency() / 4);
    return atOnce;
}

size_t SlowWorkGate::Waiting() {
    return kWaitingForEach * AtOnce();
}

size_t SlowWorkGate::PerAddress() {
    return std::max<size_t>(1, (AtOnce() + Waiting()) / 4);
}

void SlowWorkGate::Run(const std::string& peer, const std::function<void()>& work) {
    {
        std::unique_lock lock(_mutex);
        const bool mustWait = _running >= AtOnce();
        const auto held = _held.find(peer);
        const bool holdsItsShare = held != _held.end() && held->second >= PerAddress();
        Require(!mustWait || (_queued < Waiting() && !holdsItsShare),
                "The server is busy signing players in. Please try again in a moment.");
        ++_held[peer];
        if (mustWait) {
            ++_queued;
            _turn.wait(lock, [this] { return _running < AtOnce(); });
            --_queued;
        }
        ++_running;
    }
    const auto leave = [this, &peer] {
        {
            const std::scoped_lock lock(_mutex);
            --_running;
            if (--_held[peer] == 0) _held.erase(peer);
        }
        _turn.notify_one();
    };
    try {
        work();
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

}  // namespace Zorvala::Backend
