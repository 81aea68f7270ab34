#include "content/models/figure_kit.h"

#include <cmath>

namespace content {
namespace {

constexpr Bone kUpperArms[] = {Bone::UpperArmL, Bone::UpperArmR};
constexpr Bone kLowerArms[] = {Bone::LowerArmL, Bone::LowerArmR};
constexpr Bone kHands[] = {Bone::HandL, Bone::HandR};
constexpr Bone kUpperLegs[] = {Bone::UpperLegL, Bone::UpperLegR};
constexpr Bone kLowerLegs[] = {Bone::LowerLegL, Bone::LowerLegR};
constexpr Bone kFeet[] = {Bone::FootL, Bone::FootR};

}  // namespace

void Figure::Segment(Bone bone, Bone end, float radius, Color color, float from, float to, int sides) {
    const Vec3 a = Joint(bone), b = Joint(end);
    const Vec3 start = a + (b - a) * from, stop = a + (b - a) * to;
    const float length = glm::length(stop - start);
    On(bone);
    // Limbs hang straight down in the bind pose, so an upright capsule fits every one of them.
    kit.Capsule(radius, length + 2 * radius, color, {.at = (start + stop) * 0.5f}, sides);
}

void Figure::Arms(const Palette& palette, const Cut& cut) {
    for (int side = 0; side < 2; ++side) {
        const float r = cut.armWidth;
        // The upper arm reaches 0..1 of the first half of the sleeve measure, the forearm the rest.
        const float upper = std::min(1.0f, cut.sleeve * 2), lower = std::max(0.0f, cut.sleeve * 2 - 1);
        // Skin only where the sleeve leaves it bare.
        if (upper < 1) Segment(kUpperArms[side], kLowerArms[side], r * 0.86f, palette.skin, 0, 1, 8);
        if (lower < 1) Segment(kLowerArms[side], kHands[side], r * 0.8f, palette.skin, 0, 1, 8);
        if (upper > 0)
            Segment(kUpperArms[side], kLowerArms[side], r * 1.08f, palette.sleeve, 0, upper * 0.9f);
        if (lower > 0) Segment(kLowerArms[side], kHands[side], r, palette.sleeve, 0, lower * 0.85f);
    }
}

void Figure::Legs(const Palette& palette, const Cut& cut) {
    for (int side = 0; side < 2; ++side) {
        const float r = cut.legWidth;
        const float upper = std::min(1.0f, cut.leg * 2), lower = std::max(0.0f, cut.leg * 2 - 1);
        if (upper < 1) Segment(kUpperLegs[side], kLowerLegs[side], r * 0.8f, palette.skin, 0, 1, 8);
        if (lower < 1) Segment(kLowerLegs[side], kFeet[side], r * 0.72f, palette.skin, 0, 1, 8);
        if (upper > 0) Segment(kUpperLegs[side], kLowerLegs[side], r * 1.05f, palette.bottom, 0, upper);
        if (lower > 0) Segment(kLowerLegs[side], kFeet[side], r * 0.95f, palette.bottom, 0, lower * 0.9f);
    }
}

void Figure::Torso(Color chest, Color waist, Color pelvis, Vec3 size) {
    On(Bone::Hips);
    kit.RoundedBox({size.x * 0.86f, 1.25f, size.z * 0.92f}, 0.45f, pelvis,
                   {.at = Joint(Bone::Hips) + Vec3(0, 0.02f, 0)}, 1);
    On(Bone::Spine);
    kit.RoundedBox({size.x * 0.84f, 1.1f, size.z * 0.9f}, 0.42f, waist,
                   {.at = Joint(Bone::Spine) + Vec3(0, 0.3f, 0)}, 1);
    On(Bone::Chest);
    kit.RoundedBox(size, 0.55f, chest, {.at = Joint(Bone::Chest) + Vec3(0, 0.45f, 0)}, 2);
    for (const Bone arm : kUpperArms) kit.Sphere(0.46f, chest, {.at = Joint(arm) + Vec3(0, -0.02f, 0)}, 8);
}

void Figure::Hands(Color color, float size) {
    for (int side = 0; side < 2; ++side) {
        const float out = side == 0 ? -1.0f : 1.0f;
        const Vec3 wrist = Joint(kHands[side]);
        On(kHands[side]);
        kit.Sphere(size, color, {.at = wrist + Vec3(0, -size * 0.7f, 0), .scale = {0.85f, 1, 0.95f}}, 8);
        kit.Box(Vec3(size * 0.5f), color.Shaded(0.95f),
                {.at = wrist + Vec3(-out * size * 0.1f, -size * 0.45f, size * 0.7f), .turn = {0, 45, 0}});
    }
}

void Figure::Shoes(const Palette& palette, float size) {
    for (int side = 0; side < 2; ++side) {
        const Vec3 ankle = Joint(kFeet[side]);
        On(kFeet[side]);
        const Vec3 base{ankle.x, 0, ankle.z};
        kit.Push({.at = base, .scale = Vec3(size * 1.0f, size * 1.15f, size * 1.25f)});
        kit.RoundedBox({1.12f, 0.95f, 2.3f}, 0.42f, palette.shoe, {.at = {0, 0.62f, 0.35f}}, 1);
        kit.Box({1.16f, 0.34f, 2.5f}, palette.sole, {.at = {0, 0.19f, 0.38f}});
        // A tread in the shoe's own colour under the pale sole: a foot kicked back shows it, where a
        // bare sole in the shade read as a grey slab.
        kit.Box({1.08f, 0.1f, 2.42f}, palette.shoe.Shaded(0.85f), {.at = {0, 0.03f, 0.38f}});
        kit.Sphere(0.56f, palette.sole.Shaded(0.97f), {.at = {0, 0.5f, 1.2f}, .scale = {1, 0.62f, 0.75f}}, 6);
        kit.Box({0.9f, 0.14f, 0.9f}, palette.lace, {.at = {0, 1.1f, 0.55f}, .turn = {18, 0, 0}});
        kit.Pop();
    }
}

void Figure::Head(const Palette& palette, float radius, bool ears) {
    const Vec3 centre = HeadCentre(radius);
    On(Bone::Neck);
    kit.Cylinder(0.45f, 0.7f, palette.skin.Shaded(0.92f), {.at = Joint(Bone::Head) + Vec3(0, -0.1f, 0)}, 6);
    On(Bone::Head);
    kit.Sphere(radius, palette.skin, {.at = centre, .turn = {0, 0, 90}, .scale = {0.98f, 1.04f, 0.98f}}, 12);
    if (ears)
        for (const float side : {-1.0f, 1.0f})
            kit.Sphere(radius * 0.26f, palette.skin.Shaded(0.94f),
                       {.at = centre + Vec3(side * radius * 1.0f, -0.05f, 0), .scale = {0.6f, 1, 0.9f}}, 6);
    Face(palette, centre, radius);
}

void Figure::Face(const Palette& palette, Vec3 centre, float radius, float eyeSpread) {
    On(Bone::Head);
    const float front = radius * 0.9f;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = eyeSpread * radius / 1.55f;
        const Vec3 eye =
            centre + Vec3(side * x, 0.02f, std::sqrt(std::max(radius * radius - x * x, 0.0f)) - 0.08f);
        // Flat discs facing forward: a white, a large pupil and a glint.
        kit.Cylinder(0.36f, 0.3f, kWhite, {.at = eye, .turn = {90, 0, 0}, .scale = {0.9f, 1, 1.15f}}, 10);
        kit.Cylinder(
            0.26f, 0.3f, palette.eye,
            {.at = eye + Vec3(side * -0.02f, -0.05f, 0.06f), .turn = {90, 0, 0}, .scale = {0.9f, 1, 1.12f}},
            8);
        kit.Box({0.12f, 0.12f, 0.1f}, kWhite, {.at = eye + Vec3(0.08f, 0.08f, 0.2f)});
        kit.Box({0.6f, 0.13f, 0.2f}, palette.brow,
                {.at = eye + Vec3(side * 0.04f, 0.62f, 0.05f), .turn = {0, 0, side * -8}});
        ClosedEye(palette, eye, side);
    }
    kit.Sphere(0.2f, palette.skin.Shaded(0.9f), {.at = centre + Vec3(0, -0.38f, front + 0.08f)}, 5);
    // A smile: a short dark bar with its corners turned up.
    const Vec3 mouth = centre + Vec3(0, -0.78f, front * 0.9f);
    kit.Box({0.42f, 0.12f, 0.16f}, palette.mouth, {.at = mouth});
    for (const float side : {-1.0f, 1.0f})
        kit.Box({0.2f, 0.11f, 0.15f}, palette.mouth,
                {.at = mouth + Vec3(side * 0.27f, 0.05f, -0.02f), .turn = {0, 0, side * 30}});
}

void Figure::ClosedEye(const Palette& palette, Vec3 eye, float side) {
    lids.Bone(static_cast<int>(Bone::Head));
    // A lid of skin just in front of the pupil and its glint, a little wider than the white, and
    // across it a lash line curved down like a contented smile. Both stay thin, so that glasses
    // and masks worn over the eyes still cover them.
    lids.Cylinder(0.37f, 0.1f, palette.skin,
                  {.at = eye + Vec3(0, 0.01f, 0.22f), .turn = {90, 0, 0}, .scale = {0.95f, 1, 1.2f}}, 10);
    const Color lash = palette.eye;
    const Vec3 line = eye + Vec3(0, -0.04f, 0.285f);
    lids.Box({0.3f, 0.09f, 0.05f}, lash, {.at = line + Vec3(0, -0.07f, 0)});
    for (const float way : {-1.0f, 1.0f})
        lids.Box({0.24f, 0.09f, 0.05f}, lash,
                 {.at = line + Vec3(way * 0.22f, 0.0f, 0), .turn = {0, 0, way * 28}});
    // The outer corner's lash flicks up a little.
    lids.Box({0.12f, 0.07f, 0.05f}, lash,
             {.at = line + Vec3(side * 0.35f, 0.09f, 0), .turn = {0, 0, side * 55}});
}

void Figure::Skirt(Color color, float length, float flare) {
    On(Bone::Hips);
    const Vec3 hips = Joint(Bone::Hips);
    kit.Cone(flare, 1.15f, length, color, {.at = hips + Vec3(0, 0.4f - length / 2, 0), .scale = {1, 1, 0.8f}},
             12);
}

std::shared_ptr<Mesh> Figure::BlobShadow(float radius) {
    MeshBuilder kit;
    kit.NoGroundShade();
    // Three rings that darken toward the middle; the material makes them see-through.
    kit.Cylinder(radius, 0.02f, Color(0, 0, 0, 0.16f), {.at = {0, 0.06f, 0}}, 16);
    kit.Cylinder(radius * 0.78f, 0.02f, Color(0, 0, 0, 0.14f), {.at = {0, 0.09f, 0}}, 14);
    kit.Cylinder(radius * 0.55f, 0.02f, Color(0, 0, 0, 0.14f), {.at = {0, 0.12f, 0}}, 12);
    return kit.Build();
}

}  // namespace content
