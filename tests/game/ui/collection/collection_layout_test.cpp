#include <algorithm>

#include "engine/widgets/sprite.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/ui_base_screen.h"

namespace game {
namespace {

float Top(const Widget& widget) {
    const std::array<Vec3, 4> box = widget.WorldCorners();
    return std::max({box[0].y, box[1].y, box[2].y, box[3].y});
}

float Bottom(const Widget& widget) {
    const std::array<Vec3, 4> box = widget.WorldCorners();
    return std::min({box[0].y, box[1].y, box[2].y, box[3].y});
}

class CollectionLayout : public CollectionTest, public testing::WithParamInterface<const char*> {};

// The big button and the video buttons beside it stand in the band between the carousel's shelf and
// the footer, clear of the bar and of the arrow over the screen's own entry, whether shown or not.
TEST_P(CollectionLayout, TheButtonsStandBetweenTheShelfAndTheFooter) {
    Open();
    Push(GetParam());
    Node& screen = screens->GetScreenFromCache(GetParam())->node();
    const Ref<Node> shelf = screen.FindDeep("shelf"), footer = screen.FindDeep("Footer");
    ASSERT_TRUE(shelf && footer);
    float footerTop = Top(*footer->FindDeep("bar")->Get<Sprite>());
    for (const Ref<Sprite>& shown : footer->GetAllInChildren<Sprite>())
        footerTop = std::max(footerTop, Top(*shown));
    int buttons = 0;
    for (const char* name : {"select", "try", "unlock"}) {
        const Ref<Node> button = screen.FindDeep(name);
        if (!button) continue;
        const Sprite& look = *button->Get<Sprite>();
        EXPECT_LT(Top(look), Bottom(*shelf->Get<Sprite>())) << name;
        EXPECT_GT(Bottom(look), footerTop) << name;
        ++buttons;
    }
    EXPECT_GE(buttons, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, CollectionLayout, testing::Values("CharacterScreen", "HelmScreen"));

}  // namespace
}  // namespace game
