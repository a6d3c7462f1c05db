#pragma once

#include <gtest/gtest.h>

#include "Dev/Driver.h"

namespace Zorvala {

/// The real game in the lobby of a seasoned account. A logged error that the test did not take, or a leak, fails it.
class GameTest : public testing::Test {
protected:
    void SetUp() override { game.EnterLobby(); }
    void TearDown() override {
        if (HasFailure() || !game.Log().Errors().empty()) ADD_FAILURE() << game.Describe();
        game.Stop();
    }

    Driver game;
};

}  // namespace Zorvala
