// How long threads ran and how long they stood ready while no core was free, from the scheduler's
// own account of each thread. It tells a frame that took long because of its work from one that
// took long because the machine's other jobs held the cores: the step's thread, and the
// rasteriser's threads that every frame waits for.
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace drive {

struct ThreadTime {
    double runMs = 0;   // On a core.
    double waitMs = 0;  // Ready to run, waiting for a core.
};

// The calling thread's time so far; zero where the system keeps no such account.
ThreadTime ThisThreadTime();

// What the rasteriser's threads did since the last `Sample`: their time added up, and the longest
// that any one of them waited for a core, which is what a frame that waits for all of them feels.
struct PoolTime {
    ThreadTime all;
    double longestWaitMs = 0;
    int threads = 0;
};

// The threads of this process whose names begin with `prefix`, found anew at each sample, since a
// graphics driver starts its threads with its first frame.
class ThreadPool {
public:
    explicit ThreadPool(std::string_view prefix) : prefix_(prefix) {}

    PoolTime Sample();

private:
    std::string_view prefix_;
    std::unordered_map<int, ThreadTime> last_;  // By thread id, as at the last sample.
    std::unordered_set<int> others_;            // Threads seen that are not the pool's.
};

}  // namespace drive
