// One launch of the program. The App owns all state, so a test can quit and launch again in one
// process. There is at most one at a time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/host/write_behind.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/shared.h"

namespace engine {

struct FrameClock {
    std::int64_t frame = 0;
    double game = 0, real = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
};

// Where the engine's own systems take their turn. A frame runs:
//   web replies, Input, Contacts, every Update, routines, Animation, every LateUpdate, Present,
//   routines waiting for the end of the frame, destruction, Save.
// Start runs for new components between any two of these. Drawing comes between frames. Save, where
// what the frame changed is handed to the writer's thread, also runs when the application is paused
// or quits, and then the App waits until all of it is on the disk.
enum class Phase { Input, Contacts, Animation, Present, Save };

class App {
public:
    static constexpr float kLongestFrame = 0.1f;  // Seconds; a longer frame slows the game instead.

    explicit App(Host host);
    App(const App&) = delete;
    ~App();

    static App& Current();
    static bool Exists();

    void Step(float realSeconds);
    Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    bool Focused() const { return focused_; }
    void SetFocused(bool focused);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);  // The application is out of sight, as when minimised.

    // Asks whoever drives the frames to stop and call Quit.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Runs the pause, quit, disable and destroy callbacks. An App destroyed without it was killed.
    void Quit();

    Host host;
    WriteBehind writes;  // Waits, when the App goes, for whatever its shared objects handed it last.
    FrameClock clock;
    RandomSource random;
    Scene scene;
    Scheduler scheduler;
    int targetFrameRate = 60;
    int faults = 0;  // Exceptions caught so far.

private:
    friend void* detail::SharedObject(const detail::SharedKind& kind);

    struct SharedSlot {
        void* object = nullptr;
        bool beingMade = false;
    };

    void Run(Phase phase);
    void SaveAndWait();

    std::array<Event<>, 5> phases_;
    std::vector<SharedSlot> shared_;
    std::vector<const detail::SharedKind*> sharedOrder_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
