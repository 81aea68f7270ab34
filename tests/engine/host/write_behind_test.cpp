#include "engine/host/write_behind.h"

#include <future>
#include <thread>

#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TheWriter = AppTest;

// A job that waits until the test lets it go, so that the ones handed after it are still waiting.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
};

// While one job is being written, a newer job for a file replaces the waiting one, whose caller hears
// nothing; the rest keep their order. Reports and their log lines come on the thread that collects.
TEST_F(TheWriter, ANewerJobForAFileReplacesTheWaitingOneAndReportsComeToTheCollector) {
    std::vector<std::string> written, reported;
    std::vector<std::thread::id> reportedOn;
    Gate gate;
    const auto job = [&](std::string name, std::optional<std::string> failure = std::nullopt) {
        return [&written, &gate, name, failure] {
            if (name == "first") gate.opened.wait();
            written.push_back(name);
            return WriteBehind::Outcome{.errors = {name + " was slow"}, .failure = failure};
        };
    };
    const auto done = [&](std::string name) {
        return [&, name](const WriteBehind::Outcome& outcome) {
            reported.push_back(name + (outcome.failure ? ": " + *outcome.failure : ""));
            reportedOn.push_back(std::this_thread::get_id());
        };
    };
    {
        WriteBehind writes;
        writes.Hand("a", job("first"), done("first"));
        writes.Hand("b", job("old b"), done("old b"));
        writes.Hand("c", job("c", "disk full"), done("c"));
        writes.Hand("b", job("new b"), done("new b"));
        writes.Collect();
        EXPECT_TRUE(reported.empty()) << "reported before it was written";
        gate.open.set_value();
        writes.Flush();
    }
    EXPECT_THAT(written, ElementsAre("first", "c", "new b"));
    EXPECT_THAT(reported, ElementsAre("first", "c: disk full", "new b"));
    for (const std::thread::id thread : reportedOn) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(Logged("c was slow"));
}

// What is still waiting when the writer goes is written, but reported to no one: those who handed it
// may be gone.
TEST_F(TheWriter, WhatIsWaitingWhenTheWriterGoesIsWrittenButNotReported) {
    std::vector<std::string> written;
    int reports = 0;
    Gate gate;
    {
        WriteBehind writes;
        writes.Hand(
            "a",
            [&] {
                gate.opened.wait();
                written.push_back("a");
                return WriteBehind::Outcome{};
            },
            [&](const WriteBehind::Outcome&) { ++reports; });
        writes.Hand(
            "b",
            [&] {
                written.push_back("b");
                return WriteBehind::Outcome{};
            },
            [&](const WriteBehind::Outcome&) { ++reports; });
        gate.open.set_value();
    }
    EXPECT_THAT(written, ElementsAre("a", "b"));
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace engine
