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

void SlowWorkGate::Run(const std::function<void()>& work) {
    {
        std::unique_lock lock(_mutex);
        if (_running >= AtOnce()) {
            Require(_queued < Waiting(), "The server is busy signing players in. Please try again in a moment.");
            ++_queued;
            _turn.wait(lock, [this] { return _running < AtOnce(); });
            --_queued;
        }
        ++_running;
    }
    const auto leave = [this] {
        {
            const std::scoped_lock lock(_mutex);
            --_running;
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
