#include <regex>

#include "content/screens/chest_parts.h"
#include "engine/host/files.h"
#include "engine/widgets/label.h"
#include "game/core/global_init.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/chests_data.h"
#include "game/ui/popups/chest_reward_card.h"
#include "support/app_test.h"

namespace content {
namespace {

const std::vector<std::string> kLanguages(game::GlobalInit::Languages.begin(),
                                          game::GlobalInit::Languages.end());

// The cream label drawn on a card's picture, as parts of the picture's width and height from its
// top left: the first rectangle of the panel's cream in the SVG.
struct Area {
    float left, top, width, height;
};

Area CreamLabelOf(const std::string& sprite) {
    const std::string svg = *ReadFile(ProgramDirectory() / "data/Sprites/Kit" / (sprite + ".svg"));
    std::smatch size, cream;
    const std::regex box(R"re(viewBox="0 0 ([\d.]+) ([\d.]+)")re");
    const std::regex rect(
        R"re(<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)"[^>]*fill="#FFF6E3")re");
    EXPECT_TRUE(std::regex_search(svg, size, box)) << sprite;
    EXPECT_TRUE(std::regex_search(svg, cream, rect)) << sprite;
    if (size.empty() || cream.empty()) return {};
    const float w = std::stof(size[1]), h = std::stof(size[2]);
    return {std::stof(cream[1]) / w, std::stof(cream[2]) / h, std::stof(cream[3]) / w,
            std::stof(cream[4]) / h};
}

class PrizeCard : public AppTest {
protected:
    PrizeCard() { LoadCatalogues(); }
};

// A prize's name is printed on the cream label of its card, small in the chest's result panel and
// large as it bursts out: in every language and for every prize the words stay on the cream, which
// the label's box must not outgrow.
TEST_F(PrizeCard, EveryPrizesNameStaysOnItsCardsCreamLabelInEveryLanguage) {
    struct Card {
        Vec2 size;
        bool large;
    };
    for (const Card card : {Card{chests::kSmallPrizeCard, false}, Card{chests::kLargePrizeCard, true}}) {
        Node& root = Node::Create("cards");
        game::UIChestReward& reward = chests::AddPrizeCard(root, "card", card.size, {}, card.large);
        Label& label = *reward.descripeLbl;
        const float top = card.size.y / 2, left = -card.size.x / 2;
        for (const auto& [type, prize] : game::ChestsData::prizeEntryTemplates()) {
            const Vec3 at = label.node().LocalPosition();
            for (const std::string& language : kLanguages) {
                Strings::SetLanguage(language);
                reward.Show(type, 1);
                const Area cream = CreamLabelOf(reward.fillSpr->spriteName);
                const float creamLeft = left + cream.left * card.size.x,
                            creamTop = top - cream.top * card.size.y;
                const TextLayout& layout = label.Layout();
                const std::string what =
                    std::string(EnumName(type)) + " in " + language + ": " + label.text();
                EXPECT_TRUE(layout.fits) << what;
                EXPECT_LE(layout.printedSize.x, cream.width * card.size.x) << what;
                EXPECT_GE(at.x - layout.printedSize.x / 2, creamLeft - 0.5f) << what;
                EXPECT_LE(at.y + layout.printedSize.y / 2, creamTop + 0.5f) << what;
                EXPECT_GE(at.y - layout.printedSize.y / 2, creamTop - cream.height * card.size.y - 0.5f)
                    << what;
            }
        }
        root.Destroy();
    }
}

}  // namespace
}  // namespace content
