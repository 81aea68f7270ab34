// Installations of the game for the online tests: each an App with a data directory of its own, a
// clock the test sets and a transport, either the real one or one the test answers by hand.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/scene/app.h"
#include "game/core/app_config.h"
#include "game/core/real_time_tracker.h"
#include "game/online/server_clock.h"
#include "support/temporary_directory.h"

namespace game::testing_online {

// Holds every request until the test answers it.
class ScriptedTransport : public HttpTransport {
public:
    void Send(std::shared_ptr<HttpRequest> request) override { sent.push_back(std::move(request)); }
    void Poll() override {}

    void Answer(std::size_t index, std::string body) {
        sent.at(index)->body = std::move(body);
        sent.at(index)->isDone = true;
    }
    void Fail(std::size_t index) {
        sent.at(index)->error = "refused";
        sent.at(index)->isDone = true;
    }
    std::string Field(std::size_t index, std::string_view name) const {
        for (const auto& [key, value] : sent.at(index)->form) {
            if (key == name) return value;
        }
        return "<none>";
    }

    std::vector<std::shared_ptr<HttpRequest>> sent;
};

class Installation {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Installation(std::shared_ptr<HttpTransport> transport, std::string server = "")
        : transport_(std::move(transport)), server_(std::move(server)) {
        Launch();
    }
    ~Installation() {
        if (app) app->Quit();
    }

    void Launch() {
        Host host;
        host.utcNow = [this] { return now; };
        host.dataDirectory = directory.Path();
        host.resourceDirectories = {ProgramDirectory() / "packed", ProgramDirectory() / "data"};
        host.http = transport_;
        host.log = [this](Log::Level level, std::string_view line) {
            log.emplace_back(line);
            if (level == Log::Level::Fault) ADD_FAILURE() << line;
        };
        app.emplace(std::move(host));
        AppConfig& config = AppConfig::Instance();
        config.saveDigestText = "digestTextForTests";
        config.tokenSalt = "saltForTests";
        config.appId = "1001";
        config.gameServer = config.timeServer = config.appServer = server_;
        Node& online = Node::Create("Online");
        online.Add<RealTimeTracker>();
        online.Add<SecondManager>();
        online.Add<ServeTimeUpdate>();
    }

    void Relaunch() {
        app->Quit();
        app.reset();
        Launch();
    }

    // The frame counts as it always does; the real time between frames only lets sockets move.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now = now.AddSeconds(kFrame);
            app->Step(kFrame);
            ++steps;
        }
    }

    // Steps until the condition holds, at most `frames` times; a millisecond of real time passes
    // between frames so that a local server can answer.
    bool StepUntil(const std::function<bool()>& condition, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    // Signed in, with the clock known and the user's values made.
    bool SignIn() {
        if (!StepUntil([] { return SecondManager::hasInited() && ServeTimeUpdate::ServerTimeValid(); },
                       3000)) {
            return false;
        }
        Step(12);
        return true;
    }

    bool Logged(std::string_view part) const {
        return std::ranges::any_of(log, [part](const std::string& line) { return Contains(line, part); });
    }

    TemporaryDirectory directory;
    DateTime now = DateTime::Of(2026, 3, 2, 10);
    std::vector<std::string> log;
    std::optional<App> app;
    int steps = 0;

private:
    std::shared_ptr<HttpTransport> transport_;
    std::string server_;
};

}  // namespace game::testing_online
