// The game's interface laid out on a phone's portrait view, in English, with every screen and popup
// registered: where the screens' layout tests begin.
#pragma once

#include "content/content.h"
#include "content/screens/screens.h"
#include "game/core/strings.h"
#include "support/gl_test.h"

namespace content {

class InterfaceTest : public GlTest {
protected:
    InterfaceTest() {
        Draw(540, 960);
        Strings::SetLanguage("english");
        RegisterScreens(Resources::Instance());
        BuildInterface(false);
        Step();
    }
};

}  // namespace content
