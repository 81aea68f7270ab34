// The menu model stage with the real character model: which anchor, placement and animation each
// screen gets, dressing in place on an outfit change, and celebration models beside the screen's.
#include "content/models/models.h"
#include "game/core/player_info.h"
#include "game/economy/catalogues.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/screen_links.h"
#include "support/app_test.h"

namespace content {
namespace {

using CharacterType = Characters::CharacterType;
using ModelScreen = UIModelController::ModelScreen;
using Look = std::pair<std::string, int>;

// Fixture for the tests below: a UIModelController on a node of its own, with the real character
// template and five separate anchors. GoogleTest makes a new fixture for each test, so the
// constructor runs again before each one.
class ModelStage : public AppTest {
protected:
    ModelStage() {
        LoadCatalogues();
        // The node is switched off before the controller is added and switched on after the last
        // anchor is set. The controller therefore becomes active with its template and anchors
        // already in place; a new anchor belongs between the two SetActive calls as well.
        Node& node = Node::Create("ModelStage");
        node.SetActive(false);
        stage = Ref<UIModelController>(node.Add<UIModelController>());
        stage->ModelTemplate = CharacterModelTemplate();
        stage->CharacterAnchor = Ref<Node>(node.AddChild("CharacterAnchor"));
        stage->GameOverAnchor = Ref<Node>(node.AddChild("GameOverAnchor"));
        stage->CelebrationPopupAnchor = Ref<Node>(node.AddChild("CelebrationPopupAnchor"));
        stage->TutorialPopupAnchor = Ref<Node>(node.AddChild("TutorialPopupAnchor"));
        stage->PauseScreenAnchor = Ref<Node>(node.AddChild("PauseScreenAnchor"));
        // An explicit layer on this anchor gives the placement test something to compare: a model
        // shown here has to end up on layer 11 with its anchor.
        stage->TutorialPopupAnchor->layer = 11;
        node.SetActive(true);
        // One frame passes with the stage active before a test body makes its first call.
        Step();
    }

    // Counts direct children that carry a CharacterModel; a model nested deeper would be missed,
    // and children without one are passed over. A model still attached counts, which is why the
    // tests step a frame after clearing before they count.
    static int Models(const Ref<Node>& anchor) {
        int count = 0;
        for (const Ref<Node>& child : anchor->Children())
            if (child->Get<CharacterModel>()) ++count;
        return count;
    }

    // The rig shown and the index of the skin it wears.
    static std::pair<std::string, int> Dress(const CharacterModel& model) {
        // The rig is found upward from the renderer now shown: its parent node holds the
        // CustomizeControl, and that node's name is the rig's name. The result is used unchecked,
        // so the model must already have a current renderer under a rig.
        const Ref<CustomizeControl> rig = model.currentRender->node().Parent()->Get<CustomizeControl>();
        // Skins are told apart by their nodes' active flags, and the first active one wins: with
        // skin 1 alone active on the clown's rig the result is {"clown", 1}. With none active the
        // index is -1, which no real skin can have.
        for (std::size_t i = 0; i < rig->Skins.size(); ++i)
            if (rig->Skins[i]->node().ActiveSelf()) return {rig->node().name, static_cast<int>(i)};
        return {rig->node().name, -1};
    }

    // Idling takes three things together: the component is there, idles are allowed, and a routine
    // is running on it. A missing component reads as not idling instead of failing on a null
    // reference.
    static bool Idling(const CharacterModel& model) {
        const Ref<AvatarAnimations> idles = model.currentRender->node().Get<AvatarAnimations>();
        return idles && idles->PlayIdleAnimations && idles->HasRoutine();
    }

    Ref<UIModelController> stage;
};

TEST_F(ModelStage, EachScreenGetsItsAnchorPlacementAndAnimation) {
    // One row of expectations. The flag `cached` says whether the shown model must also be the one
    // CachedModel returns: true for a screen's own model, false for a celebration's.
    struct Case {
        ModelScreen screen;
        const char* anchor;
        float scale;
        float turnY;
        bool idles;
        bool cached;
    };
    for (const Case& c :
         {Case{ModelScreen::Character, "CharacterAnchor", 22, 180, true, true},
          Case{ModelScreen::TrialRolePopup, "TutorialPopupAnchor", 18, 180, true, true},
          Case{ModelScreen::DailyTipPopup, "TutorialPopupAnchor", 18, 180, true, true},
          Case{ModelScreen::CelebrationCharacterUnlock, "TutorialPopupAnchor", 22, 180, true, false},
          Case{ModelScreen::CelebrationHighScore, "TutorialPopupAnchor", 22, 60, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        // Two calls are needed because the screen's model and the celebration models are cleared
        // separately. Four of the five rows use TutorialPopupAnchor, so a model left from the row
        // before would make the count there 2 instead of 1. The step lets the removal finish.
        stage->ClearModels();
        stage->DeactivateCelebrationPopupModels();
        Step();
        // Stays null for the three screens whose call hands back no node here, and the identity
        // check below is then skipped.
        Ref<Node> built;
        switch (c.screen) {
            case ModelScreen::Character: stage->ShowMenuCharacterModel(CharacterType::clown, 1); break;
            case ModelScreen::TrialRolePopup: stage->ActivateTrailRoleModel(CharacterType::clown, 1); break;
            case ModelScreen::DailyTipPopup: stage->ActivateDailyRoleModel(CharacterType::clown, 1); break;
            // The high score goes through the board celebration, so its row expects a turn of 60
            // degrees where the others expect 180.
            case ModelScreen::CelebrationHighScore:
                built = stage->ActivateCelebrationHelmWithStripes(Helmets::HelmType::normal, c.screen);
                break;
            default: built = stage->ShowCharacterInCelebration(CharacterType::clown, 1, c.screen); break;
        }
        Step();
        const Ref<Node> anchor = stage->node().Find(c.anchor);
        // An assertion, not an expectation: with no model under the anchor, Child(0) below would
        // have nothing to give.
        ASSERT_EQ(Models(anchor), 1);
        Node& model = anchor->Child(0);
        if (built) {
            EXPECT_EQ(Ref<Node>(model), built);
        }
        EXPECT_NEAR(model.LocalScale().x, c.scale, 1e-4);
        EXPECT_NEAR(model.LocalEulerAngles().y, c.turnY, 1e-3);
        EXPECT_EQ(model.layer, anchor->layer);
        const CharacterModel& character = *model.Get<CharacterModel>();
        EXPECT_EQ(Idling(character), c.idles);
        // Compared with the flag in both directions, so a celebration that took over the cache
        // fails just as a menu model that stayed out of it does.
        EXPECT_EQ(stage->CachedModel() == model.Get<CharacterModel>(), c.cached);
    }
    stage->ClearModels();
    Step();
    // For GameOver no celebration model is built and the result is null, yet the call still leaves
    // GameOver as the current screen.
    EXPECT_FALSE(stage->ShowCharacterInCelebration(CharacterType::clown, 0, ModelScreen::GameOver));
    EXPECT_EQ(stage->CurrentScreen(), ModelScreen::GameOver);
}

TEST_F(ModelStage, AnOutfitChangeDressesTheShownModelInPlace) {
    stage->ShowMenuCharacterModel(CharacterType::clown, 0);
    Step();
    // Kept for the rest of the test: comparing it with CachedModel later tells a model dressed
    // again from one built anew.
    const Ref<CharacterModel> model = stage->CachedModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(Dress(*model), Look("clown", 0));
    stage->ShowMenuCharacterModel(CharacterType::clown, 0);  // the same: nothing happens
    // Three changes arrive within one frame, passing through another character on the way. After
    // the step the last request must have won, giving clown in skin 1, with one model under the
    // anchor and no leftover from spike.
    stage->ShowMenuCharacterModel(CharacterType::clown, 1);
    stage->ShowMenuCharacterModel(CharacterType::spike, 0);
    stage->ShowMenuCharacterModel(CharacterType::clown, 1);
    Step();
    EXPECT_EQ(stage->CachedModel(), model) << "re-dressed, not rebuilt";
    EXPECT_EQ(Models(stage->CharacterAnchor), 1);
    EXPECT_EQ(Dress(*model), Look("clown", 1));

    // Choosing a theme writes to PlayerInfo both the theme index and the character on show, so the
    // player ends up with clown and theme 1 together.
    stage->SelectThemeForCurrentCharacterModel(1);
    EXPECT_EQ(PlayerInfo::Instance().currentCharacter(), static_cast<int>(CharacterType::clown));
    EXPECT_EQ(PlayerInfo::Instance().currentThemeIndex(), 1);

    // A celebration stands beside the screen's model and leaves it cached.
    stage->ShowCharacterInCelebration(CharacterType::spike, 0, ModelScreen::CelebrationCharacterUnlock);
    Step();
    EXPECT_EQ(Models(stage->CharacterAnchor), 1);
    EXPECT_EQ(Models(stage->TutorialPopupAnchor), 1);
    EXPECT_EQ(stage->CachedModel(), model);
    stage->DeactivateCelebrationPopupModels();
    Step();
    EXPECT_EQ(Models(stage->TutorialPopupAnchor), 0);

    // After the models are cleared the same character is built afresh.
    stage->ClearModels();
    Step();
    stage->ShowMenuCharacterModel(CharacterType::clown, 1);
    Step();
    EXPECT_EQ(Models(stage->CharacterAnchor), 1);
    EXPECT_NE(stage->CachedModel(), model);
}

TEST_F(ModelStage, ABoardCelebrationDressesTheShownCharacterInAnOutfitItHas) {
    // The selected character and the shown one are made to differ on purpose: clown with theme 2
    // is selected while nijia is on show. Carrying index 2 over to nijia would leave no skin
    // active, and Dress would report -1.
    PlayerInfo::Instance().SetCurrentCharacter(static_cast<int>(CharacterType::clown));
    PlayerInfo::Instance().SetCurrentThemeIndex(2);
    stage->ShowMenuCharacterModel(CharacterType::nijia, 0);  // one outfit at most
    const Ref<Node> built = stage->ActivateCelebrationHelmWithStripes(Helmets::HelmType::normal,
                                                                      ModelScreen::CelebrationHelmUnlock);
    Step();
    ASSERT_TRUE(built);
    const auto [rig, skin] = Dress(*built->Get<CharacterModel>());
    EXPECT_EQ(rig, "nijia");
    EXPECT_GE(skin, 0) << "a skin is shown, not the selected character's index past nijia's outfits";

    // Stopping and starting the popup's models: a board trial's clips, else the idles.
    stage->ActivateTutorialPopup(false);
    EXPECT_FALSE(stage->TutorialPopupAnchor->ActiveSelf());
    stage->ActivateTutorialPopup(true);
    EXPECT_TRUE(stage->TutorialPopupAnchor->ActiveSelf());
    EXPECT_TRUE(Idling(*built->Get<CharacterModel>()));
}

// A board's unlock turns its rider through three poses held 2.5 s each, the first at once; a
// character's unlock shown meanwhile moves the same routine on to the character's poses.
TEST_F(ModelStage, ABoardUnlockCyclesThroughItsPoses) {
    struct Pose {
        Vec3 rotation, position;
    };
    const Ref<Node> built = stage->ActivateCelebrationHelmWithStripes(Helmets::HelmType::normal,
                                                                      ModelScreen::CelebrationHelmUnlock);
    ASSERT_TRUE(built);
    // Reads the node afresh at each call. The dot product is taken as an absolute value because a
    // quaternion and its negative describe the same rotation; 1 then means the same orientation,
    // whichever sign the stage stored.
    const auto expect = [&built](const Pose& pose) {
        EXPECT_NEAR(glm::abs(glm::dot(built->LocalRotation(), Euler(pose.rotation))), 1.0f, 1e-4);
        EXPECT_NEAR(glm::distance(built->LocalPosition(), pose.position), 0.0f, 1e-3);
    };
    // Checked with no frame in between: the first pose is set within the call that builds the
    // rider.
    expect({{27, 205, 16}, {45, 0, 130}});
    Wait(2.5f);
    expect({{350, 90, 350}, {0, -10, 170}});
    Wait(2.5f);
    expect({{10, 210, 0}, {0, 0, 120}});
    Wait(2.5f);
    // After 7.5 s the third pose gives way to the first again, so the cycle wraps.
    expect({{27, 205, 16}, {45, 0, 130}});
    // The poses checked after this are still those of the board's rider, not of spike's new node:
    // the shared routine applies the character's pose to it at its next change.
    stage->ShowCharacterInCelebration(CharacterType::spike, 0, ModelScreen::CelebrationCharacterUnlock);
    Wait(2.5f);
    expect({{0, 180, 0}, {-5, -110, 200}});
    stage->DeactivateCelebrationPopupModels();
    // Longer than the 2.5 s a pose is held, so the routine's next turn would fall inside this
    // wait, after its models are gone.
    Wait(3);
    EXPECT_EQ(Models(stage->TutorialPopupAnchor), 0);
}

TEST_F(ModelStage, TheScreenControllerPausesTheIdlesWhileItHidesTheStage) {
    stage->ShowMenuCharacterModel(CharacterType::clown, 0);
    Step();
    // Taken while the stage is visible, so the same component can be asked for its Paused flag
    // once the anchor is hidden.
    const Ref<AvatarAnimations> idles = stage->CachedModel()->currentRender->node().Get<AvatarAnimations>();
    // Both flags change together in each call, so what is checked is their joint effect: anchor
    // hidden and idles paused, then both undone. No frame passes before the checks, so the effect
    // has to be immediate.
    ScreenLinks::Instance().activateModelStage(false, false);
    EXPECT_FALSE(stage->CharacterAnchor->ActiveSelf());
    EXPECT_TRUE(idles->Paused);
    ScreenLinks::Instance().activateModelStage(true, true);
    EXPECT_TRUE(stage->CharacterAnchor->ActiveSelf());
    EXPECT_FALSE(idles->Paused);
}

}  // namespace
}  // namespace content
