// The driver's `state` line, read as JSON: the one way the tests that play through the driver look at
// the game.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"

inline nlohmann::json DriveState(drive::Driver& driver, std::ostringstream& out) {
    out.str("");
    EXPECT_EQ(driver.Run("state"), "");
    return nlohmann::json::parse(out.str());
}
