// The shipped models against the catalogues: a rig for every character with a skin for every outfit,
// a board for every board type and model name, both chests of every kind; and every runner staying
// joined when the clips bend it.
#include "content/models/models.h"

#include <set>

#include "content/models/character_bones.h"
#include "content/models/pose_check.h"
#include "content/models/runner_designs.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/catalogues.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "game/presentation/model_factories.h"
#include "support/app_test.h"

namespace content {
namespace {

using Helmets::HelmType;

// Loads the catalogues before each test body, since the tests walk the characters, outfits and
// boards listed there and compare the models with them.
class ShippedModels : public AppTest {
protected:
    ShippedModels() { LoadCatalogues(); }
};

TEST_F(ShippedModels, EveryCharacterHasARigWithASkinForEachOutfit) {
    Node& root = Node::Instantiate(CharacterModelTemplate(), "Model");
    const auto& customs = root.Get<game::CharacterCustomization>()->Customs;
    std::set<std::string> names;
    // A set drops repeats, so a name used by two rigs makes it smaller than the list it was filled
    // from.
    for (const auto& entry : customs) names.insert(entry.name);
    EXPECT_EQ(names.size(), customs.size()) << "a name twice";
    for (const auto& [type, row] : Characters::characterData()) {
        SCOPED_TRACE(row.modelName);
        // The catalogue row and the rig meet through the model name alone; a name changed on one
        // side fails the assertion below, before the entry is used.
        const auto entry = std::find_if(customs.begin(), customs.end(),
                                        [&row](const auto& custom) { return custom.name == row.modelName; });
        ASSERT_NE(entry, customs.end());
        const auto* outfits = CharacterThemes::TryGetCustomThemesForChar(type);
        // The basic look counts as one and each custom theme adds another. The theme pointer is
        // null for a character without any, which gives 1; with two themes it is 3, and the looks
        // run from 0 to 2.
        const std::size_t looks = 1 + (outfits ? outfits->size() : 0);
        EXPECT_EQ(entry->customSets->Skins.size(), looks);
        for (std::size_t look = 0; look < looks; ++look)
            EXPECT_TRUE(RunnerLookMesh(row.modelName, static_cast<int>(look)));
        // The body sits exactly four levels below the model's root.
        const Node& body = entry->customSets->body->node();
        EXPECT_EQ(&*body.Parent()->Parent()->Parent()->Parent(), &root);
        // The body must also be the rig's first child, so code that adds nodes to a rig has to put
        // them after it.
        EXPECT_EQ(&entry->customSets->node().Child(0), &body);
    }
    // An unknown name or a look index past the end yields an empty result, not an exception, so
    // callers can test for it.
    EXPECT_FALSE(FindRunnerDesign("nobody"));
    EXPECT_FALSE(RunnerBodyMesh("nobody"));
    EXPECT_FALSE(RunnerLookMesh("valmira", 1)) << "past her only look";
}

TEST_F(ShippedModels, NoLookIsBuiltBeforeItIsShown) {
    Node& root = Node::Instantiate(CharacterModelTemplate(), "Model");
    auto& model = *root.Get<game::CharacterModel>();
    // No look is changed to beforehand, so whatever else has a mesh after this got it when the
    // model was made.
    model.ChangeCharacterModel("lee", 1);
    Step();
    const auto& customs = root.Get<game::CharacterCustomization>()->Customs;
    // A skin's mesh stays null until that look is worn, and it is kept when another look replaces
    // it. That is why two skins have meshes here: slick's look 0 from the model's creation and
    // lee's look 1 from the change above.
    for (const auto& entry : customs)
        for (std::size_t look = 0; look < entry.customSets->Skins.size(); ++look) {
            // The profile's own look is put on when the model is made.
            const bool shown = (entry.name == "lee" && look == 1) || (entry.name == "slick" && look == 0);
            EXPECT_EQ(entry.customSets->Skins[look]->mesh != nullptr, shown) << entry.name << " " << look;
        }
    // The 6 is a position in Customs, not a lookup by name, so reordering the rigs affects this
    // check while the loop above would go on working.
    EXPECT_EQ(model.currentRender->SharedMaterial(), customs[6].customSets->Skins[1]->SharedMaterial());
}

// A menu figure blinks with lids of its own face, drawn in the look it wears, and only while its
// idles run.
TEST_F(ShippedModels, EveryCharacterBlinksWithClosedEyesInTheLookItWears) {
    Node& root = Node::Instantiate(CharacterModelTemplate(), "Model");
    auto& model = *root.Get<game::CharacterModel>();
    for (const auto& entry : root.Get<game::CharacterCustomization>()->Customs) {
        SCOPED_TRACE(entry.name);
        // The last look is worn, not the first: for a character with three skins this is 2. Lids
        // that stayed in look 0 would then show a different material from the skin's; with a
        // single skin the index is simply 0.
        const int look = static_cast<int>(entry.customSets->Skins.size()) - 1;
        model.ChangeCharacterModel(entry.name, look);
        Step();
        const Ref<game::AvatarEyeAnimation> blink =
            entry.customSets->body->node().Get<game::AvatarEyeAnimation>();
        ASSERT_TRUE(blink && blink->closedEyes);
        const Ref<MeshRenderer> lids = blink->closedEyes;
        ASSERT_TRUE(lids->mesh);
        // More than 20 triangles rules out an empty or token mesh standing in for the lids.
        EXPECT_GT(lids->mesh->TriangleCount(), 20);
        EXPECT_EQ(lids->SharedMaterial(),
                  entry.customSets->Skins[static_cast<std::size_t>(look)]->SharedMaterial());
        // Before the idles start the lids are already off, so a figure that never idles shows its
        // open eyes.
        EXPECT_FALSE(lids->Enabled());

        model.StartIdleAnimations();
        // Forcing the blink makes its moment known, so the test need not wait for one to come by
        // itself.
        blink->ForceBlink();
        Step();
        EXPECT_TRUE(lids->Enabled()) << "closed during the blink";
        Step(12);
        EXPECT_FALSE(lids->Enabled()) << "open again after a tenth of a second";
        // A second blink is cut short by the stop. No frame passes between StopIdleAnimations and
        // the check, so the lids have to be switched off inside that call; left to the next
        // update, a stopped figure could freeze with its eyes shut.
        blink->ForceBlink();
        Step();
        model.StopIdleAnimations();
        EXPECT_FALSE(lids->Enabled()) << "a stopped figure keeps its eyes open";
    }
}

// The idles that bring out a prop show it in the hand, playing its own clip beside the body's, and
// put it away when they end.
TEST_F(ShippedModels, APropIdleShowsItsPropInTheHandAndPutsItAway) {
    // One row pairs a body idle with the prop it brings out. The pointer to member names which of
    // CharacterModel's three prop players to look at, so one loop body serves them all.
    struct PropIdle {
        const char* idle;
        Ref<ClipPlayer> game::CharacterModel::*prop;
        const char* propClip;
    };
    for (const PropIdle& row :
         {PropIdle{"UT_B_03_00_idle", &game::CharacterModel::Heart, "UT_B_03_00_idle_heart"},
          PropIdle{"UT_B_01_00_idle", &game::CharacterModel::PlayBall, "UT_B_01_00_idle_q"},
          PropIdle{"UT_B_03_00_idle2", &game::CharacterModel::Flower, "UT_B_03_00_idle2_hua"}}) {
        SCOPED_TRACE(row.idle);
        // Each row gets a model of its own and destroys it at the end, so a prop or idle from one
        // row cannot carry over into the next.
        Node& root = Node::Instantiate(CharacterModelTemplate(), "Model");
        auto& model = *root.Get<game::CharacterModel>();
        model.ChangeCharacterModel("lee", 0);
        Step();
        const Ref<game::AvatarAnimations> idles = model.currentRender->node().Get<game::AvatarAnimations>();
        ASSERT_TRUE(idles);
        // The clip is looked up by name in the list the character really has, so the test also
        // fails if the idle is dropped from that list.
        const auto shipped = std::find_if(idles->Idles.begin(), idles->Idles.end(),
                                          [&row](const ClipHandle& clip) { return clip->name == row.idle; });
        ASSERT_NE(shipped, idles->Idles.end()) << "among the idles every character plays";
        // With the list cut down to this one idle and no start clip, nothing else can be played
        // once the breath is over, which makes the times below predictable.
        idles->Idles = {*shipped};
        idles->startClip = nullptr;
        // The pointer to member yields the model's Ref and the outer star the player itself; the
        // reference is used while this row's model lives.
        const ClipPlayer& prop = *(model.*row.prop);
        EXPECT_FALSE(prop.node().ActiveSelf());

        model.StartIdleAnimations();
        // The idle follows one round of the breath clip, so the check falls about half a second
        // into it: with a breath of 2 s, at 2.5 s.
        Wait(idles->Breath->Length() + 0.5f);
        EXPECT_TRUE(model.characterAnimation->IsPlaying(row.idle));
        EXPECT_TRUE(prop.node().ActiveSelf());
        EXPECT_TRUE(prop.IsPlaying(row.propClip));
        // Counted from half a second into the idle, a full clip length ends about half a second
        // past its end, when the prop must be gone.
        Wait((*shipped)->Length());
        EXPECT_FALSE(prop.node().ActiveSelf()) << "put away when the idle ends";
        model.StopIdleAnimations();
        root.Destroy();
        Step();
    }
}

TEST_F(ShippedModels, FactoriesHoldEveryBoardAndChestOnce) {
    Node& scene = Node::Create("Factories");
    // The factories are added to a scene node and then reached through their Instance calls, which
    // the test relies on from here on.
    AddModelFactories(scene);
    const auto boards = game::HelmetModelPreviewFactory::Instance();
    ASSERT_TRUE(boards);
    EXPECT_FLOAT_EQ(boards->WaitForParticlesDelay, 0.5f);
    for (const HelmType type : EnumValues<HelmType>()) {
        SCOPED_TRACE(EnumName(type));
        // Asserted before the bracket lookups below, so those are made with a key known to be
        // present.
        ASSERT_TRUE(boards->helmetThatMatchHelmType.contains(type));
        EXPECT_TRUE(*boards->helmetThatMatchHelmType[type]);
        // A second table is keyed by the catalogue's model name, so each board has to be found by
        // its type and by that name.
        EXPECT_TRUE(boards->name2setup.contains(Helmets::Get(type).helmModelName));
        // Runner clips are mirrored by the player on the board's root, which needs a clip of its own.
        Node& board = Node::Instantiate(*boards->helmetThatMatchHelmType[type], "Board");
        const Ref<ClipPlayer> player = board.Get<ClipPlayer>();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->clip);
    }
    EXPECT_EQ(boards->HelmetSelector.size(), EnumValues<HelmType>().size()) << "no repeats";
    EXPECT_FALSE(BoardTemplate(HelmType::notset));

    const auto chests = game::ChestModelFactory::Instance();
    ASSERT_TRUE(chests);
    for (const ChestType type : EnumValues<ChestType>()) {
        SCOPED_TRACE(EnumName(type));
        // None is one of the enumerators, so the loop does reach it. It stands for no chest: both
        // lookups must return null, and there is nothing to instantiate.
        if (type == ChestType::None) {
            EXPECT_EQ(chests->GetChestInCell(type), nullptr);
            EXPECT_EQ(chests->GetChestForOpen(type), nullptr);
            continue;
        }
        ASSERT_NE(chests->GetChestInCell(type), nullptr);
        ASSERT_NE(chests->GetChestForOpen(type), nullptr);
        // The opening model alone is instantiated, as it is the one that needs the two clips
        // "Appear" and "Open".
        Node& opening = Node::Instantiate(*chests->GetChestForOpen(type), "Chest");
        const Ref<ClipPlayer> player = opening.Get<ClipPlayer>();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->State("Appear"));
        EXPECT_TRUE(player->State("Open"));
    }

    const auto samples = game::CharacterModelSampleFactory::Instance();
    ASSERT_TRUE(samples);
    const Ref<Node> sample = samples->GetCharacterModelSample("darcy", 1);
    ASSERT_TRUE(sample);
    EXPECT_TRUE(sample->Get<game::CharacterModelSample>()->BoneHelmet());
}

// Each bone's joint is where its parent's part ends, in every pose the check clip holds: a rest pose
// or bind pose that disagreed with the skeleton would pull the two apart.
TEST_F(ShippedModels, BentRunnersStayJoined) {
    Node& root = Node::Instantiate(CharacterModelTemplate(), "Model");
    auto& model = *root.Get<game::CharacterModel>();
    const Ref<ClipPlayer> player = model.GetAnimation();
    const ClipHandle clip = PoseCheckClip();
    // The check clip is added to the model's own player, so it bends the same node tree that the
    // runners' meshes follow.
    player->AddClip(clip);
    std::vector<const RunnerDesign*> designs;
    for (const RunnerDesign& design : RunnerDesigns()) designs.push_back(&design);
    for (const RunnerDesign* design : designs) {
        model.ChangeCharacterModel(std::string(design->key), 0);
        // Bind poses depend on a runner's proportions and are worked out anew for each design; one
        // set for all would misplace the joints of a taller or shorter runner.
        const std::vector<Mat4> bind = BindPoses(design->proportions);
        for (const float time : {kPoseCheckIdle, kPoseCheckStrideA, kPoseCheckStrideB, kPoseCheckTuck}) {
            // The order matters: Play makes the clip current, SetTime moves it to the wanted pose,
            // and Sample writes that pose to the bones at once. Without Sample the world matrices
            // read below could still be those of the pose before.
            player->Play(clip->name);
            player->State(clip->name)->SetTime(time);
            player->Sample();
            for (int b = 0; b < kBoneCount; ++b) {
                const Bone bone = static_cast<Bone>(b);
                const int parent = BoneParent(bone);
                // A negative parent marks a root bone, which has no part above it to come away
                // from.
                if (parent < 0) continue;
                const Ref<Node> child = player->node().Find(BonePath(bone));
                const Ref<Node> above = player->node().Find(BonePath(static_cast<Bone>(parent)));
                // The fourth component is 1 because the joint is a point: the matrices'
                // translations have to move it.
                const Vec4 joint(RestJoint(bone, design->proportions), 1);
                // The bind matrix takes the joint from the rest skeleton into the bone's own
                // space, and the world matrix takes it from there to where the posed bone is. Done
                // once through the bone and once through its parent, the same joint must land in
                // the same place, to within 0.01 units.
                const Vec3 byChild = Vec3(child->WorldMatrix() * bind[static_cast<std::size_t>(b)] * joint);
                const Vec3 byParent =
                    Vec3(above->WorldMatrix() * bind[static_cast<std::size_t>(parent)] * joint);
                EXPECT_LT(glm::distance(byChild, byParent), 0.01f)
                    << design->key << " " << BoneName(bone) << " at " << time;
            }
        }
    }
}

}  // namespace
}  // namespace content
