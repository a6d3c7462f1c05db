#include "Engine/Core/FrameLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "Engine/Core/World.h"

namespace Zorvala {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrameSeconds = 1.f / 3;

volatile std::sig_atomic_t interrupted = 0;

}  // namespace

void RunFramesUntilQuit() {
    using Clock = std::chrono::steady_clock;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });

    World& world = World::Current();
    for (auto previous = Clock::now(); !world.QuitRequested() && !interrupted;) {
        const auto start = Clock::now();
        world.Step(std::min(std::chrono::duration<float>(start - previous).count(), kLongestFrameSeconds));
        previous = start;
        // A little short, so that a display that paces the frames itself is never missed.
        std::this_thread::sleep_until(start + std::chrono::microseconds(970'000 / world.TargetFrameRate));
    }
}

}  // namespace Zorvala
