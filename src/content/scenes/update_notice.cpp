#include "content/scenes/scenes.h"
#include "content/style/style.h"
#include "engine/render/camera.h"
#include "game/core/strings.h"
#include "game/core/version.h"

namespace content {
namespace {

// The notice's camera draws every interface widget, the loading screen's and the menu's among
// them, over everything else: it is on only while the notice shows, or the menu would be drawn
// twice, blended edges and all, until the check is done.
class CameraWhileShown : public Component {
public:
    Ref<Camera> camera;

protected:
    void OnEnable() override {
        if (camera) camera->SetEnabled(true);
    }
    void OnDisable() override {
        if (camera) camera->SetEnabled(false);
    }
};

}  // namespace

// A yellow button in the top corner, shown only while a newer version is published; it opens the
// update popup.
void BuildUpdateNotice(Node& parent) {
    UiRoot& root = UiRoot::Create("UpdateNotice", 25, parent);
    Node& screen = root.node();
    style::AddScreenPanel(screen, 40);
    Node& notice = screen.AddChild("Notice");
    Anchor& corner = notice.Add<Anchor>();
    corner.side = Anchor::Side::TopLeft;
    corner.relativeOffset = {0, 0};
    corner.pixelOffset = {120, -230};
    const style::KitButton button =
        style::AddButton(notice, "UpdateNotice", style::ButtonColor::Yellow,
                         Strings::Get(LanguageKey::UI_POPUP_NEWUPDATE_TITLE), {210, 88});
    style::AddBadge(*button.node, "!", {96, 36, 0});

    const Ref<Camera> camera = screen.GetInChildren<Camera>();
    if (camera) camera->SetEnabled(false);
    notice.Add<CameraWhileShown>().camera = camera;
    notice.SetActive(false);  // Until the check finds a newer version.
    Version& version = screen.Add<Version>();
    version.child = notice;
    button.button->onClick.Subscribe(&version, &Version::ShowUpdate);
}

}  // namespace content
