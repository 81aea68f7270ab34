// The pause screen: a panel with the current missions, and the resume and menu buttons.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/economy/tasks_manager.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/pause_screen.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

constexpr Vec3 kPanelAt{0, 120, 0};       // Under the native advert at the top of the screen...
constexpr float kRiseWithoutAds = 150;    // ... and up into its room when there is none.
constexpr Vec3 kTitleAloneAt{0, -60, 0};  // Over the buttons, when there are no missions to frame.

}  // namespace

// Builds the parts and passes references to the screen and its task list, which fill them in
// later. Texts that depend on the missions are therefore left blank here.
void BuildPauseUI(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    PauseScreen& screen = root.Add<PauseScreen>();

    Node& panel = style::AddPanelFrame(root, "panel", {620, 580}, kPanelAt);
    screen.missionPanel = Ref<Node>(panel);
    // The screen gets both places for the panel and chooses between them: y 120 with an advert
    // above, or 120 + 150 = 270 without one.
    screen.missionPanelAt = kPanelAt;
    screen.missionPanelWithoutAdsAt = kPanelAt + Vec3{0, kRiseWithoutAds, 0};
    const std::string title = Strings::Get(LanguageKey::UI_SCREEN_PAUSE_UI_TITLE);
    style::AddRibbon(panel, title, 520, {0, 284, 0});
    // The first ribbon is a child of the panel and disappears with it. This second one hangs from
    // the root, so the title can still be shown when the panel is hidden; it starts off so that
    // the two are not seen together.
    Node& titleAlone = root.AddChild("titleAlone", kTitleAloneAt);
    style::AddRibbon(titleAlone, title, 520);
    titleAlone.SetActive(false);
    screen.titleWithoutMissions = Ref<Node>(titleAlone);
    Node& missions = panel.AddChild("missions", {0, -30, 0});
    game::TaskList& list = missions.Add<game::TaskList>();
    list.inFrontUI = false;
    screen.taskList = Ref<game::TaskList>(list);
    style::AddText(missions, Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE), {520, 50}, 36, {0, 210, 0});
    // The slots are written by index rather than appended, so the list's containers must already
    // hold kMissions entries. Rows start at y 100 and step down by 130, giving 100, -30, -160; at
    // 112 high they leave gaps of 18.
    for (int i = 0; i < TasksManager::kMissions; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const float y = 100 - i * 130.0f;
        Sprite& row = style::AddSprite(missions, "mission" + std::to_string(i), "row", {540, 112}, {0, y, 0});
        list.taskGoes[k] = Ref<Node>(row.node());
        style::AddIcon(row.node(), "menu_missions", 70, {-220, 0, 0});
        Label& text = style::AddText(row.node(), "", {330, 50}, 26, {-10, 22, 0});
        text.style.alignment = TextAlignment::Left;
        list.taskDescriptions[k] = Ref<Label>(text);
        game::ProgressBar& bar =
            style::AddProgressBar(row.node(), {330, 30}, 0, {-10, -26, 0}, "bar_fill_gold");
        list.taskProgressSilders[k] = Ref<game::ProgressBar>(bar);
        // The text shares the bar's centre, so it takes the top depth to stay readable over the
        // fill.
        list.progressLabel[k] = Ref<Label>(style::AddText(row.node(), "", {310, 28}, 22, {-10, -26, 0},
                                                          style::TextKind::OnButton, style::kTop));
        Sprite& done = style::AddIcon(row.node(), "icon_check", 64, {216, 0, 0});
        list.CompleteGameObjs[k] = Ref<Node>(done.node());
        // The tick starts hidden, and the list holds its node so that it can switch it on for a
        // finished mission.
        done.node().SetActive(false);
    }

    Node& buttons = root.AddChild("buttons", {0, -270, 0});
    style::KitButton menu =
        style::AddIconButton(buttons, "menu", style::ButtonColor::Blue, "menu_home", 130, {-150, 0, 0});
    menu.button->onClick.Subscribe(&screen, &PauseScreen::OnMenuClick);
    style::KitButton resume =
        style::AddIconButton(buttons, "resume", style::ButtonColor::Green, "menu_play", 150, {120, 0, 0});
    // Unlike the menu button, which calls the screen's handler, this one carries its target as
    // data. The screen name is a plain string, so a misspelling would not be caught when
    // compiling.
    UIButtonChangeScreen& back = resume.node->Add<UIButtonChangeScreen>();
    back.screenChangeType = UIButtonChangeScreen::ScreenChangeType::SwitchScreen;
    back.ScreenNameToOpen = "IngameUI";
    resume.node->Add<ResumeButtonHelper>();
}

}  // namespace content
