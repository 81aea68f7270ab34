// The fixture for tests of engine and rules: an App with an empty scene, a data directory of its own
// and a calendar the test controls. A caught exception fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/app.h"
#include "support/temporary_directory.h"

class AppTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    AppTest();
    ~AppTest() override;

    void Step(int frames = 1);
    void Wait(float seconds);
    // A touch where the player would put a finger: fails if the button is hidden or covered.
    void TapButton(const std::string& name);

    // Quits as a closed window would, then starts a new App on the same data directory.
    void Relaunch();
    // The same, but the old App gets no chance to save.
    void KillAndRelaunch();
    // The same, as a process killed outright: the next launch finds only what is on the disk by now,
    // not what the old App would still write on its way out.
    void KillOutrightAndRelaunch();

    bool Logged(std::string_view part) const;

    TemporaryDirectory dataDirectory;
    engine::DateTime now = engine::DateTime::Of(2026, 3, 2, 10);  // Moves on with the frames.
    std::vector<std::string> log;
    bool faultsAreExpected = false;
    std::optional<engine::App> app;

private:
    void Launch();
};
