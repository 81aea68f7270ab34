#include "content/scenes/scenes.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/core/version.h"

namespace content {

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

    notice.SetActive(false);  // Until the check finds a newer version.
    Version& version = screen.Add<Version>();
    version.child = notice;
    button.button->onClick.Subscribe(&version, &Version::ShowUpdate);
}

}  // namespace content
