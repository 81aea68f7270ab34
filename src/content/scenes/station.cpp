// The station's figures: their clips, the menu idles every character carries, and the scripts of
// the runner, the guard and the people waiting on the platform.
#include "content/scenes/station.h"

#include <fmt/format.h>

#include "content/cities/track_pieces.h"
#include "content/models/character_bones.h"
#include "content/models/models.h"
#include "content/sounds/sound_table.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/station_steps.h"
#include "game/presentation/top_menu_animations.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/run_services.h"

namespace content {
namespace {

namespace bp = bone_path;

// The lanes come out of the tunnel at the far end of the station.
constexpr float kStationTrackFrom = -200;

// Seconds.
constexpr float kWalkCycle = 0.8f;
constexpr float kBreath = 2.4f;

// A clip whose keys are the same bones turned at every time; `keys` lists (time, bone, degrees).
struct Key {
    float time;
    std::string_view bone;
    Vec3 degrees;
};

ClipHandle Keyed(std::string name, WrapMode wrap, std::initializer_list<Key> keys, float length) {
    auto clip = MakeClip(std::move(name), wrap);
    for (const Key& key : keys) clip->Rotation(key.bone, key.time, key.degrees);
    clip->SetLength(length);
    return clip;
}

ClipHandle Walk() {
    auto clip = MakeClip("station_walk", WrapMode::Loop);
    const float h = kWalkCycle / 2;
    for (const float t : {0.0f, h, kWalkCycle}) {
        const float s = t == h ? -1.0f : 1.0f;
        clip->Rotation(bp::UpperLegL, t, {-28 * s, 0, 0}).Rotation(bp::UpperLegR, t, {28 * s, 0, 0});
        clip->Rotation(bp::LowerLegL, t, {s > 0 ? 10.0f : 30.0f, 0, 0})
            .Rotation(bp::LowerLegR, t, {s > 0 ? 30.0f : 10.0f, 0, 0});
        clip->Rotation(bp::UpperArmL, t, {26 * s, 0, 6}).Rotation(bp::UpperArmR, t, {-26 * s, 0, -6});
        clip->Rotation(bp::LowerArmL, t, {-20, 0, 0}).Rotation(bp::LowerArmR, t, {-20, 0, 0});
        clip->Rotation(bp::Spine, t, {6, 4 * s, 0});
    }
    // The bob: the hips are lowest as the feet pass each other.
    for (const float t : {0.0f, h / 2, h, h * 1.5f, kWalkCycle})
        clip->Position(bp::Hips, t,
                       RestJoint(Bone::Hips) + Vec3(0, (t == h / 2 || t == h * 1.5f) ? -0.35f : 0.0f, 0));
    return clip;
}

ClipHandle Breath() {
    return Keyed("Breath", WrapMode::Loop,
                 {{0, bp::Chest, {0, 0, 0}},
                  {kBreath / 2, bp::Chest, {-4, 0, 0}},
                  {kBreath, bp::Chest, {0, 0, 0}},
                  {0, bp::Head, {0, 0, 0}},
                  {kBreath / 2, bp::Head, {3, 0, 0}},
                  {kBreath, bp::Head, {0, 0, 0}},
                  {0, bp::UpperArmL, {0, 0, 6}},
                  {kBreath / 2, bp::UpperArmL, {0, 0, 9}},
                  {kBreath, bp::UpperArmL, {0, 0, 6}},
                  {0, bp::UpperArmR, {0, 0, -6}},
                  {kBreath / 2, bp::UpperArmR, {0, 0, -9}},
                  {kBreath, bp::UpperArmR, {0, 0, -6}}},
                 kBreath);
}

// The right arm raised and waved, the head tilted toward the camera.
ClipHandle Wave(std::string name, float length) {
    auto clip = MakeClip(std::move(name), WrapMode::Once);
    const float steps = 6;
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const float t = length * static_cast<float>(i) / steps;
        const bool edge = i == 0 || i == static_cast<int>(steps);
        const float swing = (i % 2 ? 18.0f : -18.0f);
        clip->Rotation(bp::UpperArmR, t, edge ? Vec3(0, 0, -6) : Vec3(0, 0, -150));
        clip->Rotation(bp::LowerArmR, t, edge ? Vec3(0, 0, 0) : Vec3(0, 0, swing - 10));
        clip->Rotation(bp::Head, t, edge ? Vec3(0, 0, 0) : Vec3(0, 0, -8));
        clip->Rotation(bp::Spine, t, edge ? Vec3(0, 0, 0) : Vec3(0, 0, 4));
    }
    return clip;
}

ClipHandle Look() {
    return Keyed("menu_look", WrapMode::Once,
                 {{0, bp::Head, {0, 0, 0}},
                  {0.5f, bp::Head, {0, -45, 0}},
                  {1.3f, bp::Head, {0, -45, 0}},
                  {1.8f, bp::Head, {0, 40, 0}},
                  {2.6f, bp::Head, {0, 40, 0}},
                  {3.0f, bp::Head, {0, 0, 0}},
                  {0, bp::Spine, {0, 0, 0}},
                  {1.5f, bp::Spine, {0, -12, 0}},
                  {3.0f, bp::Spine, {0, 0, 0}},
                  {0, bp::UpperArmL, {0, 0, 6}},
                  {1.0f, bp::UpperArmL, {-30, 0, 20}},
                  {2.0f, bp::UpperArmL, {-30, 0, 20}},
                  {3.0f, bp::UpperArmL, {0, 0, 6}},
                  {0, bp::LowerArmL, {0, 0, 0}},
                  {1.0f, bp::LowerArmL, {-90, 0, 0}},
                  {2.0f, bp::LowerArmL, {-90, 0, 0}},
                  {3.0f, bp::LowerArmL, {0, 0, 0}}},
                 3);
}

ClipHandle Cheer() {
    auto clip = MakeClip("menu_cheer", WrapMode::Once);
    for (const float t : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f, 1.6f}) {
        const bool up = t > 0 && t < 1.6f;
        const bool high = up && static_cast<int>(t * 10) % 6 == 3;
        clip->Rotation(bp::UpperArmL, t, up ? Vec3(0, 0, high ? 165.0f : 140.0f) : Vec3(0, 0, 6));
        clip->Rotation(bp::UpperArmR, t, up ? Vec3(0, 0, high ? -165.0f : -140.0f) : Vec3(0, 0, -6));
        clip->Position(bp::Hips, t, RestJoint(Bone::Hips) + Vec3(0, high ? 1.2f : 0.0f, 0));
    }
    return clip;
}

// The idles that bring out a prop in the right hand; the prop plays the clip of the same name with
// its own ending, and is put away when the idle ends.
constexpr float kPropIdle = 3;

// The heart held before the chest, beating.
ClipHandle HoldHeart() {
    return Keyed("UT_B_03_00_idle", WrapMode::Once,
                 {{0, bp::UpperArmR, {0, 0, -6}},
                  {0.4f, bp::UpperArmR, {-55, 0, 8}},
                  {2.6f, bp::UpperArmR, {-55, 0, 8}},
                  {kPropIdle, bp::UpperArmR, {0, 0, -6}},
                  {0, bp::LowerArmR, {0, 0, 0}},
                  {0.4f, bp::LowerArmR, {-75, 0, 0}},
                  {2.6f, bp::LowerArmR, {-75, 0, 0}},
                  {kPropIdle, bp::LowerArmR, {0, 0, 0}},
                  {0, bp::Head, {0, 0, 0}},
                  {0.6f, bp::Head, {6, 0, 10}},
                  {2.4f, bp::Head, {6, 0, 10}},
                  {kPropIdle, bp::Head, {0, 0, 0}}},
                 kPropIdle);
}

ClipHandle HeartBeat() {
    auto clip = MakeClip("UT_B_03_00_idle_heart", WrapMode::Once);
    for (int beat = 0; beat < 6; ++beat) {
        const float t = 0.5f + static_cast<float>(beat) * 0.35f;
        clip->Scale("", t, Vec3(1)).Scale("", t + 0.12f, Vec3(1.35f)).Scale("", t + 0.3f, Vec3(1));
    }
    clip->SetLength(kPropIdle);
    return clip;
}

// A ball bounced beside the right foot: the hand pats down as the ball leaves it.
ClipHandle BounceBall() {
    auto clip = MakeClip("UT_B_01_00_idle", WrapMode::Once);
    clip->Rotation(bp::UpperArmR, 0, {0, 0, -6}).Rotation(bp::UpperArmR, 0.3f, {-25, 0, -14});
    clip->Rotation(bp::UpperArmR, 2.7f, {-25, 0, -14}).Rotation(bp::UpperArmR, kPropIdle, {0, 0, -6});
    clip->Rotation(bp::LowerArmR, 0, {0, 0, 0});
    for (int bounce = 0; bounce < 4; ++bounce) {
        const float t = 0.4f + static_cast<float>(bounce) * 0.6f;
        clip->Rotation(bp::LowerArmR, t, {-45, 0, 0}).Rotation(bp::LowerArmR, t + 0.2f, {-25, 0, 0});
    }
    clip->Rotation(bp::LowerArmR, kPropIdle, {0, 0, 0});
    clip->Rotation(bp::Head, 0, {0, 0, 0}).Rotation(bp::Head, 0.4f, {18, 0, 0});
    clip->Rotation(bp::Head, 2.6f, {18, 0, 0}).Rotation(bp::Head, kPropIdle, {0, 0, 0});
    clip->SetLength(kPropIdle);
    return clip;
}

ClipHandle BallBounces() {
    auto clip = MakeClip("UT_B_01_00_idle_q", WrapMode::Once);
    const Vec3 inHand{0, -1.0f, 0.3f}, onTheGround{0, -2.9f, 0.3f};
    clip->Position("", 0, inHand);
    for (int bounce = 0; bounce < 4; ++bounce) {
        const float t = 0.4f + static_cast<float>(bounce) * 0.6f;
        clip->Position("", t + 0.3f, onTheGround).Position("", t + 0.6f, inHand);
    }
    clip->Position("", kPropIdle, inHand);
    clip->SetLength(kPropIdle);
    return clip;
}

// A flower brought up to the nose and smelled.
ClipHandle SmellFlower() {
    return Keyed("UT_B_03_00_idle2", WrapMode::Once,
                 {{0, bp::UpperArmR, {0, 0, -6}},
                  {0.5f, bp::UpperArmR, {-60, 0, 12}},
                  {2.5f, bp::UpperArmR, {-60, 0, 12}},
                  {kPropIdle, bp::UpperArmR, {0, 0, -6}},
                  {0, bp::LowerArmR, {0, 0, 0}},
                  {0.5f, bp::LowerArmR, {-105, 0, 0}},
                  {2.5f, bp::LowerArmR, {-105, 0, 0}},
                  {kPropIdle, bp::LowerArmR, {0, 0, 0}},
                  {0, bp::Head, {0, 0, 0}},
                  {0.7f, bp::Head, {12, 0, -6}},
                  {1.6f, bp::Head, {-8, 0, -6}},
                  {2.3f, bp::Head, {12, 0, -6}},
                  {kPropIdle, bp::Head, {0, 0, 0}},
                  {0, bp::Chest, {0, 0, 0}},
                  {1.6f, bp::Chest, {-6, 0, 0}},
                  {kPropIdle, bp::Chest, {0, 0, 0}}},
                 kPropIdle);
}

ClipHandle FlowerSway() {
    // Held stem down in the fist and low in it, so that the bloom stands up at the nose.
    ClipHandle clip = Keyed("UT_B_03_00_idle2_hua", WrapMode::Once,
                            {{0, "", {180, 0, 0}},
                             {1.0f, "", {180, 0, 8}},
                             {2.0f, "", {180, 0, -8}},
                             {kPropIdle, "", {180, 0, 0}}},
                            kPropIdle);
    const Vec3 inTheFist{0, 0.7f, 0.9f};
    clip->Position("", 0, inTheFist).Position("", kPropIdle, inTheFist);
    return clip;
}

ClipHandle GuardIdle() {
    return Keyed("guard_idle", WrapMode::Loop,
                 {{0, bp::UpperArmL, {0, 0, 30}},
                  {1.5f, bp::UpperArmL, {0, 0, 34}},
                  {3, bp::UpperArmL, {0, 0, 30}},
                  {0, bp::LowerArmL, {-80, 0, 0}},
                  {3, bp::LowerArmL, {-80, 0, 0}},
                  {0, bp::UpperArmR, {0, 0, -30}},
                  {1.5f, bp::UpperArmR, {0, 0, -34}},
                  {3, bp::UpperArmR, {0, 0, -30}},
                  {0, bp::LowerArmR, {-80, 0, 0}},
                  {3, bp::LowerArmR, {-80, 0, 0}},
                  {0, bp::Chest, {0, 0, 0}},
                  {1.5f, bp::Chest, {-3, 0, 0}},
                  {3, bp::Chest, {0, 0, 0}}},
                 3);
}

ClipHandle GuardLook() {
    return Keyed("guard_look", WrapMode::Once,
                 {{0, bp::Head, {0, 0, 0}},
                  {0.6f, bp::Head, {0, 50, 0}},
                  {1.6f, bp::Head, {0, 50, 0}},
                  {2.2f, bp::Head, {0, 0, 0}},
                  {0, bp::UpperArmR, {0, 0, -6}},
                  {0.6f, bp::UpperArmR, {-120, 0, -20}},
                  {1.6f, bp::UpperArmR, {-120, 0, -20}},
                  {2.2f, bp::UpperArmR, {0, 0, -6}}},
                 2.2f);
}

// One hand at the ear, the other on the hip: waiting on the phone.
ClipHandle WaitPhone() {
    return Keyed("wait_phone", WrapMode::Once,
                 {{0, bp::UpperArmR, {-40, 0, -35}},
                  {4, bp::UpperArmR, {-40, 0, -35}},
                  {0, bp::LowerArmR, {-130, 0, 0}},
                  {4, bp::LowerArmR, {-130, 0, 0}},
                  {0, bp::UpperArmL, {0, 0, 28}},
                  {4, bp::UpperArmL, {0, 0, 28}},
                  {0, bp::LowerArmL, {-70, 0, 0}},
                  {4, bp::LowerArmL, {-70, 0, 0}},
                  {0, bp::Head, {0, 0, 4}},
                  {2, bp::Head, {6, 10, 8}},
                  {4, bp::Head, {0, 0, 4}}},
                 4);
}

ClipHandle WaitStretch() {
    return Keyed("wait_stretch", WrapMode::Once,
                 {{0, bp::UpperArmL, {0, 0, 6}},
                  {1, bp::UpperArmL, {0, 0, 170}},
                  {2, bp::UpperArmL, {0, 0, 170}},
                  {3, bp::UpperArmL, {0, 0, 6}},
                  {0, bp::UpperArmR, {0, 0, -6}},
                  {1, bp::UpperArmR, {0, 0, -170}},
                  {2, bp::UpperArmR, {0, 0, -170}},
                  {3, bp::UpperArmR, {0, 0, -6}},
                  {0, bp::Spine, {0, 0, 0}},
                  {1.5f, bp::Spine, {-8, 0, 0}},
                  {3, bp::Spine, {0, 0, 0}}},
                 3);
}

// A bone that no playing clip keys keeps the turn the last clip gave it, so a figure that stops
// walking would breathe and wave on legs caught mid-stride. Every clip but the walk therefore holds
// the bones it leaves alone in the standing pose: upright, feet together, arms just off the sides.
ClipHandle Standing(ClipHandle clip) {
    const float end = clip->Length();
    const auto keys = [&clip](std::string_view path, Channel channel) {
        for (const Track& track : clip->Tracks())
            if (track.path == path && track.channel == channel) return true;
        return false;
    };
    for (int i = 0; i < static_cast<int>(Bone::BoardMount); ++i) {
        const Bone bone = static_cast<Bone>(i);
        const std::string_view path = BonePath(bone);
        if (!keys(path, Channel::Rotation)) {
            const Vec3 rest = bone == Bone::UpperArmL   ? Vec3(0, 0, 6)
                              : bone == Bone::UpperArmR ? Vec3(0, 0, -6)
                                                        : Vec3{};
            clip->Rotation(path, 0, rest).Rotation(path, end, rest);
        }
    }
    if (!keys(bp::Hips, Channel::Position))
        clip->Position(bp::Hips, 0, RestJoint(Bone::Hips)).Position(bp::Hips, end, RestJoint(Bone::Hips));
    clip->SetLength(end);
    return clip;
}

ClipHandle MakeStandingClip(std::string_view name) {
    if (name == "Breath") return Breath();
    if (name == "menu_hello") return Wave("menu_hello", 1.6f);
    if (name == "menu_wave") return Wave("menu_wave", 2.2f);
    if (name == "menu_look") return Look();
    if (name == "menu_cheer") return Cheer();
    if (name == "guard_idle") return GuardIdle();
    if (name == "guard_look") return GuardLook();
    if (name == "wait_phone") return WaitPhone();
    if (name == "wait_stretch") return WaitStretch();
    if (name == "UT_B_03_00_idle") return HoldHeart();
    if (name == "UT_B_01_00_idle") return BounceBall();
    if (name == "UT_B_03_00_idle2") return SmellFlower();
    return nullptr;
}

ClipHandle MakeStationClip(std::string_view name) {
    if (name == "station_walk") return Walk();
    // The props' own clips move only the prop.
    if (name == "UT_B_03_00_idle_heart") return HeartBeat();
    if (name == "UT_B_01_00_idle_q") return BallBounces();
    if (name == "UT_B_03_00_idle2_hua") return FlowerSway();
    ClipHandle clip = MakeStandingClip(name);
    return clip ? Standing(std::move(clip)) : nullptr;
}

// Scripts. A step's node is its point; `face` turns it about the vertical axis.
template <class Step>
Step& AddStep(Node& list, Vec3 at, float face, int group) {
    Node& point = list.AddChild(fmt::format("{:02}", list.ChildCount()), at);
    point.SetLocalEulerAngles({0, face, 0});
    Step& step = point.Add<Step>();
    step.group = group;
    return step;
}

// A walk is heard, under the music: the runner's stride close by, and the others' steps along the
// platform softer, since a run's start sets them all walking in the same moment. Each walk is a
// little higher or lower than the last.
struct WalkSound {
    std::string_view clip;
    float volume;
};
constexpr WalkSound kRunnersStride{sounds::kStationSteps, 0.4f};
constexpr WalkSound kPlatformSteps{sounds::kStationStepsLoop, 0.18f};

Move& AddWalk(Node& list, Vec3 at, int group, float speed, WalkSound sound = kPlatformSteps) {
    Move& step = AddStep<Move>(list, at, 0, group);
    step.animClip = StationClip("station_walk");
    step.animSpeed = speed / 18;
    step.moveSpeed = speed;
    step.audioClip.Clip = sounds::LoadSound(sound.clip);
    step.audioClip.minVolume = sound.volume * 0.85f;
    step.audioClip.maxVolume = sound.volume;
    step.audioClip.minPitch = 0.92f;
    step.audioClip.maxPitch = 1.08f;
    return step;
}

Idel& AddIdle(Node& list, Vec3 at, float face, int group, std::string_view clip, float min, float max) {
    Idel& step = AddStep<Idel>(list, at, face, group);
    step.idelClip = StationClip(clip);
    step.minInterval = min;
    step.maxInterval = max;
    return step;
}

// A script's list lives beside its manager, not under it: a stop destroys the manager's children.
PointsManager& AddManager(Node& root, std::string name, Node*& list) {
    Node& node = root.AddChild(std::move(name));
    list = &root.AddChild(node.name + "Script");
    auto& manager = node.Add<PointsManager>();
    manager.targetAnim = Ref<PointAnimationCtrl>(node.Add<PointAnimationCtrl>());
    // On the manager's own node, which a stop keeps: it destroys the children.
    manager.audioSource = Ref<AudioSource>(node.Add<AudioSource>());
    return manager;
}

void Finish(PointsManager& manager, Node& list) {
    auto& points = list.Add<PointList>();
    points.Collect();
    manager.list = Ref<PointList>(points);
}

// The runner idles in the middle lane beside the platform; at the start it turns and steps up to
// the start line, reaching z 0 as the run takes over. The whole walk stays behind z 0, which the
// run reads as the end of the intro.
PointsManager& RunnerScript(Node& root, Ref<Node> runner) {
    Node* list = nullptr;
    PointsManager& manager = AddManager(root, "RunnerPath", list);
    manager.trans = runner;
    Ref<CharacterModel> model;
    if (runner) {
        model = runner->GetInChildren<CharacterModel>(Search::IncludeInactive);
        manager.thing = model ? Ref<Node>(model->node()) : runner;
        if (model) manager.targetAnim->anim = model->characterAnimation;
    }
    // Close arrivals, so that the last step's stand on the start is no visible jump.
    manager.pointToPointThreshold = 0.5f;
    // On the middle lane just behind the start line, the platform at its side: the run takes over as
    // soon as the runner passes z 0, and the track under it is the run's own.
    AddStep<PlayerAvatarAnimation>(*list, {0, 0, -8}, 30, 0).characterModel = model;
    AddWalk(*list, {0, 0, 0}, -1, 16, kRunnersStride);
    // The step after an arrival still takes its stride; the second stands exactly on the start.
    AddIdle(*list, {0, 0, 0}, 0, -1, "station_walk", 0, 0);
    AddIdle(*list, {0, 0, 0}, 0, -1, "station_walk", 0, 0);
    Finish(manager, *list);
    return manager;
}

// The guard paces the back of the platform; at the start he makes for the track behind the runner,
// where the chase takes him over.
PointsManager& GuardScript(Node& root) {
    Node* list = nullptr;
    PointsManager& manager = AddManager(root, "GuardPath", list);
    manager.model = GuardTemplate();
    Create& create = AddStep<Create>(*list, {-66, 0, -40}, 0, 0);
    create.minInterval = create.maxInterval = 0;
    AddIdle(*list, {-66, 0, -40}, 150, 2, "guard_idle", 3, 5);
    AddWalk(*list, {-70, 0, -4}, 2, 12);
    AddIdle(*list, {-70, 0, -4}, 110, 2, "guard_look", 2.2f, 2.2f);
    AddWalk(*list, {-66, 0, -40}, 2, 12);
    AddWalk(*list, {-30, 0, -40}, -1, 34);
    AddWalk(*list, {0, 0, -30}, -1, 38);
    Finish(manager, *list);
    return manager;
}

// Someone waiting on the platform, who walks off toward the back when the run starts and is gone
// once the pan is over.
PointsManager& WaitingScript(Node& root, std::string name, Vec3 at, float face,
                             std::vector<std::string> characters, std::string_view idle) {
    Node* list = nullptr;
    PointsManager& manager = AddManager(root, std::move(name), list);
    CreateCharacter& create = AddStep<CreateCharacter>(*list, at, face, 0);
    create.characterThemeId.assign(characters.size(), 0);
    create.characterName = std::move(characters);
    // Its pick is made as the scene wakes, by the game's random numbers of that moment: every
    // figure it may pick is made beside the scene's building.
    for (std::size_t i = 0; i < create.characterName.size(); ++i)
        MakeFigureAhead(create.characterName[i], create.characterThemeId[i]);
    IdelLoopRandomAnimation& loop = AddStep<IdelLoopRandomAnimation>(*list, at, face, 2);
    loop.randomClip = {StationClip(idle), StationClip("Breath")};
    AddWalk(*list, at + Vec3(-6, 0, -30), -1, 14);
    AddWalk(*list, {at.x - 8, 0, -170}, -1, 16);
    AddStep<Wait>(*list, {at.x - 8, 0, -170}, 180, -1);
    Finish(manager, *list);
    return manager;
}

// The start of a run: the menu camera rises and swings from the station round behind the runner, to
// where the run's camera takes it over. All the way it keeps the runner in the middle of the picture,
// walking down into the track with the station behind, and only at the end lifts its eyes to the
// track ahead.
class StationCameraPan : public Component {
public:
    static constexpr float kLength = 1.2f;  // Seconds at speed 1.

protected:
    void Awake() override {
        RunServices& services = RunServices::Instance();
        const Ref<StationCameraPan> self(*this);
        services.playCameraAnimation = [self](std::string_view name, float speed) {
            return self ? self->Begin(name, speed) : 0.0f;
        };
        services.setCameraAnimationSpeed = [self](float speed) {
            if (self) self->speed_ = speed;
        };
    }

    void OnDestroy() override {
        RunServices::Instance().playCameraAnimation = {};
        RunServices::Instance().setCameraAnimationSpeed = {};
    }

    void Update() override {
        if (progress_ >= 1) return;
        progress_ = std::min(1.0f, progress_ + Time::Delta() * speed_ / kLength);
        const float s = Smooth(progress_);
        const Vec3 a = Lerp(fromPosition_, kOver, s), b = Lerp(kOver, toPosition_, s);
        const Vec3 position = Lerp(a, b, s);
        node().SetPosition(position);
        const Ref<Character> runner = Character::Instance();
        const Vec3 chest = runner ? runner->node().Position() + kChest : toLook_;
        // From where the menu looked, to the runner, to the run's own point ahead.
        const Vec3 aim = Lerp(Lerp(fromLook_, chest, Smooth(std::min(1.0f, progress_ / 0.3f))), toLook_,
                              Smooth(std::clamp((progress_ - 0.55f) / 0.45f, 0.0f, 1.0f)));
        if (glm::length(aim - position) > 0.01f) node().SetRotation(LookRotation(aim - position));
    }

    static float Smooth(float t) { return t * t * (3 - 2 * t); }

private:
    // The station has no opening pan; the start pan ends behind the runner's start, as the run's
    // camera places itself.
    float Begin(std::string_view name, float speed) {
        if (name != "startPan") return 0;
        const Ref<CharacterCamera> follow = node().Get<CharacterCamera>();
        const CameraConfig& view =
            follow ? follow->CurrentCameraFollowPlayerConfig().NormalConfig : CameraConfig{};
        fromPosition_ = node().Position();
        toPosition_ = view.PositionOffset;
        toLook_ = view.LookAtOffset;
        const Ref<Character> runner = Character::Instance();
        const float reach = runner ? glm::length(runner->node().Position() + kChest - fromPosition_) : 30;
        fromLook_ = fromPosition_ + node().Forward() * reach;
        speed_ = speed;
        progress_ = 0;
        return kLength;
    }

    // High over the side of the track away from the platform, so that the canopy stays clear.
    static constexpr Vec3 kOver{22, 40, -6};
    static constexpr Vec3 kChest{0, 5, 0};  // What the camera keeps its eye on, above the runner's feet.
    Vec3 fromPosition_{}, toPosition_{}, fromLook_{}, toLook_{};
    float speed_ = 1;
    float progress_ = 1;
};

// The sun of the run falls from behind the runner's back, which the run's camera sees; the menu's
// camera looks the figures in the face, which that sun would leave in the cool shade. While the menu
// is up the light comes over the menu camera's shoulder instead, and it swings back to the run's sun
// during the pan that starts a run.
class StageLight : public Component {
public:
    static constexpr float kSwingSeconds = StationCameraPan::kLength;

protected:
    void Awake() override { runSun_ = RenderSettings::Instance().sunDirection; }

    void Update() override {
        const Ref<Game> game = Game::Instance();
        const float target = game && game->IsInTopMenu.Value() ? 1.0f : 0.0f;
        if (share_ == target) return;
        const float step = Time::Delta() / kSwingSeconds;
        share_ = target > share_ ? std::min(target, share_ + step) : std::max(target, share_ - step);
        RenderSettings::Instance().sunDirection = Normalized(Lerp(runSun_, stageSun_, share_));
    }

    void OnDestroy() override { RenderSettings::Instance().sunDirection = runSun_; }

private:
    // The figures on the platform face down the track (+z), and the menu camera stands ahead of them
    // and to their right (+x): the stage's sun comes low from there, so that the faces and the
    // sides the camera sees catch most of it, chins and cheeks included.
    const Vec3 stageSun_ = Normalized(Vec3(-0.15f, -0.6f, -0.79f));
    Vec3 runSun_{};
    float share_ = 0;  // 0 the run's sun, 1 the stage's.
};

}  // namespace

ClipHandle StationClip(std::string_view name) {
    const std::string key(name);
    return Resources::Instance().Cached<Clip>(fmt::format("Clips/Station/{}", name), [key] {
        ClipHandle clip = MakeStationClip(key);
        return clip ? clip : MakeClip(key);
    });
}

void AddMenuIdles(Node& body) {
    auto& idles = body.Add<AvatarAnimations>();
    idles.Breath = StationClip("Breath");
    idles.startClip = StationClip("menu_hello");
    idles.Celebrate = StationClip("menu_cheer");
    idles.Idles = {StationClip("menu_wave"), StationClip("menu_look"), StationClip("UT_B_03_00_idle"),
                   StationClip("UT_B_01_00_idle"), StationClip("UT_B_03_00_idle2")};
    idles.HighscorePopup = {StationClip("menu_cheer"), StationClip("menu_wave")};
    idles.UnlockPopup = {StationClip("menu_wave")};
    body.Add<AvatarEyeAnimation>();
}

void BuildStation(Node& root, Ref<Node> runner, Ref<Node> menuCamera) {
    if (menuCamera) {
        const StationView view = StationMenuCamera();
        menuCamera->SetPosition(view.position);
        menuCamera->SetRotation(LookRotation(view.lookAt - view.position));
        menuCamera->Add<StationCameraPan>();
        menuCamera->Add<StageLight>();
    }
    Node& scenery = root.AddChild("StationScenery");
    const auto material = Resources::Instance().Cached<Material>(
        "Materials/Station/platform", [] { return Material(Shader::Lit, "Materials/Station/platform"); });
    for (const std::shared_ptr<Mesh>& part : StationMesh()->parts) {
        auto& renderer = scenery.AddChild("Part").Add<MeshRenderer>();
        renderer.mesh = part;
        renderer.SetSharedMaterial(material);
    }
    // The lanes are the run's own bed, so that the first piece laid at z 0 goes on from them. The
    // runner stands on its floor: a run's start settles it onto the ground before it walks up to the
    // start line.
    cities::AddOpenTrackBed(scenery, kStationTrackFrom, 0);
    cities::AddTrackFloor(scenery, kStationTrackFrom, 0);

    PointsManager& player = RunnerScript(root, runner);
    PointsManager& guard = GuardScript(root);
    // The two groups of names share nobody, since every Play clears who has been shown.
    PointsManager& bench = WaitingScript(root, "WaitingByTheBench", {-70, 0, -20}, 60,
                                         {"clown", "spike", "frank", "darcy"}, "wait_phone");
    PointsManager& pillar = WaitingScript(root, "WaitingByThePillar", {-50, 0, -56}, 20,
                                          {"zorin", "venice", "explorer", "valmira"}, "wait_stretch");

    auto& conductor = root.AddChild("TopMenuAnimations").Add<TopMenuAnimations>();
    conductor.managers = {Ref<PointsManager>(bench), Ref<PointsManager>(pillar)};
    conductor.player = Ref<PointsManager>(player);
    conductor.enemy = Ref<PointsManager>(guard);
    AddFreeViewBox(root);
}

}  // namespace content
