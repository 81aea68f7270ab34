#include "desktop/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace desktop {
namespace {

// The one thing a signal handler may touch.
volatile std::sig_atomic_t signalled = 0;

void Note(int) {
    signalled = 1;
}

}  // namespace

void CatchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // Not restarted: a blocking read of commands ends at once.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalled() {
    return signalled != 0;
}

}  // namespace desktop
