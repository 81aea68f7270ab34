// The character model, its light menu sample and the guard: one shared skeleton, a rig per
// character and a skin per look, with the power-up meshes of the run switched off.
#include <fmt/format.h>

#include <functional>

#include "content/clips/runner_clips.h"
#include "content/models/models.h"
#include "content/models/powerup_pickups.h"
#include "content/models/runner_designs.h"
#include "content/models/runner_props.h"
#include "content/scenes/station.h"
#include "engine/particles/particle_system.h"
#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "game/presentation/ground_shadow.h"
#include "game/presentation/model_factories.h"
#include "game/presentation/pogo_stick_prop.h"

namespace content {
namespace {

// Fills its renderer's mesh from the resources when it is first shown, so that a look nobody wears
// is never built.
class MeshOnDemand : public Component {
public:
    using Make = std::function<std::shared_ptr<Mesh>()>;

    explicit MeshOnDemand(Make make) : make_(std::move(make)) {}

protected:
    // A mesh that is already there is kept, so showing the node again makes nothing new. A null
    // result leaves the renderer empty, and the next enabling asks again.
    void OnEnable() override {
        const Ref<MeshRenderer> renderer = node().Get<MeshRenderer>();
        if (renderer && !renderer->mesh) renderer->mesh = make_();
    }

private:
    Make make_;
};

// These three paths are the keys of the meshes in the resources. MakeFigureAhead and the public
// mesh functions have to use the same one for the same mesh, or what was made ahead would not be
// found later.
std::string BodyPath(std::string_view key) {
    return fmt::format("Meshes/Characters/{}/body", key);
}

std::string ClosedEyesPath(std::string_view key) {
    return fmt::format("Meshes/Characters/{}/closedEyes", key);
}

std::string LookPath(std::string_view key, int look) {
    return fmt::format("Meshes/Characters/{}/look{}", key, look);
}

// One material per character and look. The body, the closed eyes and look 0 all ask for look 0 and
// so share a single material.
std::shared_ptr<Material> LookMaterial(std::string_view key, int look) {
    const std::string path = fmt::format("Materials/Characters/{}/look{}", key, look);
    return Resources::Instance().Cached<Material>(path, [path] { return Material(Shader::Lit, path); });
}

std::shared_ptr<Material> SharedMaterial(std::string_view path, Shader shader) {
    return Resources::Instance().Cached<Material>(path, [path = std::string(path), shader] {
        Material material(shader, path);
        // Unlit is the blob shadow's case here: it blends over the ground, writes no depth so that
        // it cannot hide what is drawn after it, and sits ten places before the transparent queue.
        if (shader == Shader::Unlit) {
            material.blend = Blend::Alpha;
            material.depthWrite = false;
            material.renderQueue = render_queue::Transparent - 10;
        }
        return material;
    });
}

// The track's pogo pickup at the rider's size: in the pogo's clips the soles are at the playing node,
// a little ahead of it, and the hands 5.3 over it and 2.3 ahead.
constexpr float kPogoPegs = 1.4f;    // From the pickup's middle down to its pegs.
constexpr float kPogoScale = 0.92f;  // The pickup's 6.2 from pegs to bar, made 5.7.
// Pegs to hands is 5.3 up and 2.3 - 0.2 = 2.1 ahead, so the lean is atan(2.1 / 5.3), about 21.6,
// and the span about 5.7. If the clips move the hands, lean, scale and kPogoPegsAt must be worked
// out again together.
constexpr float kPogoLean = 21.6f;   // Degrees forward from upright, to the hands.
constexpr Vec3 kPogoPegsAt{0, -0.05f, 0.2f};

// The body is -1 and the looks count from 0, so -2 collides with neither.
constexpr int kClosedEyes = -2;  // in place of a look: the lids of the body's face

// Any negative look runs the design's body, which draws into two builders of the figure: the kit
// and the lids. Only one of them is kept, so the closed eyes come from the same code as the face
// they cover. From 0 up, look is an outfit and must be below design.looks; the callers check that.
std::shared_ptr<Mesh> BuildMesh(const RunnerDesign& design, int look) {
    Figure figure(design.proportions);
    if (look < 0)
        design.body(figure);
    else
        design.outfit(figure, look);
    MeshBuilder& kit = look == kClosedEyes ? figure.lids : figure.kit;
    kit.GroundShade(0, 5, 0.7f);
    return kit.Build();
}

// The shoulders and head where this character has them; clips leave these alone.
std::shared_ptr<const AnimationClipData> RestPose(const Proportions& proportions) {
    // The shared skeleton is built in the default proportions, and this pose moves three bones to
    // where the character has them. It must be made from the same proportions as the skin's bind
    // poses, or the mesh would be pulled out of shape at the shoulders and head. Only x and y are
    // written, since Proportions changes nothing else.
    auto pose = std::make_shared<AnimationClipData>();
    for (const Bone bone : {Bone::UpperArmL, Bone::UpperArmR, Bone::Head}) {
        const Vec3 rest = RestPosition(bone, proportions);
        const std::string path(BonePath(bone));
        pose->datas.push_back({rest.x, path, "m_LocalPosition.x"});
        pose->datas.push_back({rest.y, path, "m_LocalPosition.y"});
    }
    return pose;
}

// The renderer goes on before MeshOnDemand, which looks for it on its own node when enabled. It
// starts without a mesh. The bones must be in Bone order, as BuildSkeleton returns them, to match
// the bind poses one for one.
SkinnedMeshRenderer& AddSkin(Node& node, const std::vector<Ref<Node>>& bones, const Proportions& proportions,
                             MeshOnDemand::Make make, std::shared_ptr<Material> material) {
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.bones = bones;
    renderer.bindPoses = BindPoses(proportions);
    renderer.SetSharedMaterial(std::move(material));
    node.Add<MeshOnDemand>(std::move(make));
    return renderer;
}

CharacterCustomization::CustomControl AddRig(Node& group, const RunnerDesign& design,
                                             const std::vector<Ref<Node>>& bones) {
    Node& rig = group.AddChild(std::string(design.key));
    // Switched off before anything is added below, so that building the template does not show a
    // rig and have its meshes made. Whoever dresses the character switches one rig on.
    rig.SetActive(false);
    auto& control = rig.Add<CustomizeControl>();
    control.clipdata = RestPose(design.proportions);
    SkinnedMeshRenderer& body = AddSkin(
        rig.AddChild("body"), bones, design.proportions, [key = design.key] { return RunnerBodyMesh(key); },
        LookMaterial(design.key, 0));
    control.body = Ref<SkinnedMeshRenderer>(body);
    AddMenuIdles(body.node());
    // The closed eyes, hidden until a blink; they take the skin's material with the body.
    SkinnedMeshRenderer& lids = AddSkin(
        body.node().AddChild("closedEyes"), bones, design.proportions,
        [key = design.key] { return RunnerClosedEyesMesh(key); }, LookMaterial(design.key, 0));
    // Only the renderer is off, not its node. MeshOnDemand therefore still runs when the body is
    // shown, and the lids are ready before the first blink.
    lids.SetEnabled(false);
    // AddMenuIdles above has to come first: the eye animation is looked up on the body's node and
    // used at once.
    body.node().Get<AvatarEyeAnimation>()->closedEyes = Ref<MeshRenderer>(lids);
    // Added in rising order, so that the index in Skins is the look's number. Each look starts
    // hidden and its mesh is left unmade until it is worn.
    for (int look = 0; look < design.looks; ++look) {
        Node& skin = rig.AddChild(fmt::format("look{}", look));
        skin.SetActive(false);
        control.Skins.emplace_back(AddSkin(
            skin, bones, design.proportions, [key = design.key, look] { return RunnerLookMesh(key, look); },
            LookMaterial(design.key, look)));
    }
    return {std::string(design.key), Ref<CustomizeControl>(control)};
}

MeshRenderer& AddMesh(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<Material> PropMaterial() {
    return SharedMaterial("Materials/Characters/props", Shader::Lit);
}

// This function hides the enum of the same name, which is why the code below writes content::Bone.
// The list must be in Bone order.
Node& Bone(const std::vector<Ref<Node>>& bones, content::Bone bone) {
    return *bones[static_cast<std::size_t>(bone)];
}

// The shadow hangs from the root, beside the Character node and not under it, so the clips that
// move the figure leave it alone. The renderer is handed out through `into` for the model that
// needs to reach it.
void BuildBlobShadow(Node& root, Ref<MeshRenderer>& into) {
    Node& shadow = root.AddChild("BlobShadow");
    const auto mesh = Resources::Instance().Cached<Mesh>("Meshes/Characters/blobShadow",
                                                         [] { return Figure::BlobShadow(); });
    into = Ref<MeshRenderer>(
        AddMesh(shadow, mesh, SharedMaterial("Materials/Characters/blobShadow", Shader::Unlit)));
    shadow.Add<GroundShadow>();
}

// The run's extras on the full model, all off until a power-up shows them.
void BuildPowerups(CharacterModel& model, Node& player, const std::vector<Ref<Node>>& bones) {
    Resources& resources = Resources::Instance();
    Node& mount = Bone(bones, content::Bone::BoardMount);
    model.meshHelmet = Ref<MeshRenderer>(AddMesh(
        mount, resources.Cached<Mesh>("Meshes/Characters/boardMount", BoardMountMesh), PropMaterial()));
    // Only the renderer is switched off. The node is a bone with RaftMount below it, so turning
    // the node off would take the raft's place away too.
    model.meshHelmet->SetEnabled(false);
    model.raftRoot = Ref<Node>(Bone(bones, content::Bone::RaftMount));

    Node& shoes = player.AddChild("SuperShoes");
    auto& shoeRenderer = shoes.Add<SkinnedMeshRenderer>();
    shoeRenderer.bones = bones;
    // Proportions move only the arms and the head. The feet rest in the same spot for every
    // character, so the default bind poses serve them all.
    shoeRenderer.bindPoses = BindPoses({});
    shoeRenderer.mesh = resources.Cached<Mesh>("Meshes/Characters/superShoes", SuperShoesMesh);
    shoeRenderer.SetSharedMaterial(PropMaterial());
    shoeRenderer.SetEnabled(false);
    model.meshSuperShoes = Ref<SkinnedMeshRenderer>(shoeRenderer);

    Node& hand = Bone(bones, content::Bone::HandR);
    model.meshCoinMagnet = Ref<MeshRenderer>(
        AddMesh(hand.AddChild("CoinMagnet"),
                resources.Cached<Mesh>("Meshes/Characters/magnet", [] { return CoinMagnetMesh(false); }),
                PropMaterial()));
    // The same function makes both magnets, and the flag changes the result, so each variant needs
    // a path of its own in the resources.
    model.meshMineCoinMagnet = Ref<MeshRenderer>(
        AddMesh(hand.AddChild("MineCoinMagnet"),
                resources.Cached<Mesh>("Meshes/Characters/mineMagnet", [] { return CoinMagnetMesh(true); }),
                PropMaterial()));
    model.meshCoinMagnet->SetEnabled(false);
    model.meshMineCoinMagnet->SetEnabled(false);

    Node& chest = Bone(bones, content::Bone::Chest);
    Node& jetpack = chest.AddChild("Jetpack");
    model.animFlypack = Ref<ClipPlayer>(jetpack.Add<ClipPlayer>());
    auto& pack = AddMesh(jetpack.AddChild("JetpackBody"),
                         resources.Cached<Mesh>("Meshes/Characters/jetpack", JetpackMesh), PropMaterial());
    pack.SetEnabled(false);
    model.meshFlypack.emplace_back(pack);
    // An empty node that only marks a place behind and below the chest bone; the model keeps a
    // reference to it.
    Node& cloud = jetpack.AddChild("JetpackCloud", {0, -1.6f, -1.3f});
    model.flypackCloudPosition = Ref<Node>(cloud);

    // The pogo stick stands on the playing node, where the pogo's clips keep the soles: pegs under
    // them, leaning forward to its bar in the hands.
    Node& pogo = player.AddChild("PogoStick", kPogoPegsAt);
    pogo.SetLocalEulerAngles({kPogoLean, 0, 0});
    // Lifts the mesh's middle by 1.4 * 0.92 = 1.288, which brings its pegs down onto the PogoStick
    // node. The lean set on that node then turns the stick about its pegs, and they stay under the
    // soles.
    Node& body = pogo.AddChild("PogoBody", {0, kPogoPegs * kPogoScale, 0});
    body.SetLocalScale(kPogoScale);
    auto& stick = AddMesh(body, resources.Cached<Mesh>("Meshes/Characters/pogo", models::PogoPickupMesh),
                          PropMaterial());
    stick.SetEnabled(false);
    pogo.Add<PogoStickProp>().stick = Ref<MeshRenderer>(stick);

    // The menu idles' props, each with the clip it plays beside its idle.
    const auto prop = [&](const char* name, const char* path, std::shared_ptr<Mesh> (*make)(),
                          std::string_view clip, Ref<ClipPlayer>& into) {
        Node& node = hand.AddChild(name, {0, -0.6f, 0.5f});
        AddMesh(node, resources.Cached<Mesh>(path, make), PropMaterial());
        // The prop's own clip player; inside this lambda the name hides the outer Character node.
        auto& player = node.Add<ClipPlayer>();
        player.playAutomatically = false;
        player.AddClip(StationClip(clip));
        into = Ref<ClipPlayer>(player);
        // Here the whole node is off, unlike the power-ups above, where only the renderer is.
        // Showing a prop takes both switching its node on and playing its clip, since the player
        // does not start by itself.
        node.SetActive(false);
    };
    prop("PlayBall", "Meshes/Characters/ball", BallMesh, "UT_B_01_00_idle_q", model.PlayBall);
    prop("Flower", "Meshes/Characters/flower", FlowerMesh, "UT_B_03_00_idle2_hua", model.Flower);
    prop("Heart", "Meshes/Characters/heart", HeartMesh, "UT_B_03_00_idle_heart", model.Heart);
}

// The root carries the components; under it stand Character, BlobShadow and MineCar. Character
// plays the clips, so the bones must be its direct descendants for the bone paths to resolve. The
// skeleton comes first because the rigs and the power-ups are all bound to its nodes.
void BuildCharacterModel(Node& root) {
    Node& player = root.AddChild("Character");
    auto& animation = player.Add<ClipPlayer>();
    animation.playAutomatically = false;
    const std::vector<Ref<Node>> bones = BuildSkeleton(player);
    AddModelClips(animation);
    Node& group = player.AddChild("Rigs");
    auto& customization = root.Add<CharacterCustomization>();
    // All rigs hang on the one skeleton, whose shoulders and head can fit only one character's
    // proportions at a time. That is why each has its own rest pose in clipdata.
    for (const RunnerDesign& design : RunnerDesigns())
        customization.Customs.push_back(AddRig(group, design, bones));

    auto& model = root.Add<CharacterModel>();
    model.characterAnimation = Ref<ClipPlayer>(animation);
    model.spineTransform = Ref<Node>(Bone(bones, content::Bone::Spine));
    model.shoulderTransform = Ref<Node>(Bone(bones, content::Bone::Chest));
    model.headJoint = Ref<Node>(Bone(bones, content::Bone::Head));
    model.rightHand = Ref<Node>(Bone(bones, content::Bone::HandR));
    model.leftFoot = Ref<Node>(Bone(bones, content::Bone::FootL));
    model.rightFoot = Ref<Node>(Bone(bones, content::Bone::FootR));
    model.footJoint = Ref<Node>(Bone(bones, content::Bone::BoardMount));
    BuildPowerups(model, player, bones);
    BuildBlobShadow(root, model.meshBlobShadow);

    Node& car = root.AddChild("MineCar");
    car.InstantiateChild(MineCarTemplate(), "Cart");
    Node& burst = car.AddChild("LandingBurst", {0, 0.5f, 0});
    auto& particles = burst.Add<ParticleSystem>();
    // Without this, showing the car would set the burst off; it has to wait for a landing.
    particles.playOnAwake = false;
    particles.coneAngle = 80;
    particles.speed = 10;
    particles.lifetime = 0.5f;
    particles.size = 1.2f;
    particles.color = Color::Hex(0xFFB347);
    // The zero alpha lets each particle fade out by the end of its half second instead of
    // vanishing at once.
    particles.endColor = Color::Hex(0x8A5A33, 0);
    model.mineCar = Ref<Node>(car);
    model.mineCarLandingParticle = Ref<ParticleSystem>(particles);
    car.SetActive(false);
}

// The same skeleton and rigs as the full model, but without the run's clips, the power-ups and the
// mine car. Its clip player is created empty.
void BuildSample(Node& root) {
    Node& player = root.AddChild("Character");
    player.Add<ClipPlayer>().playAutomatically = false;
    const std::vector<Ref<Node>> bones = BuildSkeleton(player);
    Node& group = player.AddChild("Rigs");
    auto& sample = root.Add<CharacterModelSample>();
    for (const RunnerDesign& design : RunnerDesigns()) sample.Customs.push_back(AddRig(group, design, bones));
    sample._boneHead = Ref<Node>(Bone(bones, content::Bone::Head));
    sample._boneRightHand = Ref<Node>(Bone(bones, content::Bone::HandR));
    sample._boneHelmet = Ref<Node>(Bone(bones, content::Bone::BoardMount));
    // The sample keeps no reference to its shadow; this local only receives what BuildBlobShadow
    // hands out.
    Ref<MeshRenderer> shadow;
    BuildBlobShadow(root, shadow);
}

void BuildGuard(Node& root) {
    Node& player = root.AddChild("Character");
    player.Add<ClipPlayer>().playAutomatically = false;
    const std::vector<Ref<Node>> bones = BuildSkeleton(player);
    Node& group = player.AddChild("Rigs");
    const CharacterCustomization::CustomControl rig = AddRig(group, GuardDesign(), bones);
    // AddRig leaves everything hidden. The guard has one rig and nobody chooses it, so it is
    // switched on and put into look 0 right here.
    rig.customSets->node().SetActive(true);
    rig.customSets->ChangeSkin(0);
    Ref<MeshRenderer> shadow;
    BuildBlobShadow(root, shadow);
}

}  // namespace

// An unknown key gives null and stores nothing. The check comes before the lookup in the resources
// because the maker uses the design it finds without asking again. The maker also owns a copy of
// the name, since the view passed in may not live as long. The guard's rig calls this too, so
// FindRunnerDesign has to know its key.
std::shared_ptr<Mesh> RunnerBodyMesh(std::string_view key) {
    if (!FindRunnerDesign(key)) return nullptr;
    const std::string name(key);
    return Resources::Instance().Cached<Mesh>(BodyPath(key),
                                              [name] { return BuildMesh(*FindRunnerDesign(name), -1); });
}

// With three looks, 0 to 2 are accepted, while -1 and 3 give null. The lower bound matters twice
// over: a negative look would make BuildMesh return the body or the lids under an outfit's path.
std::shared_ptr<Mesh> RunnerLookMesh(std::string_view key, int look) {
    const RunnerDesign* design = FindRunnerDesign(key);
    if (!design || look < 0 || look >= design->looks) return nullptr;
    const std::string name(key);
    return Resources::Instance().Cached<Mesh>(
        LookPath(key, look), [name, look] { return BuildMesh(*FindRunnerDesign(name), look); });
}

namespace {

// Body and closed eyes go together because both are needed as soon as a rig is shown. Each maker
// owns the name and finds the design again, so it needs nothing from this call to stay alive.
void MakeFigureAhead(const RunnerDesign& design, int look) {
    Resources& resources = Resources::Instance();
    const std::string name(design.key);
    resources.MakeAhead<Mesh>(BodyPath(name), [name] { return BuildMesh(*FindRunnerDesign(name), -1); });
    resources.MakeAhead<Mesh>(ClosedEyesPath(name),
                              [name] { return BuildMesh(*FindRunnerDesign(name), kClosedEyes); });
    // An outfit out of range is passed over; the body and the eyes are still made.
    if (look >= 0 && look < design.looks) {
        resources.MakeAhead<Mesh>(LookPath(name, look),
                                  [name, look] { return BuildMesh(*FindRunnerDesign(name), look); });
    }
}

}  // namespace

// An unknown key does nothing. The inner call picks the overload above, which takes the design
// itself.
void MakeFigureAhead(std::string_view key, int look) {
    if (const RunnerDesign* design = FindRunnerDesign(key)) MakeFigureAhead(*design, look);
}

// The other figures are made as they are first dressed.
void MakeFiguresAhead() {
    const game::PlayerInfo& profile = game::PlayerInfo::Instance();
    const auto* row =
        game::Characters::Find(static_cast<game::Characters::CharacterType>(profile.currentCharacter()));
    // A saved character without a row, or a row without a design, is skipped, and the guard below
    // is still made. His look 0 is the one BuildGuard puts on.
    if (const RunnerDesign* design = row ? FindRunnerDesign(row->modelName) : nullptr)
        MakeFigureAhead(*design, profile.currentThemeIndex());
    MakeFigureAhead(GuardDesign(), 0);
}

// Guards against unknown keys as RunnerBodyMesh does, and uses the path under which
// MakeFigureAhead stores the lids.
std::shared_ptr<Mesh> RunnerClosedEyesMesh(std::string_view key) {
    if (!FindRunnerDesign(key)) return nullptr;
    const std::string name(key);
    return Resources::Instance().Cached<Mesh>(
        ClosedEyesPath(key), [name] { return BuildMesh(*FindRunnerDesign(name), kClosedEyes); });
}

// Returns the building function itself; no node exists until the template is run on a root.
Template CharacterModelTemplate() {
    return BuildCharacterModel;
}

Template CharacterSampleTemplate() {
    return BuildSample;
}

Template GuardTemplate() {
    return BuildGuard;
}

}  // namespace content
