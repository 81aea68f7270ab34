/*
 * Takes pictures of the character and hoverboard screens in two languages, first on the interface
 * alone and then in a loaded scene. The first test starts with Open; the second loads its scene
 * and sets the controller itself before it uses Push. The checks confirm only that the screens can
 * be reached, not how they look.
 */
#include "engine/widgets/layout.h"
#include "game/core/load_scene.h"
#include "game/ui/collection/character_screen.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/collection/helm_screen.h"

namespace game {
namespace {

class CollectionPictures : public CollectionTest, public testing::WithParamInterface<const char*> {};

TEST_P(CollectionPictures, CharacterAndHoverboardScreens) {
    Open(GetParam());
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(4200);
    player.SetAmountOfKeys(35);
    Push("CharacterScreen");
    ASSERT_EQ(screens->GetTopScreenName(), "CharacterScreen");
    Shot(std::string("character_screen_") + GetParam());
    auto* characters = dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen").Get());
    characters->ThemeButtonClicked(1);
    Wait(0.3f);
    Shot(std::string("character_screen_outfit_") + GetParam());
    // The third cell, at index 2, goes to the centre, with a second's wait before the picture.
    characters->_centerer->CenterOnTransform(Ref<Node>(&characters->characterGrid->node().Child(2)), false);
    Wait(1);
    Shot(std::string("character_screen_tokens_") + GetParam());
    Push("HelmScreen");
    ASSERT_EQ(screens->GetTopScreenName(), "HelmScreen");
    Shot(std::string("helm_screen_") + GetParam());
    screens->PushPopup("HelmetPopup");
    Wait(0.5f);
    Shot(std::string("helmet_popup_") + GetParam());
}

// In the shared scene the menu model stage draws the large figure.
TEST_P(CollectionPictures, OnTheStation) {
    Draw(kShotWidth, kShotHeight);
    Strings::SetLanguage(GetParam());
    LoadCatalogues();
    content::Register();
    Scene::Current().Load("Merge");
    Step(3);
    // The flag is set by hand once the scene has had three frames, and two more run before the
    // controller is looked up.
    LoadScene::finished() = true;
    Step(2);
    screens = UIScreenController::Instance().Get();
    ASSERT_NE(screens, nullptr);
    PlayerInfo::Instance().SetAmountOfKeys(35);
    Push("CharacterScreen");
    Wait(1);
    Shot(std::string("station_character_screen_") + GetParam());
    Push("HelmScreen");
    Wait(1);
    Shot(std::string("station_helm_screen_") + GetParam());
}

// The language also ends each file name, so the two runs write character_screen_english and
// character_screen_japanese side by side.
INSTANTIATE_TEST_SUITE_P(Languages, CollectionPictures, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
