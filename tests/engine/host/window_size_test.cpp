#include <gtest/gtest.h>

#include "engine/host/window.h"

namespace engine {
namespace {

struct Fit {
    const char* screen;
    int areaWidth, areaHeight;
    int width, height;  // the window made for an asked 540 x 960
};

// The portrait window on the screens a new player may have: kept where it fits, else shrunk whole,
// its shape kept, under the title bar.
TEST(WindowSize, TheWindowFitsTheScreenAndKeepsItsShape) {
    for (const Fit& fit :
         {Fit{"a tall desktop", 1920, 1160, 540, 960}, Fit{"a laptop with a panel", 1366, 740, 393, 700},
          Fit{"a screen of exactly the window and its frame", 540, 1000, 540, 960},
          Fit{"a narrow one", 400, 2000, 400, 711}}) {
        const WindowSize made = FitWindowToArea(540, 960, fit.areaWidth, fit.areaHeight);
        EXPECT_EQ(made.width, fit.width) << fit.screen;
        EXPECT_EQ(made.height, fit.height) << fit.screen;
    }
}

TEST(WindowSize, AnAreaNotKnownLeavesTheAskedSize) {
    const WindowSize made = FitWindowToArea(540, 960, 0, 0);
    EXPECT_EQ(made.width, 540);
    EXPECT_EQ(made.height, 960);
}

}  // namespace
}  // namespace engine
