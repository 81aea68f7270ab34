// Dressing the character model and handing out models, on small hand-made rigs: which rig and skin
// show, what the body wears, and what stays when a request names nothing known.
#include "game/presentation/character_model.h"

#include "game/economy/catalogues.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/model_factories.h"
#include "game/run/character.h"
#include "support/app_test.h"

namespace game {
namespace {

// A root with two rigs, "ann" with two skins and "bob" with one, each with its own material.
class CharacterModelTest : public AppTest {
protected:
    // The root comes from NamedLayers, so layer 10 has its name before a component is added or
    // woken below.
    CharacterModelTest() : root(NamedLayers()) {
        root.SetActive(false);  // Built whole before it wakes, as a template is.
        Node& player = root.AddChild("Character");
        player.Add<ClipPlayer>().playAutomatically = false;
        // The rigs' rest poses address this node as "Arm" and set only its x. Dressing therefore
        // turns the 1 into 5 or 7, while the 2 in y must survive.
        bone = Ref<Node>(player.AddChild("Arm", {1, 2, 3}));
        Node& group = player.AddChild("Rigs");
        // Must exist before AddRig runs, which appends to its Customs. The order of the two AddRig
        // calls makes ann index 0 and bob index 1 for Rig, Control and SkinShown.
        customization = Ref<CharacterCustomization>(root.Add<CharacterCustomization>());
        AddRig(group, "ann", 2);
        AddRig(group, "bob", 1);
        Node& mount = player.AddChild("BoardMount");
        model = Ref<CharacterModel>(root.Add<CharacterModel>());
        model->meshHelmet = Ref<MeshRenderer>(mount.Add<MeshRenderer>());
        model->raftRoot = Ref<Node>(mount.AddChild("RaftMount"));
        model->meshSuperShoes = Ref<SkinnedMeshRenderer>(player.AddChild("Shoes").Add<SkinnedMeshRenderer>());
        // Starts off, so a test that finds the shoes enabled knows that dressing switched them on.
        model->meshSuperShoes->SetEnabled(false);
        root.SetActive(true);
        Step();
    }

    // Static because it runs in the constructor's initialiser list, before the fixture's own
    // members are set.
    static Node& NamedLayers() {
        Scene::Current().NameLayer(10, "3DGUI");
        return Node::Create("Model");
    }

    // Builds a rig that starts switched off. The body's material is "ann body" and the skins' are
    // "ann0" and "ann1", so the name found on the body tells which skin, if any, dressed it.
    void AddRig(Node& group, const std::string& name, int skins) {
        Node& rig = group.AddChild(name);
        rig.SetActive(false);
        auto& control = rig.Add<CustomizeControl>();
        control.body = Ref<SkinnedMeshRenderer>(rig.AddChild("body").Add<SkinnedMeshRenderer>());
        control.body->SetSharedMaterial(std::make_shared<Material>(Shader::Lit, name + " body"));
        for (int i = 0; i < skins; ++i) {
            Node& skin = rig.AddChild("look" + std::to_string(i));
            auto& renderer = skin.Add<SkinnedMeshRenderer>();
            renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Lit, name + std::to_string(i)));
            control.Skins.emplace_back(renderer);
        }
        auto pose = std::make_shared<AnimationClipData>();
        // The second entry names a property that the pose cannot apply. It has to be passed over
        // without stopping the first entry or disturbing the node.
        pose->datas = {{name == "ann" ? 5.0f : 7.0f, "Arm", "m_LocalPosition.x"}, {9, "Arm", "m_Colour.r"}};
        control.clipdata = pose;
        customization->Customs.push_back({name, Ref<CustomizeControl>(control)});
    }

    Node& Rig(int index) {
        return customization->Customs[static_cast<std::size_t>(index)].customSets->node();
    }
    CustomizeControl& Control(int index) {
        return *customization->Customs[static_cast<std::size_t>(index)].customSets;
    }
    // Reads the skin's own flag, not that of the rig above it, so a skin can count as shown on a
    // rig that is switched off.
    bool SkinShown(int rig, int skin) {
        return Control(rig).Skins[static_cast<std::size_t>(skin)]->node().ActiveSelf();
    }

    Node& root;
    Ref<Node> bone;
    Ref<CharacterCustomization> customization;
    Ref<CharacterModel> model;
};

// The body starts with "ann body", so finding "ann1" on it shows that the chosen skin's material
// was copied over. The rig keeps one body renderer for its skins, and currentRender points to
// that.
TEST_F(CharacterModelTest, DressingShowsOneRigInOneSkinAndItsRestPose) {
    model->ChangeCharacterModel("ann", 1);
    EXPECT_TRUE(Rig(0).ActiveSelf());
    EXPECT_FALSE(Rig(1).ActiveSelf());
    EXPECT_FALSE(SkinShown(0, 0));
    EXPECT_TRUE(SkinShown(0, 1));
    EXPECT_EQ(model->currentRender, Control(0).body);
    EXPECT_EQ(Control(0).body->SharedMaterial()->name, "ann1");
    EXPECT_FLOAT_EQ(bone->LocalPosition().x, 5) << "the rig's pose, its unknown property skipped";
    EXPECT_FLOAT_EQ(bone->LocalPosition().y, 2);

    // Changing the figure has to undo the first dressing too: ann's rig goes off, and bob's pose
    // moves the bone's x from 5 to 7.
    model->ChangeCharacterModel("bob", 0);
    EXPECT_FALSE(Rig(0).ActiveSelf());
    EXPECT_TRUE(Rig(1).ActiveSelf());
    EXPECT_EQ(model->currentRender, Control(1).body);
    EXPECT_FLOAT_EQ(bone->LocalPosition().x, 7);
}

// ann has skins 0 and 1, so outfit 2 is the first index past the end. Dressing in skin 1
// beforehand gives the body a material that can be seen to survive.
TEST_F(CharacterModelTest, AnOutfitPastTheSkinsShowsTheRigBareAndKeepsTheBodysMaterial) {
    model->ChangeCharacterModel("ann", 1);
    model->ChangeCharacterModel("ann", 2);
    EXPECT_TRUE(Rig(0).ActiveSelf());
    EXPECT_FALSE(SkinShown(0, 0));
    EXPECT_FALSE(SkinShown(0, 1));
    EXPECT_EQ(Control(0).body->SharedMaterial()->name, "ann1");
}

// bob is dressed first so that there is a current body to keep. Afterwards currentRender is still
// usable but belongs to a rig that is switched off, so a set currentRender does not mean that a
// figure is visible.
TEST_F(CharacterModelTest, AnUnknownNameLeavesEveryRigOffAndTheLastBodyCurrent) {
    model->ChangeCharacterModel("bob", 0);
    model->ChangeCharacterModel("nobody", 0);
    EXPECT_FALSE(Rig(0).ActiveSelf());
    EXPECT_FALSE(Rig(1).ActiveSelf());
    EXPECT_EQ(model->currentRender, Control(1).body);
}

TEST_F(CharacterModelTest, SuperShoesShowWhenDressedDuringThemAndAreNeverHiddenByDressing) {
    model->ChangeCharacterModel("ann", 0);
    EXPECT_FALSE(model->meshSuperShoes->Enabled()) << "with no runner the shoes count as off";
    // The runner exists from here on, but its superShoes is still unset. Dressing has to cope with
    // that gap as well as with having no runner.
    auto& runner = Node::Create("Runner").Add<Character>();
    model->ChangeCharacterModel("bob", 0);
    EXPECT_FALSE(model->meshSuperShoes->Enabled()) << "a runner still being built has no shoes yet";
    SuperShoes& shoes = SuperShoes::Instance();
    // Both conditions are needed before dressing shows the shoes: the runner must hold them and
    // they must be active.
    runner.superShoes = &shoes;
    shoes.IsActive = true;
    model->ChangeCharacterModel("bob", 0);
    EXPECT_TRUE(model->meshSuperShoes->Enabled());
    // With the shoes inactive again, dressing leaves the mesh enabled. Whoever ends the power-up
    // has to hide it.
    shoes.IsActive = false;
    model->ChangeCharacterModel("ann", 0);
    EXPECT_TRUE(model->meshSuperShoes->Enabled());
}

TEST_F(CharacterModelTest, ANewBoardReplacesTheLastAndTheRaftSitsOnItsMount) {
    const Template board = [](Node& node) { node.AddChild("deck"); };
    const Ref<Node> mount = model->GetHelmetRoot();
    ASSERT_TRUE(mount);
    // Both boards have the same name and template, so only the two Refs tell them apart. Once the
    // frame has run, the replaced board's Ref tests false and the new one's still holds.
    const Ref<Node> first = model->SetNewHelmet(mount, board, "board");
    const Ref<Node> second = model->SetNewHelmet(mount, board, "board");
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Parent(), mount);
    // Layer 10 is the one the fixture named "3DGUI". The template sets no layer, so this value was
    // given to the board while it was being mounted.
    EXPECT_EQ(second->layer, 10);

    Node& raft = Node::Create("Raft");
    // A position away from the origin makes the later local zero meaningful: the raft was moved
    // onto its mount and did not keep its old place.
    raft.SetPosition({4, 5, 6});
    model->SetRaft(Ref<Node>(raft));
    EXPECT_EQ(raft.Parent(), model->raftRoot);
    EXPECT_EQ(raft.LocalPosition(), Vec3(0));
    // The raft is detached and switched off but not destroyed, which is why its reference can
    // still be read below.
    model->RemoveRaft();
    EXPECT_FALSE(raft.Parent());
    EXPECT_FALSE(raft.ActiveSelf()) << "not left standing on the track";
    EXPECT_FALSE(model->currentRaft);
}

// The fixture's player does not play by itself, so a clip playing here could only have come from
// StartTryAnimation.
TEST_F(CharacterModelTest, TrialAnimationsWaitForATrial) {
    model->ChangeCharacterModel("ann", 0);
    model->StartTryAnimation();
    EXPECT_FALSE(model->GetAnimation()->IsPlaying());
}

// The sample factory keeps one figure a name and dresses it anew on every request.
TEST_F(CharacterModelTest, SamplesAreKeptByNameAndRedressed) {
    auto& factory = Node::Create("Factory").Add<CharacterModelSampleFactory>();
    // Counts runs of the prefab, which is how the test tells a kept figure from a newly built one.
    int built = 0;
    factory.characterModelSamplePrefab = [&built](Node& node) {
        ++built;
        auto& sample = node.Add<CharacterModelSample>();
        Node& rig = node.AddChild("ann");
        auto& control = rig.Add<CustomizeControl>();
        for (int i = 0; i < 2; ++i)
            control.Skins.emplace_back(rig.AddChild("look").Add<SkinnedMeshRenderer>());
        sample.Customs.push_back({"ann", Ref<CustomizeControl>(control)});
    };
    const Ref<Node> first = factory.GetCharacterModelSample("ann", 0);
    // The same name with another skin gives back the same node: built stays at 1 while the visible
    // skin changes from 0 to 1.
    const Ref<Node> again = factory.GetCharacterModelSample("ann", 1);
    EXPECT_EQ(first, again);
    EXPECT_EQ(built, 1);
    const auto& skins = again->Get<CharacterModelSample>()->Customs[0].customSets->Skins;
    EXPECT_FALSE(skins[0]->node().ActiveSelf());
    EXPECT_TRUE(skins[1]->node().ActiveSelf());
    EXPECT_NE(&factory.BuildCharacterModelSample("ann", 0)->node(), &*first) << "built anew, not kept";
    EXPECT_EQ(built, 2);
}

class BoardFactory : public AppTest {
protected:
    BoardFactory() {
        LoadCatalogues();
        Node& node = Node::Create("Boards");
        // Set-up runs when the node is switched on. Keeping it off here lets a test change
        // HelmetSelector first; each test must then activate the node itself.
        node.SetActive(false);
        factory = Ref<HelmetModelPreviewFactory>(node.Add<HelmetModelPreviewFactory>());
        const Template menu = [](Node& board) { board.AddChild("menu"); };
        factory->HelmetSelector = {{Helmets::HelmType::normal, menu}, {Helmets::HelmType::star, menu}};
        // Only "normal" has an entry, and it has a menu template but no carousel one. The star
        // board can be selected by type yet has no entry here, which the tests below rely on.
        factory->helmets = {
            {.name = "normal", .eulerAngles = {0, 90, 0}, .menuYPos = 2, .helmetPrefab = menu}};
    }

    Ref<HelmetModelPreviewFactory> factory;
};

TEST_F(BoardFactory, SelectionsAndCarouselModelsFallBackAsTheyShould) {
    factory->node().SetActive(true);
    // The selector holds two boards, so the valid indices are 0 and 1. Both -1 and 2 must give
    // null and not be clamped to a neighbour.
    EXPECT_EQ(factory->GetHelmetSelection(-1), nullptr);
    EXPECT_EQ(factory->GetHelmetSelection(2), nullptr);
    EXPECT_EQ(factory->GetHelmetSelection(1)->helmType, Helmets::HelmType::star);
    EXPECT_EQ(factory->GetHelmetSelection(Helmets::HelmType::miami), nullptr);

    const Ref<Node> scroll = factory->GetHelmetModelForScroll("normal", Helmets::HelmType::normal);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->name, "Helmet: normal");
    ASSERT_EQ(scroll->ChildCount(), 1) << "no carousel template: the menu one";
    EXPECT_FLOAT_EQ(scroll->Child(0).LocalPosition().y, 2);
    EXPECT_FALSE(factory->GetHelmetModelForScroll("bouncer", Helmets::HelmType::bouncer));
    const Vec3 fallback = EulerAngles(factory->GetHelmetDefaultRotation("bouncer"));
    // One rotation can be written as several sets of angles, so 194, 110.5, 180 may not read back
    // as those numbers. Sending the expected angles through the same conversion makes the two
    // comparable.
    const Vec3 expected = EulerAngles(Euler(194, 110.5f, 180));
    EXPECT_NEAR(glm::distance(fallback, expected), 0, 0.01f);
}

TEST_F(BoardFactory, ARepeatedBoardTypeStopsTheSetUp) {
    // normal is already the first entry, so this one repeats it. miami comes after it, and its
    // absence from the map shows that set-up ends at the repeat and does not merely skip it.
    factory->HelmetSelector.push_back({Helmets::HelmType::normal, {}});
    factory->HelmetSelector.push_back({Helmets::HelmType::miami, {}});
    factory->node().SetActive(true);
    EXPECT_TRUE(Logged("There are more helmets assigned to the helmet selection"));
    EXPECT_FALSE(factory->helmetThatMatchHelmType.contains(Helmets::HelmType::miami));
}

TEST_F(BoardFactory, AMenuBoardWithoutAMountIsCalledHelmetAndAnUnknownModelIsLogged) {
    factory->node().SetActive(true);
    Node& figure = Node::Create("Figure");
    auto& model = figure.Add<CharacterModel>();
    Node& player = figure.AddChild("Character");
    auto& animation = player.Add<ClipPlayer>();
    // The figure is handed over only as its ClipPlayer, yet the new board ends up on the
    // CharacterModel of the parent node.
    factory->ChangeHelmet(Helmets::HelmType::normal, {}, Ref<ClipPlayer>(animation), false);
    ASSERT_TRUE(model.currentHelmet);
    EXPECT_EQ(model.currentHelmet->name, "helmet");
    factory->ChangeHelmet(Helmets::HelmType::star, {}, Ref<ClipPlayer>(animation), false);
    EXPECT_TRUE(Logged("could not find sample character model for 'star'."));
}

}  // namespace
}  // namespace game
