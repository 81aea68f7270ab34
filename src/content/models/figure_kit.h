// The modelling kit's helpers for figures: parts placed at the joints of the bind pose and bound
// rigidly to their bones. Limbs are capsules whose round ends sit on the joints, so that a bent
// elbow or knee stays closed.
#pragma once

#include "content/models/character_bones.h"
#include "engine/render/mesh_builder.h"

namespace content {

struct Palette {
    Color skin = Color::Hex(0xF2C29B);
    Color top = Color::Hex(0x3C7DD9);
    Color sleeve = Color::Hex(0x3C7DD9);
    Color bottom = Color::Hex(0x2E3A59);
    Color shoe = Color::Hex(0xE8473C);
    Color sole = Color::Hex(0xF4F1EA);
    Color lace = Color::Hex(0xF4F1EA);
    Color eye = Color::Hex(0x2A2030);
    Color brow = Color::Hex(0x4A2E1E);
    Color mouth = Color::Hex(0x7A2E2E);
};

// How far the clothes reach: sleeves down the arm, trousers down the leg, as parts of the limb.
struct Cut {
    float sleeve = 0.45f;  // 0 bare arms, 1 to the wrist
    float leg = 1;         // 0 bare legs, 1 to the ankle
    float legWidth = 0.5f;
    float armWidth = 0.36f;
};

class Figure {
public:
    explicit Figure(Proportions proportions = {}) : proportions_(proportions) {}

    MeshBuilder kit;
    // The closed eyes that a menu blink shows over the open ones: each face adds its lids here.
    MeshBuilder lids;

    const Proportions& proportions() const { return proportions_; }
    Vec3 Joint(Bone bone) const { return RestJoint(bone, proportions_); }
    // Binds what follows to one bone.
    Figure& On(Bone bone) {
        kit.Bone(static_cast<int>(bone));
        return *this;
    }

    // A capsule from the joint of `bone` to the joint of `end`, from `from` to `to` of the way.
    void Segment(Bone bone, Bone end, float radius, Color color, float from = 0, float to = 1, int sides = 8);
    // Bare or clothed arms and legs, both sides.
    void Arms(const Palette& palette, const Cut& cut);
    void Legs(const Palette& palette, const Cut& cut);
    // Pelvis, waist and chest on their three bones; `size` is the chest's.
    void Torso(Color chest, Color waist, Color pelvis, Vec3 size = {2.5f, 1.75f, 1.6f});
    // A skirt or robe flaring from the hips, `length` long, `flare` its radius at the hem.
    void Skirt(Color color, float length, float flare);
    // Round mitten hands with a thumb.
    void Hands(Color color, float size = 0.52f);
    // Chunky trainers: an upper, a pale sole, a toe cap and laces, a bit oversized.
    void Shoes(const Palette& palette, float size = 1);
    // The round head on the head bone: ears, big eyes with a shine, brows, nose and a smile.
    void Head(const Palette& palette, float radius = 1.55f, bool ears = true);
    // The eyes and mouth alone, for heads of another shape. `centre` is the head's middle.
    void Face(const Palette& palette, Vec3 centre, float radius, float eyeSpread = 0.55f);
    // A round blob shadow lying just above the ground, drawn with its own see-through material.
    static std::shared_ptr<Mesh> BlobShadow(float radius = 3.2f);

    // The head's middle in the bind pose.
    Vec3 HeadCentre(float radius = 1.55f) const { return Joint(Bone::Head) + Vec3(0, radius * 0.95f, 0); }

private:
    void ClosedEye(const Palette& palette, Vec3 eye, float side);

    Proportions proportions_;
};

}  // namespace content
