#include "game/ui/tutorial_panel.h"
#include "content/screens/screens.h"
#include "content/style/style.h"

namespace content {
namespace {

constexpr float kFingerArtTurn = 80;  // The drawn finger points up; the angles given assume it points here.
constexpr float kFingerSize = 120;

}  // namespace

// The guided start's overlay, above every screen and popup: a light dim that swallows touches, the
// one button the guide wants pressed, and the finger.
void BuildTutorialPanel(Node& root) {
    style::AddScreenPanel(root, depth::Tutorial);
    auto& panel = root.Add<TutorialPanel>();
    style::AddBlocker(root).color = Color::Hex(0x10182E, 0.45f);
    panel.mParent = Ref<Node>(root.AddChild("buttonParent"));
    Node& finger = root.AddChild("finger");
    style::AddIcon(finger, "finger", kFingerSize, {}, style::kContentTop + 20)
        .node()
        .SetLocalEulerAngles({0, 0, kFingerArtTurn});
    panel.mFinger = Ref<Node>(finger);
}

}  // namespace content
