#include "content/scenes/scenes.h"
#include "content/style/style.h"
#include "engine/render/camera.h"
#include "game/core/strings.h"
#include "game/core/version.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

constexpr std::string_view kMainMenu = "FrontUI";

// The notice belongs to the main menu: over a run, another screen or a popup it would cover their
// own buttons, and a touch on it would open the update popup in the middle of a run. So its button
// shows only while the menu is on top with no popup over it.
//
// The notice's camera draws every interface widget, the loading screen's and the menu's among
// them, over everything else: it is on only while the button shows, or the menu would be drawn
// twice, blended edges and all.
class ShownOnTheMenu : public Component {
public:
    Ref<Camera> camera;
    Ref<Node> button;

protected:
    void OnEnable() override { Show(OnTheMenu()); }
    void OnDisable() override { Show(false); }
    void LateUpdate() override { Show(OnTheMenu()); }

private:
    static bool OnTheMenu() {
        const Ref<game::UIScreenController> screens = game::UIScreenController::Instance();
        return screens && screens->GetTopScreenName() == kMainMenu && !screens->isShowingPopup();
    }

    void Show(bool shown) {
        if (button && button->ActiveSelf() != shown) button->SetActive(shown);
        if (camera && camera->Enabled() != shown) camera->SetEnabled(shown);
    }
};

}  // namespace

// A yellow button in the top corner of the main menu, shown only while a newer version is published;
// it opens the update popup.
void BuildUpdateNotice(Node& parent) {
    constexpr float kWidth = 230;
    UiRoot& root = UiRoot::Create("UpdateNotice", 25, parent);
    Node& screen = root.node();
    style::AddScreenPanel(screen, 40);
    Node& notice = screen.AddChild("Notice");
    Anchor& corner = notice.Add<Anchor>();
    corner.side = Anchor::Side::TopLeft;
    corner.relativeOffset = {0, 0};
    // Wide enough for the longest title, on one line, and clear of the screen's edge.
    corner.pixelOffset = {kWidth / 2 + 15, -230};
    const style::KitButton button =
        style::AddButton(notice, "UpdateNotice", style::ButtonColor::Yellow,
                         Strings::Get(LanguageKey::UI_POPUP_NEWUPDATE_TITLE), {kWidth, 88});
    style::AddBadge(*button.node, "!", {kWidth / 2 - 9, 36, 0});

    const Ref<Camera> camera = screen.GetInChildren<Camera>();
    if (camera) camera->SetEnabled(false);
    ShownOnTheMenu& shown = notice.Add<ShownOnTheMenu>();
    shown.camera = camera;
    shown.button = Ref<Node>(*button.node);
    notice.SetActive(false);  // Until the check finds a newer version.
    Version& version = screen.Add<Version>();
    version.child = notice;
    button.button->onClick.Subscribe(&version, &Version::ShowUpdate);
}

}  // namespace content
