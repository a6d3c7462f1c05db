#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Base/LogCapture.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/World.h"

namespace Zorvala {

/// A bare world on the virtual clock. An error that the test did not take from the log fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest() { _world.emplace(); }
    ~WorldTest() override {
        _world.reset();
        for (const std::string& error : _log.Errors()) ADD_FAILURE() << "Logged error: " << error;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _world->Step();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Runs frames until the task has ended, for a minute of game time at most, and gives its outcome.
    template <class T>
    T Await(const Task<T>& task) {
        for (int i = 0; i < 3600 && !task.IsDone(); ++i) _world->Step();
        return task.Result();
    }

    LogCapture _log;
    std::optional<World> _world;
};

}  // namespace Zorvala
