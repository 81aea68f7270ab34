// Files written on a thread of their own, so that the game's step never waits on the disk. Jobs run
// one at a time, in the order they were handed over; a job handed for a file whose earlier job has
// not begun yet replaces that one, since only the newest contents of a file matter, and so a later
// save is never overwritten by an earlier one. A process killed outright loses at most the job being
// written and the one waiting; what must survive a kill is flushed before the game says it is done.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WriteBehind {
public:
    struct Outcome {
        std::vector<std::string> errors;     // Logged on the game's thread, whatever the outcome.
        std::optional<std::string> failure;  // Why the job failed, or nothing when it is on the disk.
    };
    // Runs on the writer's thread, so it must touch nothing of the game's, nor log.
    using Job = std::function<Outcome()>;
    // Runs on the game's thread, in Collect or Flush, once the job is done.
    using Done = std::function<void(const Outcome&)>;

    WriteBehind() = default;
    WriteBehind(const WriteBehind&) = delete;
    // Writes whatever is still waiting, but reports none of it: those who asked may be gone.
    ~WriteBehind();

    void Hand(std::string file, Job job, Done done = {});
    // Returns once every job handed so far is on the disk or has failed, and reports them.
    void Flush();
    // Logs and reports the jobs done since the last call. The game calls it once a frame.
    void Collect();

private:
    struct Waiting {
        std::string file;
        Job job;
        Done done;
    };
    struct Finished {
        Done done;
        Outcome outcome;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;
    std::vector<Finished> finished_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // Started with the first job.
};

}  // namespace engine
