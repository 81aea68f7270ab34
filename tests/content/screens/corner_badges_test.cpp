#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/strings.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/ui_screen_controller.h"
#include "support/interface_test.h"

namespace content {
namespace {

// A badge or a small button set on the corner of a cell or a button stays within it. One that hangs
// over the edge is cut off on its own where a list clips its rows, shows in the gap beside the list's
// last row, or covers what lies next to its owner (the carousel's shelf, the list's scroll bar).
class CornerBadges : public InterfaceTest {
protected:
    Node& Build(void (*builder)(Node&), const std::string& name) {
        Node& root = UiRoot::Instance()->node().InstantiateChild(builder, name);
        Step();
        return root;
    }

    // Whether every corner of `inner` lies in the box that `outer` covers on the screen's plane.
    static bool Within(const Widget& inner, const Widget& outer) {
        const std::array<Vec3, 4> box = outer.WorldCorners();
        const Vec3 low = glm::min(box[0], box[2]), high = glm::max(box[0], box[2]);
        // Half an interface unit is rounding; the interface is scaled to the view in the world.
        const float kSlack = 0.5f * (high.x - low.x) / outer.size.x;
        for (const Vec3& corner : inner.WorldCorners())
            if (corner.x < low.x - kSlack || corner.x > high.x + kSlack || corner.y < low.y - kSlack ||
                corner.y > high.y + kSlack)
                return false;
        return true;
    }
};

TEST_F(CornerBadges, TheShopsChestCountsStayInsideTheirCells) {
    Node& shop = Build(BuildShopScreen, "shop");
    const auto cells = shop.GetAllInChildren<game::UIChestButton>(Search::IncludeInactive);
    ASSERT_EQ(cells.size(), 5u);
    int badges = 0;
    for (const Ref<game::UIChestButton>& cell : cells) {
        if (!cell->tipGo) continue;
        const Ref<Sprite> badge = cell->tipGo->GetInChildren<Sprite>(Search::IncludeInactive);
        const Ref<Sprite> face = cell->node().Get<Sprite>();
        ASSERT_TRUE(badge && face);
        EXPECT_TRUE(Within(*badge, *face)) << cell->node().name;
        ++badges;
    }
    EXPECT_EQ(badges, 5);
}

TEST_F(CornerBadges, TheTrysInfoChipSitsOnTheTryButton) {
    Node& screen = Build(BuildCharacterScreen, "characters");
    const Ref<Node> chip = screen.FindDeep("tryInfo");
    const Ref<Node> button = screen.FindDeep("try");
    ASSERT_TRUE(chip && button);
    EXPECT_TRUE(Within(*chip->Get<Sprite>(), *button->Get<Sprite>()));
}

}  // namespace
}  // namespace content
