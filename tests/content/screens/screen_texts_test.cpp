// Every screen and popup of the shipped game, in every language it offers, as a seasoned player sees
// them: each text that is shown fits its box at the smallest type or larger, lies on the screen, is
// printed over no other, does not straddle the edge of a well and keeps clear of a button's ends.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "drive/driver.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "support/gl_test.h"
#include "support/widget_boxes.h"

namespace content {
namespace {

// A unit's slack at a screen's edge, against rounding in the view's scale.
constexpr float kEdgeSlack = 1;

// A line's box runs from the font's highest ascent to its lowest descent; the ink of what the texts
// use lies well inside it, so the box may stand out past the label's by this much of the type's size.
constexpr float kInkSlack = 0.3f;

// A word too long for its line is cut where it must be: in a language written with spaces, a letter
// ends one line and the letter that followed it in the text starts the next.
bool CutsAWord(const std::string& text, const TextLayout& layout) {
    const auto letter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::u32string whole = engine::DecodeUtf8(StripMarkup(text));
    std::size_t at = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::u32string& line = layout.lines[i];
        const std::size_t found = whole.find(line, at);
        if (found == std::u32string::npos) return false;  // a line the text does not hold as written
        at = found + line.size();
        if (i + 1 < layout.lines.size() && !line.empty() && at < whole.size() && letter(line.back()) &&
            letter(whole[at]))
            return true;
    }
    return false;
}

// Where a label's lines are printed, on the screen's plane: its box narrowed to the printed size by the
// label's alignment.
std::pair<Vec3, Vec3> PrintedBox(Label& label) {
    auto [low, high] = PlaneBox(label);
    const float scale = label.size.x > 0 ? (high.x - low.x) / label.size.x : 0;
    const Vec2 printed = label.printedSize() * scale;
    const float spareX = (high.x - low.x) - printed.x, spareY = (high.y - low.y) - printed.y;
    const TextStyle& style = label.style;
    const float left = style.alignment == TextAlignment::Left    ? 0
                       : style.alignment == TextAlignment::Right ? spareX
                                                                 : spareX / 2;
    const float top = style.verticalAlignment == VerticalAlignment::Top      ? 0
                      : style.verticalAlignment == VerticalAlignment::Bottom ? spareY
                                                                             : spareY / 2;
    low.x += left;
    high.x = low.x + printed.x;
    high.y -= top;
    low.y = high.y - printed.y;
    return {low, high};
}

// A button's face has a navy rim and round corners: its text keeps this many units from either end,
// and its icons stay within the rim.
constexpr float kButtonEnd = 24;
constexpr float kButtonRim = 8;

struct Shown {
    const char* name;
    bool popup;
};

// What the menu reaches, and the results; the run's own screens are judged with the run.
constexpr Shown kShown[] = {
    {"FrontUI", false},
    {"CharacterScreen", false},
    {"HelmScreen", false},
    {"CoinsUI_shop", false},
    {"UpgradesUI_shop", false},
    {"AchievementScreen", false},
    {"CoinScreen", false},
    {"RankScreen", false},
    {"GameoverUI", false},
    {"Task_popup", true},
    {"DailyRewardsPopup", true},
    {"OnlineRewardsPopup", true},
    {"LotteryPopup", true},
    {"BoxPreviewPopup", true},
    {"GetFreeRewardPopup", true},
    {"BuyPopup", true},
    {"PlayerLevelPopup", true},
    {"LevelUpPopup", true},
    {"SettingsPopup", true},
    {"SubscriptionPopup", true},
    {"RatingPopup", true},
    {"RedeemPopup", true},
    {"HelmetPopup", true},
    {"TryHoverboardPopup", true},
    {"TryCharacterPopup", true},
    {"GetFreeRolePopup", true},
    {"RoleVideoUnlockPopup", true},
    {"WatchVideoPopup", true},
    {"UIPreBragPopupHelper", true},
    {"BragPopup", true},
    {"NoNetworkPopup", true},
    {"NewUpdatePopup", true},
    {"NewLevelVersionTip", true},
    {"UnlockNewScreenPopup", true},
    {"ConfirmPopup", true},
    {"SaveMePopup", true},
};

struct Case {
    engine::SystemLanguage language;
    int width, height;  // The view's pixels: a phone's of 9:16, and a taller one.
};

class ScreenTexts : public GlTest, public testing::WithParamInterface<Case> {
protected:
    void Open() {
        engine::TheHost().language = GetParam().language;
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        engine::Preferences::SetInt("ShowNotifyNetwork", 1);  // the offline tip was seen before
        driver.emplace(*app, out, 1);
        ASSERT_EQ(driver->Run("veteran"), "");
        Wait(3);
        screens = UIScreenController::Instance();
        ASSERT_TRUE(screens);
        while (!screens->IsPopupQueueEmpty()) {
            screens->ClosePopup();
            Wait(0.5f);
        }
    }

    // Each text shown: one that does not fit, or lies off the screen, is named with its words.
    std::vector<std::string> Misfits(const Node& shown) {
        std::vector<std::string> misfits;
        struct Printed {
            Ref<Label> label;
            Vec3 low, high;
            bool whole;  // not cut by a scrolled list's window
        };
        std::vector<Printed> printed;
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        const Ref<UiRoot> root = UiRoot::Instance();
        for (const Ref<Label>& label : shown.GetAllInChildren<Label>()) {
            if (!label->IsActiveAndEnabled() || label->FinalAlpha() < 0.05f || label->text().empty())
                continue;
            auto [low, high] = PlaneBox(*label);
            auto [inkLow, inkHigh] = PrintedBox(*label);
            bool whole = true;
            if (const Ref<Panel> panel = label->GetPanel()) {
                if (const std::optional<Rect> clip = panel->WorldClip()) {
                    low.x = std::max(low.x, clip->x);
                    low.y = std::max(low.y, clip->y);
                    high.x = std::min(high.x, clip->x + clip->width);
                    high.y = std::min(high.y, clip->y + clip->height);
                    if (low.x >= high.x || low.y >= high.y) continue;  // scrolled out of its window
                    whole = inkLow.x >= clip->x && inkLow.y >= clip->y &&
                            inkHigh.x <= clip->x + clip->width && inkHigh.y <= clip->y + clip->height;
                }
            }
            const std::string what = label->node().name + " \"" + label->text() + "\"";
            const TextLayout& layout = label->Layout();
            const float inkSlack = kInkSlack * layout.fontSize;
            if (layout.printedSize.y > label->size.y + inkSlack ||
                layout.printedSize.x > label->size.x + 0.5f)
                misfits.push_back(fmt::format("does not fit: {} at {:.0f} in a box of {:.0f} x {:.0f}", what,
                                              layout.fontSize, label->size.x, label->size.y));
            if (CutsAWord(label->text(), layout)) misfits.push_back("cuts a word: " + what);
            const Vec2 a = root->WorldToScreen(low), b = root->WorldToScreen(high);
            const float slack = kEdgeSlack * root->PixelsPerUnit();
            if (std::min(a.x, b.x) < -slack || std::max(a.x, b.x) > width + slack ||
                std::min(a.y, b.y) < -slack || std::max(a.y, b.y) > height + slack)
                misfits.push_back("off the screen: " + what);
            const float inset =
                kInkSlack / 2 * layout.fontSize * (high.x - low.x) / std::max(label->size.x, 1.0f);
            inkLow.y += inset;
            inkHigh.y -= inset;
            printed.push_back({label, inkLow, inkHigh, whole});
        }
        // A well holds the texts printed on it whole: none straddles its edge.
        for (const Ref<Sprite>& well : shown.GetAllInChildren<Sprite>()) {
            if (!well->IsActiveAndEnabled() || well->spriteName != "panel_inset" ||
                well->FinalAlpha() < 0.05f)
                continue;
            const auto [low, high] = PlaneBox(*well);
            for (const Printed& text : printed) {
                // A text on a ribbon or badge of its own belongs to that, which may hang over the edge.
                const Ref<Node> backing = text.label->node().Parent();
                if (!text.whole || (backing && backing->Get<Sprite>())) continue;
                const bool touches =
                    text.low.x < high.x && low.x < text.high.x && text.low.y < high.y && low.y < text.high.y;
                const bool inside = text.low.x >= low.x && text.high.x <= high.x && text.low.y >= low.y &&
                                    text.high.y <= high.y;
                if (touches && !inside)
                    misfits.push_back("straddles a well's edge: \"" + text.label->text() + "\"");
            }
        }
        // A fat button's text keeps clear of its rounded ends, and its icons inside them.
        for (const Ref<Sprite>& face : shown.GetAllInChildren<Sprite>()) {
            if (!face->IsActiveAndEnabled() || !face->spriteName.starts_with("btn_face_")) continue;
            const auto [low, high] = PlaneBox(*face);
            const float unit = (high.x - low.x) / std::max(face->size.x, 1.0f);
            const float end = kButtonEnd * unit, rim = kButtonRim * unit;
            for (const Printed& text : printed)
                if (text.label->node().Parent() == Ref<Node>(face->node()) &&
                    (text.low.x < low.x + end || text.high.x > high.x - end))
                    misfits.push_back("runs into a button's end: \"" + text.label->text() + "\"");
            for (const Ref<Sprite>& icon : face->node().GetAllInChildren<Sprite>()) {
                if (icon == face || !icon->IsActiveAndEnabled() ||
                    icon->node().Parent() != Ref<Node>(face->node()) ||
                    icon->spriteName.starts_with("badge") || icon->spriteName.ends_with("dot"))
                    continue;
                const auto [iconLow, iconHigh] = PlaneBox(*icon);
                if (iconLow.x < low.x + rim || iconHigh.x > high.x - rim)
                    misfits.push_back("hangs over a button's end: " + icon->spriteName);
            }
        }
        // No text is printed over another.
        for (std::size_t i = 0; i < printed.size(); ++i)
            for (std::size_t j = i + 1; j < printed.size(); ++j) {
                const Printed &a = printed[i], &b = printed[j];
                if (a.label->text() == b.label->text()) continue;  // a shadow under its text
                if (a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y)
                    misfits.push_back("\"" + a.label->text() + "\" is printed over \"" + b.label->text() +
                                      "\"");
            }
        return misfits;
    }

    std::ostringstream out;
    std::optional<drive::Driver> driver;
    Ref<UIScreenController> screens;
};

TEST_P(ScreenTexts, FitTheirBoxesOnTheScreen) {
    Draw(GetParam().width, GetParam().height);
    Open();
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.name);
        if (shown.popup)
            screens->PushPopup(shown.name);
        else
            screens->PushScreen(shown.name);
        Wait(1.2f);
        const Ref<UIBaseScreen> screen = screens->GetScreenFromCache(shown.name);
        ASSERT_TRUE(screen);
        for (const std::string& misfit : Misfits(screen->node()))
            ADD_FAILURE() << shown.name << ": " << misfit;
        if (shown.popup) {
            while (!screens->IsPopupQueueEmpty()) {
                screens->ClosePopup();
                Wait(0.4f);
            }
        } else {
            screens->SwitchScreen("FrontUI");
            Wait(0.6f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, ScreenTexts,
                         testing::Values(Case{engine::SystemLanguage::English, 540, 960},
                                         Case{engine::SystemLanguage::ChineseSimplified, 540, 960},
                                         Case{engine::SystemLanguage::ChineseTraditional, 540, 960},
                                         Case{engine::SystemLanguage::Japanese, 540, 960},
                                         Case{engine::SystemLanguage::English, 1080, 2400},
                                         Case{engine::SystemLanguage::Japanese, 1080, 2400}));

}  // namespace
}  // namespace content
