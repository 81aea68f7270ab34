// Runners in costume: Bingo the clown, Turtlefok, the ninja, Frank, the explorer and Valmira; and
// the guard who chases them all.
#include <cmath>

#include "content/models/runner_designs.h"

namespace content {
namespace {

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

const Color kCloth = Hex(0xF4F1EA), kInk = Hex(0x24242C), kGold = Hex(0xF4C430);

// Leaves the hips as the current bone, so a caller that adds parts elsewhere afterwards has to
// call On again, as TurtleOutfit does for the head. The belt's front face is at 1.55 / 2 = 0.775,
// and the buckle, centred at 0.8, stands a little proud of it.
void Belt(Figure& f, Color belt, Color buckle) {
    f.On(Bone::Hips);
    const Vec3 hips = f.Joint(Bone::Hips);
    f.kit.Box({2.25f, 0.32f, 1.55f}, belt, {.at = hips + Vec3(0, 0.55f, 0)}, 0.1f);
    f.kit.Box({0.5f, 0.4f, 0.12f}, buckle, {.at = hips + Vec3(0, 0.55f, 0.8f)});
}

// --- Bingo the clown: a white face, a red nose, side tufts, a ruff and giant shoes ---

const Color kClownFace = Hex(0xFBF4EE);

// Everything here is shared by all three looks, so nothing may depend on the outfit. ClownOutfit
// adds the hair, hats and clothes around the same head centre.
void ClownBody(Figure& f) {
    Palette p;
    p.skin = kClownFace;
    p.mouth = Hex(0xD62828);
    p.brow = Hex(0x2A4AA8);
    f.Head(p);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    f.kit.Sphere(0.45f, Hex(0xE82020), {.at = c + Vec3(0, -0.3f, 1.55f)}, 8);
    f.kit.Box({1.0f, 0.2f, 0.2f}, Hex(0xD62828), {.at = c + Vec3(0, -0.8f, 1.36f)});
    for (const float side : {-1.0f, 1.0f})
        f.kit.Sphere(0.2f, Hex(0xF28BA8), {.at = c + Vec3(side * 0.95f, -0.45f, 1.15f)}, 5);
    f.Hands(kCloth, 0.6f);
}

// look picks from three-entry arrays with no range check, so it has to be 0, 1 or 2, in step with
// the 3 looks given in AddCostumeRunners. The palette is filled in as the parts are built, and the
// arms, legs and shoes come last because the circus look still changes it near the end.
void ClownOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kClownFace;
    Cut cut{.sleeve = 1, .leg = 1, .legWidth = 0.64f, .armWidth = 0.44f};
    const Vec3 c = f.HeadCentre();
    const Vec3 chest = f.Joint(Bone::Chest);
    const Color suits[] = {Hex(0xF6D03C), Hex(0x3A8FE0), Hex(0xC8283A)};
    const Color dots[] = {Hex(0xE8323C), Hex(0xF6D03C), kGold};
    const Color ruffs[] = {kCloth, Hex(0xF58BC0), kCloth};
    p.top = p.sleeve = p.bottom = suits[look];
    p.shoe = look == 1 ? Hex(0xF6D03C) : Hex(0xE82020);
    p.sole = look == 2 ? kInk : kCloth;
    f.On(Bone::Head);
    // Three tufts a side climb and step back: heights -0.2, 0.25 and 0.7, depths -0.2, -0.45 and
    // -0.7. The i % 2 term pushes the middle one out to 1.6 against 1.45 for the others, which
    // keeps the outline ragged.
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            f.kit.Sphere(0.55f, Hex(0xF07A22),
                         {.at = c + Vec3(side * (1.45f + 0.15f * static_cast<float>(i % 2)),
                                         0.1f + static_cast<float>(i) * 0.45f - 0.3f,
                                         -0.2f - static_cast<float>(i) * 0.25f)},
                         6);
    f.Torso(p.top, p.top, p.bottom, {2.9f, 1.9f, 1.9f});
    f.On(Bone::Chest);
    f.kit.Torus(1.05f, 0.4f, ruffs[look], {.at = chest + Vec3(0, 1.35f, 0)}, 12, 5);
    // The circus look goes without dots and pompoms, because its coat gets a row of gold buttons
    // further down.
    if (look != 2) {
        const Vec3 spots[] = {{-0.7f, 0.9f, 1.0f},
                              {0.6f, 0.3f, 1.0f},
                              {0.1f, -0.1f, 1.0f},
                              {-0.5f, 0.2f, -1.0f},
                              {0.7f, 0.8f, -1.0f}};
        // Squashing the depth to 0.35 turns each ball into a disc about 0.1 thick on either side
        // of its centre, so it reads as a printed dot and not as a bobble.
        for (const Vec3 at : spots)
            f.kit.Sphere(0.28f, dots[look], {.at = chest + at, .scale = {1, 1, 0.35f}}, 6);
        for (const float y : {0.2f, 0.9f})
            f.kit.Sphere(0.2f, dots[look], {.at = chest + Vec3(0, y, 1.02f)}, 5);
    }
    f.On(Bone::Head);
    if (look == 0) {
        // A little bowler hat tipped to one side.
        f.kit.Cylinder(1.0f, 0.14f, kInk, {.at = c + Vec3(0.35f, 1.5f, 0), .turn = {0, 0, -15}}, 12);
        // The dome shares the brim's tilt of -15 degrees. Going up 0.2 along that leaning axis
        // also moves it about 0.05 sideways, hence x = 0.4 here against 0.35 for the brim.
        f.kit.Sphere(0.7f, kInk, {.at = c + Vec3(0.4f, 1.7f, 0), .turn = {0, 0, -15}, .scale = {1, 0.8f, 1}},
                     8);
        f.kit.Box({0.3f, 0.5f, 0.1f}, Hex(0xE82020),
                  {.at = c + Vec3(0.65f, 1.75f, 0.6f), .turn = {0, 0, -15}});
    } else if (look == 1) {
        // Party: a striped cone hat with a pompom.
        f.kit.Cone(1.0f, 0.1f, 2.6f, Hex(0xF58BC0), {.at = c + Vec3(0, 2.5f, -0.1f), .turn = {-8, 0, 0}}, 10);
        // The stripe is a slice of a slightly fatter cone. At its middle its radius is about 0.63
        // where the hat's is about 0.60, so it shows on the outside. It has to share the hat's
        // lean.
        f.kit.Cone(0.75f, 0.5f, 0.5f, Hex(0xF6D03C), {.at = c + Vec3(0, 2.35f, -0.05f), .turn = {-8, 0, 0}},
                   10);
        // Placed by hand at the hat's tip: half the height, 1.3, leaning back 8 degrees ends about
        // 0.18 further back and near y = 3.79. A change to the hat's height or lean has to be
        // followed here.
        f.kit.Sphere(0.38f, Hex(0xF6D03C), {.at = c + Vec3(0, 3.85f, -0.3f)}, 6);
    } else {
        // Circus: a ringmaster's top hat and a tailcoat with gold buttons.
        f.kit.Cylinder(1.5f, 0.16f, kInk, {.at = c + Vec3(0, 1.45f, 0)}, 14);
        f.kit.Cylinder(1.0f, 2.2f, kInk, {.at = c + Vec3(0, 2.6f, 0)}, 12);
        // The band's radius is 0.03 more than the hat's, just enough to stay visible around it.
        f.kit.Cylinder(1.03f, 0.35f, kGold, {.at = c + Vec3(0, 1.75f, 0)}, 12);
        f.On(Bone::Chest);
        for (const float y : {0.0f, 0.5f, 1.0f})
            f.kit.Sphere(0.16f, kGold, {.at = chest + Vec3(0.45f, y, 0.98f)}, 5);
        f.On(Bone::Hips);
        // The two tails follow the hips, not the chest that carries the buttons. The turn of x *
        // 10 gives 5.5 degrees either way, so the hems spread apart, and the 8 degrees swing them
        // back off the legs.
        for (const float x : {-0.55f, 0.55f})
            f.kit.Box({0.9f, 2.0f, 0.25f}, suits[2].Shaded(0.85f),
                      {.at = f.Joint(Bone::Hips) + Vec3(x, -0.6f, -1.0f), .turn = {8, 0, x * 10}}, 0.1f);
        // Set only now, after Torso has taken the suit colour for its lower part. Legs reads the
        // palette below and so draws white trousers under a red coat; moving this line up to the
        // other colours wouldn't change Torso unless it came before that call.
        p.bottom = kCloth;
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.4f);
}

// --- Turtlefok: green, a shell on the back, a bandana mask ---

const Color kTurtle = Hex(0x6CC04A);

void TurtleBody(Figure& f) {
    Palette p;
    p.skin = kTurtle;
    p.brow = Hex(0x2E5A22);
    // The size 1.5 has to agree with HeadCentre(1.5f) in TurtleOutfit, or the mask and goggles
    // would sit off the face. The last argument leaves out the ears.
    f.Head(p, 1.5f, false);
    f.Hands(kTurtle, 0.56f);
}

// Look 1 is the sea outfit and look 2 the jungle one. Looks 0 and 2 share the bandana mask, and
// the jungle crown is added on top of it. As in ClownOutfit, look indexes the colour arrays
// directly and must stay within 0 to 2.
void TurtleOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kTurtle;
    Cut cut{.sleeve = 0, .leg = 0.25f, .legWidth = 0.55f, .armWidth = 0.4f};
    const Vec3 chest = f.Joint(Bone::Chest);
    const Vec3 c = f.HeadCentre(1.5f);
    const Color shells[] = {Hex(0x8A5A33), Hex(0x2E7FC4), Hex(0x4E7A2E)};
    const Color plates[] = {Hex(0xB07A45), Hex(0xE8F4FC), Hex(0x7AAE3A)};
    const Color bands[] = {Hex(0xF07A22), Hex(0xF4D23C), Hex(0xC8384F)};
    // Top and sleeves take the skin colour, so the torso and arms look bare and the shell and
    // plastron are the only things worn above the belt.
    p.top = p.sleeve = kTurtle;
    p.bottom = look == 1 ? Hex(0xF4D23C) : Hex(0x8A5A33);
    p.shoe = bands[look];
    f.Torso(kTurtle, kTurtle, p.bottom, {2.6f, 1.8f, 1.6f});
    f.On(Bone::Chest);
    // The plastron in front and the domed shell behind, with its plates.
    f.kit.RoundedBox({2.0f, 2.4f, 0.5f}, 0.24f, Hex(0xF4D86A), {.at = chest + Vec3(0, 0.25f, 0.76f)}, 1);
    for (const float y : {-0.45f, 0.25f, 0.95f})
        f.kit.Box({1.8f, 0.1f, 0.1f}, Hex(0xC9A040), {.at = chest + Vec3(0, y, 1.03f)});
    // Flattened to 0.62 in depth, the dome reaches back to -0.9 - 2.05 * 0.62, about -2.17 from
    // the chest. The plates' depths below are fitted to that, so the two change together.
    f.kit.Sphere(2.05f, shells[look], {.at = chest + Vec3(0, 0.2f, -0.9f), .scale = {1, 1.2f, 0.62f}}, 12);
    f.kit.Torus(1.95f, 0.25f, shells[look].Shaded(0.8f),
                {.at = chest + Vec3(0, 0.2f, -0.85f), .turn = {90, 0, 0}, .scale = {1, 1, 1.2f}}, 14, 4);
    const Vec2 spots[] = {{0, 0.4f}, {-0.9f, 1.0f}, {0.9f, 1.0f}, {-0.9f, -0.3f}, {0.9f, -0.3f}, {0, -1.0f}};
    // Each plate comes forward the further it lies from the middle, which follows the curve of the
    // dome: the one at (0, 0.4) sits at depth -1.94, the one at (0.9, 1.0) at -1.58. Six sides
    // make the cylinders hexagons, and the 90 degree turn lays them flat against the back.
    for (const Vec2 at : spots)
        f.kit.Cylinder(
            0.5f, 0.3f, plates[look],
            {.at = chest + Vec3(at.x, 0.2f + at.y, -2.0f + std::abs(at.x) * 0.3f + std::abs(at.y) * 0.15f),
             .turn = {90, 0, 30}},
            6);
    Belt(f, Hex(0x5A3A22), kGold);
    // Needed because Belt has just moved the current bone to the hips; without it the mask would
    // follow those and not the head.
    f.On(Bone::Head);
    if (look == 1) {
        // Sea: a diving mask and a snorkel.
        f.kit.RoundedBox({2.4f, 1.0f, 0.5f}, 0.2f, Hex(0x2E7FC4), {.at = c + Vec3(0, 0.05f, 1.3f)}, 1);
        f.kit.Box({2.0f, 0.7f, 0.12f}, Hex(0xA8E4F4), {.at = c + Vec3(0, 0.05f, 1.62f)});
        f.kit.Torus(1.5f, 0.12f, Hex(0x2E7FC4), {.at = c + Vec3(0, 0.05f, 0)}, 14, 4);
        f.kit.Cylinder(0.16f, 2.4f, Hex(0xF4D23C), {.at = c + Vec3(1.45f, 0.6f, 0.4f)}, 6);
    } else {
        f.kit.Torus(1.5f, 0.22f, bands[look], {.at = c + Vec3(0, 0.1f, 0)}, 14, 4);
        // The mask's knot and its two tails behind.
        f.kit.Sphere(0.3f, bands[look], {.at = c + Vec3(0, 0.1f, -1.55f)}, 5);
        for (const float side : {-1.0f, 1.0f})
            f.kit.Box({0.3f, 1.5f, 0.12f}, bands[look],
                      {.at = c + Vec3(side * 0.3f, -0.6f, -1.7f), .turn = {20, 0, side * 20}});
        // The eye holes of the mask stay dark around the eyes.
        for (const float side : {-1.0f, 1.0f})
            f.kit.Box({0.95f, 0.55f, 0.2f}, bands[look], {.at = c + Vec3(side * 0.55f, 0.48f, 1.32f)}, 0.05f);
    }
    if (look == 2) {
        // Jungle: a crown of leaves.
        for (int i = 0; i < 7; ++i) {
            // Seven leaves stand about 51 degrees apart. Sine goes to x and cosine to z, so leaf 0
            // is at the front, and the same angle in degrees as the yaw turns each leaf to face
            // outwards.
            const float a = static_cast<float>(i) * kPi * 2 / 7;
            f.kit.Sphere(0.55f, Hex(0x3FA83A),
                         {.at = c + Vec3(std::sin(a) * 1.2f, 1.3f, std::cos(a) * 1.2f),
                          .turn = {0, a * 57.3f, 30},
                          .scale = {0.4f, 1.3f, 0.9f}},
                         5);
        }
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.05f);
}

// --- The ninja: a hood, a masked face, a long scarf and a sword on the back ---

void NinjaBody(Figure& f) {
    Palette p;
    p.skin = Hex(0xE8B896);
    // No ears: the hood covers them, and they stood out of it as two pale knobs.
    f.Head(p, 1.55f, false);
    // The gloves belong to the body, so both outfits have the same dark hands, whatever colour
    // their gi is.
    f.Hands(Hex(0x2A2A33), 0.52f);
}

// Look 0 is the dark gi with red trim; any other value takes the violet one with pale trim, the
// streaks over the eyes and a second sword.
void NinjaOutfit(Figure& f, int look) {
    const Color gi = look == 0 ? Hex(0x2A2A36) : Hex(0x2A1838);
    const Color trim = look == 0 ? Hex(0xE0303A) : Hex(0xB8C4D8);
    Palette p;
    p.top = p.sleeve = p.bottom = gi;
    // With the skin set to the gi's colour, nothing drawn from this palette comes out as bare
    // flesh. The strip of face left showing was already drawn by NinjaBody from its own palette.
    p.skin = gi;
    p.shoe = gi.Shaded(0.8f);
    p.sole = trim.Shaded(0.8f);
    p.lace = trim;
    Cut cut{.sleeve = 1, .leg = 1, .legWidth = 0.52f, .armWidth = 0.38f};
    const Vec3 c = f.HeadCentre();
    const Vec3 chest = f.Joint(Bone::Chest);
    f.On(Bone::Head);
    // The hood wraps all but a band across the eyes; the mask covers the rest of the face.
    f.kit.Sphere(1.66f, gi, {.at = c + Vec3(0, 0.25f, -0.22f), .turn = {0, 0, 90}}, 10);
    // The mask: a shell over the nose, mouth and cheeks up to just below the eyes, close to the face.
    f.kit.Sphere(1.62f, gi, {.at = c + Vec3(0, -0.5f, 0.02f), .turn = {0, 0, 90}, .scale = {0.62f, 1, 1}},
                 12);
    f.kit.RoundedBox({2.9f, 0.9f, 1.0f}, 0.4f, gi, {.at = c + Vec3(0, -1.05f, 0.55f)}, 2);
    f.kit.Box({2.2f, 0.55f, 0.5f}, gi, {.at = c + Vec3(0, 0.82f, 1.18f), .turn = {-15, 0, 0}}, 0.15f);
    if (look == 1)
        for (const float side : {-1.0f, 1.0f})
            f.kit.Box({0.7f, 0.16f, 0.1f}, Hex(0xB07AF0),
                      {.at = c + Vec3(side * 0.55f, 0.45f, 1.5f), .turn = {0, 0, side * -12}});
    // Headband tails stream out behind the hood.
    f.kit.Torus(1.62f, 0.12f, trim, {.at = c + Vec3(0, 0.7f, -0.1f), .turn = {-10, 0, 0}}, 14, 4);
    for (const float side : {-1.0f, 1.0f})
        f.kit.Box({0.32f, 0.14f, 2.0f}, trim,
                  {.at = c + Vec3(side * 0.25f, 0.4f, -2.4f), .turn = {-25, side * 15, 0}});
    f.Torso(gi, trim, gi, {2.4f, 1.75f, 1.55f});
    f.On(Bone::Chest);
    f.kit.Torus(0.9f, 0.28f, trim, {.at = chest + Vec3(0, 1.3f, 0)}, 12, 5);
    // The scarf's two long tails.
    f.kit.Box({0.5f, 0.14f, 2.6f}, trim, {.at = chest + Vec3(-0.4f, 1.0f, -2.0f), .turn = {-18, -10, 0}});
    f.kit.Box({0.45f, 0.14f, 2.2f}, trim, {.at = chest + Vec3(0.3f, 0.8f, -1.8f), .turn = {-8, 12, 0}});
    // A sword across the back, its hilt over the right shoulder.
    const int swords = look == 0 ? 1 : 2;
    // Push places the sword's own frame on the back, so sheath, guard and grip are simply stacked
    // along its y axis. A lean of 35 degrees carries the grip, 2.35 up that axis, about 1.35
    // towards -x, and the second sword mirrors it to make a cross. The Pop in each pass keeps one
    // sword's frame from carrying over into the next.
    for (int s = 0; s < swords; ++s) {
        const float lean = s == 0 ? 35.0f : -35.0f;
        f.kit.Push({.at = chest + Vec3(0, 0.4f, -1.0f), .turn = {0, 0, lean}});
        f.kit.Box({0.32f, 3.4f, 0.22f}, look == 0 ? Hex(0x5A2A22) : Hex(0x3A3A48), {.at = {0, 0, 0}}, 0.05f);
        f.kit.Box({0.8f, 0.16f, 0.4f}, kGold, {.at = {0, 1.75f, 0}});
        f.kit.Cylinder(0.14f, 1.0f, trim, {.at = {0, 2.35f, 0}}, 6);
        f.kit.Pop();
    }
    // The sash follows the spine, between the chest that carries the scarf and the hips, so it
    // bends with the waist.
    f.On(Bone::Spine);
    f.kit.Box({2.2f, 0.4f, 1.45f}, trim, {.at = f.Joint(Bone::Spine) + Vec3(0, 0.2f, 0)}, 0.1f);
    f.Arms(p, cut);
    f.Legs(p, cut);
    // Wraps at the shins.
    for (const Bone leg : {Bone::LowerLegL, Bone::LowerLegR})
        f.Segment(leg, leg == Bone::LowerLegL ? Bone::FootL : Bone::FootR, 0.52f, trim.Shaded(0.7f), 0.45f,
                  0.8f, 6);
    f.Shoes(p, 0.95f);
}

// --- Frank: a tall flat-topped head, bolts at the neck and a long coat ---

const Color kFrank = Hex(0x9CCB8A);
// Being constexpr, this is ready before any function runs, unlike a value that has to be worked
// out at start-up.
constexpr Proportions kFrankBuild{.shoulder = 1.4f, .neck = 0.5f};

// Frank's head is a box of his own and not the one Head makes, so he needs his own centre for it.
// FrankBody and FrankOutfit both measure from here, which keeps hair and headdress fitted to the
// skull. The box is 3 high, so it starts 0.05 above the head joint.
Vec3 FrankHead(const Figure& f) {
    return f.Joint(Bone::Head) + Vec3(0, 1.55f, 0.05f);
}

// Does by hand what Head does for the others: neck, skull, then Face for the features on the front
// of the box. Face gets the same palette, so the skin and brows match.
void FrankBody(Figure& f) {
    Palette p;
    p.skin = kFrank;
    p.brow = Hex(0x1E1A1A);
    const Vec3 c = FrankHead(f);
    f.On(Bone::Neck);
    // Placed from the head joint but bound to the neck bone, so it closes the gap under the skull
    // without turning along with it.
    f.kit.Cylinder(0.55f, 0.9f, kFrank.Shaded(0.9f), {.at = f.Joint(Bone::Head) + Vec3(0, -0.05f, 0)}, 6);
    f.On(Bone::Head);
    f.kit.RoundedBox({2.7f, 3.0f, 2.5f}, 0.5f, kFrank, {.at = c}, 2);
    // Lying on its side, each bolt covers x from 0.4 to 1.1. The neck's radius is 0.55, so the
    // inner end is buried and the rest sticks out.
    for (const float side : {-1.0f, 1.0f})
        f.kit.Cylinder(0.25f, 0.7f, Hex(0xA9B3BE),
                       {.at = f.Joint(Bone::Head) + Vec3(side * 0.75f, 0.05f, 0), .turn = {0, 0, 90}}, 6);
    f.kit.Box({1.2f, 0.1f, 0.1f}, Hex(0x3A4A34), {.at = c + Vec3(0.3f, 0.95f, 1.27f)});
    // The stitches cross the scar at x = -0.15, 0.15, 0.45 and 0.75, all within its run from -0.3
    // to 0.9. They sit 0.01 further out than the scar, so they show on top of it.
    for (int i = 0; i < 4; ++i)
        f.kit.Box({0.08f, 0.3f, 0.1f}, Hex(0x3A4A34),
                  {.at = c + Vec3(-0.15f + static_cast<float>(i) * 0.3f, 0.95f, 1.28f)});
    f.Face(p, c + Vec3(0, -0.05f, -0.1f), 1.4f, 0.6f);
    f.Hands(kFrank, 0.6f);
}

// Each branch sets the palette and builds its own torso, then both meet at the shared Arms, Legs
// and Shoes. A new look has to fill in the palette, and the cut where it differs, before that
// point.
void FrankOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kFrank;
    Cut cut{.sleeve = 0.9f, .leg = 1, .legWidth = 0.52f, .armWidth = 0.4f};
    const Vec3 c = FrankHead(f);
    const Vec3 chest = f.Joint(Bone::Chest);
    f.On(Bone::Head);
    if (look == 0) {
        // A little wider than the skull and reaching from 1.2 to 1.9 above its centre, so it
        // swallows the flat top at 1.5 and leaves no skin showing there.
        f.kit.RoundedBox({2.85f, 0.7f, 2.6f}, 0.2f, Hex(0x1E1A22), {.at = c + Vec3(0, 1.55f, -0.02f)}, 1);
        f.kit.Box({2.85f, 0.5f, 0.25f}, Hex(0x1E1A22), {.at = c + Vec3(0, 1.2f, 1.25f)});
        p.top = p.sleeve = Hex(0x4A3A6A);
        p.bottom = Hex(0x5A5F6A);
        p.shoe = Hex(0x2A2420);
        p.sole = Hex(0x14100E);
        p.lace = p.sole;
        f.Torso(p.top, p.top, p.top, {2.8f, 1.9f, 1.8f});
        f.On(Bone::Hips);
        // Coat tails down to the knees.
        for (const float x : {-0.6f, 0.6f})
            f.kit.Box({1.1f, 2.2f, 0.3f}, p.top.Shaded(0.9f),
                      {.at = f.Joint(Bone::Hips) + Vec3(x, -0.7f, -0.85f), .turn = {6, 0, x * 8}}, 0.1f);
        f.On(Bone::Chest);
        f.kit.Box({0.9f, 1.6f, 0.15f}, Hex(0xD8CBB8), {.at = chest + Vec3(0, 0.5f, 0.92f)});
    } else {
        // Pharaoh: a striped headdress with side flaps, a gold collar and a white kilt.
        const Color blue = Hex(0x2E4FA8);
        f.kit.RoundedBox({3.0f, 1.0f, 2.7f}, 0.3f, kGold, {.at = c + Vec3(0, 1.2f, -0.05f)}, 1);
        // The blue stripes are 0.04 larger than the gold flap in width and depth and share its
        // tilt, so they wrap it as bands without their faces coinciding with it.
        for (const float side : {-1.0f, 1.0f}) {
            f.kit.Box({0.6f, 3.0f, 1.4f}, kGold,
                      {.at = c + Vec3(side * 1.55f, -0.5f, -0.1f), .turn = {0, 0, side * -6}}, 0.1f);
            for (const float y : {-1.2f, -0.3f, 0.6f})
                f.kit.Box({0.64f, 0.3f, 1.44f}, blue,
                          {.at = c + Vec3(side * 1.57f, y, -0.1f), .turn = {0, 0, side * -6}});
        }
        f.kit.Box({3.04f, 0.3f, 2.74f}, blue, {.at = c + Vec3(0, 1.0f, -0.05f)});
        f.kit.Cylinder(0.2f, 0.8f, kGold, {.at = c + Vec3(0, 1.6f, 1.25f), .turn = {-30, 0, 0}}, 6);
        f.kit.Box({0.4f, 1.0f, 0.35f}, blue, {.at = c + Vec3(0, -1.9f, 1.0f)}, 0.08f);
        p.top = p.sleeve = kCloth;
        p.bottom = kCloth;
        p.shoe = kGold;
        p.sole = Hex(0x8A5A33);
        // Overrides the coat's long cut, and has to come before Arms and Legs, which read it. The
        // sleeves and trouser legs go to nothing because the kilt and arm bands dress those limbs.
        cut.sleeve = 0;
        cut.leg = 0;
        f.Torso(kCloth, kCloth, kCloth, {2.7f, 1.9f, 1.7f});
        f.On(Bone::Chest);
        f.kit.Cylinder(1.5f, 0.3f, kGold, {.at = chest + Vec3(0, 1.15f, 0)}, 14);
        f.kit.Cylinder(1.3f, 0.32f, blue, {.at = chest + Vec3(0, 0.95f, 0)}, 14);
        f.On(Bone::Hips);
        f.kit.Cone(1.7f, 1.2f, 1.6f, kCloth, {.at = f.Joint(Bone::Hips) + Vec3(0, -0.4f, 0)}, 10);
        f.kit.Box({0.7f, 1.5f, 0.15f}, kGold,
                  {.at = f.Joint(Bone::Hips) + Vec3(0, -0.4f, 1.15f), .turn = {-10, 0, 0}});
        for (const Bone arm : {Bone::UpperArmL, Bone::UpperArmR})
            f.Segment(arm, arm == Bone::UpperArmL ? Bone::LowerArmL : Bone::LowerArmR, 0.42f, kGold, 0.5f,
                      0.6f, 6);
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.1f);
}

// --- The explorer: a pith helmet, khaki, and a pack with a bedroll ---

void ExplorerBody(Figure& f) {
    Palette p;
    p.skin = Hex(0xE0AC84);
    f.Head(p);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    // Two halves of a moustache. Multiplying the angle by side mirrors it, so both outer ends
    // droop by 12 degrees.
    for (const float side : {-1.0f, 1.0f})
        f.kit.Box({0.6f, 0.22f, 0.2f}, Hex(0x7A4A2A),
                  {.at = c + Vec3(side * 0.32f, -0.55f, 1.48f), .turn = {0, 0, side * -12}}, 0.05f);
    f.Hands(Hex(0xE0AC84));
}

void ExplorerOutfit(Figure& f, int look) {
    Palette p;
    // Has to match the skin in ExplorerBody, because the bare forearms and shins drawn from here
    // meet the hands drawn there.
    p.skin = Hex(0xE0AC84);
    // The short cut suits the first look; the desert branch raises both lengths to 1 before Arms
    // and Legs read them.
    Cut cut{.sleeve = 0.4f, .leg = 0.4f, .legWidth = 0.52f, .armWidth = 0.37f};
    const Vec3 c = f.HeadCentre();
    const Vec3 chest = f.Joint(Bone::Chest);
    p.shoe = Hex(0x7A4A2A);
    p.sole = Hex(0x3A2A1E);
    p.lace = Hex(0xD8C8A0);
    f.On(Bone::Head);
    if (look == 0) {
        // The pith helmet: a dome, a wide brim and a band.
        f.kit.Sphere(1.7f, Hex(0xE6D3A3), {.at = c + Vec3(0, 0.65f, -0.05f), .scale = {1, 0.85f, 1.05f}}, 12);
        // The tilt of -6 degrees lifts the front of the brim by about 0.24, away from the eyes,
        // and lowers the back by as much.
        f.kit.Cylinder(2.3f, 0.15f, Hex(0xD8C290), {.at = c + Vec3(0, 0.55f, 0.05f), .turn = {-6, 0, 0}}, 16);
        f.kit.Cylinder(1.72f, 0.3f, Hex(0x7A4A2A), {.at = c + Vec3(0, 0.8f, -0.05f)}, 12);
        p.top = p.sleeve = Hex(0xC9B27A);
        p.bottom = Hex(0x8A6A44);
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        for (const float x : {-0.55f, 0.55f})
            f.kit.Box({0.6f, 0.5f, 0.12f}, p.top.Shaded(0.85f), {.at = chest + Vec3(x, 0.75f, 0.83f)});
        f.kit.Box({0.7f, 0.4f, 0.4f}, kInk, {.at = chest + Vec3(0, 0.15f, 1.0f)}, 0.08f);
        for (const Bone leg : {Bone::LowerLegL, Bone::LowerLegR})
            f.Segment(leg, leg == Bone::LowerLegL ? Bone::FootL : Bone::FootR, 0.42f, Hex(0xE8DCC0), 0.3f,
                      0.85f, 6);
    } else {
        // Desert: a wrapped headscarf with a long tail, goggles, and a long sand robe.
        const Color scarf = Hex(0xF0E2C0);
        f.kit.Sphere(1.7f, scarf, {.at = c + Vec3(0, 0.35f, -0.3f), .turn = {0, 0, 90}}, 10);
        f.kit.Torus(1.55f, 0.25f, Hex(0xC8384F), {.at = c + Vec3(0, 0.9f, 0)}, 14, 4);
        f.kit.Box({1.4f, 2.6f, 0.2f}, scarf, {.at = c + Vec3(0, -1.2f, -1.75f), .turn = {12, 0, 0}}, 0.08f);
        // The goggles are pushed up on the forehead, 1.15 above the head's centre, and the strap
        // below is set at the same height to join them.
        for (const float side : {-1.0f, 1.0f})
            f.kit.Cylinder(0.36f, 0.3f, Hex(0x58E0E8),
                           {.at = c + Vec3(side * 0.5f, 1.15f, 1.25f), .turn = {70, 0, 0}}, 8);
        f.kit.Box({2.2f, 0.16f, 0.2f}, Hex(0x5A3A22), {.at = c + Vec3(0, 1.15f, 1.15f)});
        p.top = p.sleeve = Hex(0xD9B36A);
        p.bottom = Hex(0xB08A4A);
        cut.sleeve = 1;
        cut.leg = 1;
        f.Torso(p.top, p.top, p.top);
        f.On(Bone::Hips);
        // The robe's lower part is one flared cone bound to the hips, so it stays stiff while the
        // legs move inside it.
        f.kit.Cone(1.75f, 1.25f, 1.7f, p.top.Shaded(0.95f), {.at = f.Joint(Bone::Hips) + Vec3(0, -0.55f, 0)},
                   10);
        f.On(Bone::Chest);
        f.kit.Torus(0.85f, 0.35f, Hex(0xC8384F), {.at = chest + Vec3(0, 1.3f, 0)}, 12, 5);
    }
    // The pack and its bedroll.
    f.On(Bone::Chest);
    f.kit.RoundedBox({2.0f, 2.2f, 1.1f}, 0.3f, Hex(0x6E5A3A), {.at = chest + Vec3(0, 0.3f, -1.3f)}, 1);
    // Turned on its side to lie across the top of the pack: its underside is at 1.2 and the pack's
    // top at 1.4, so it sinks in slightly and leaves no gap.
    f.kit.Cylinder(0.55f, 2.8f, Hex(0x3E7A6A), {.at = chest + Vec3(0, 1.75f, -1.3f), .turn = {0, 0, 90}}, 8);
    for (const float x : {-0.6f, 0.6f})
        f.kit.Box({0.25f, 2.0f, 0.12f}, Hex(0x5A3A22), {.at = chest + Vec3(x, 0.5f, 0.84f)});
    Belt(f, Hex(0x5A3A22), Hex(0xC9A040));
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.08f);
}

// --- Valmira: a high-collared cape, long black hair and a crescent moon ---

void ValmiraBody(Figure& f) {
    Palette p;
    p.skin = Hex(0xF0DCE6);
    p.mouth = Hex(0x8A1E4A);
    p.eye = Hex(0x6A1E8A);
    f.Head(p);
    f.Hands(Hex(0xF0DCE6), 0.5f);
}

// There is a single look, so the number goes unnamed; the parameter stays because RunnerDesign's
// outfit pointer requires it.
void ValmiraOutfit(Figure& f, int) {
    Palette p;
    p.skin = Hex(0xF0DCE6);
    const Color dress = Hex(0x5A2A8A), cape = Hex(0x2A1A3A), lining = Hex(0xC8283A), hair = Hex(0x1A1420);
    p.top = p.sleeve = dress;
    p.bottom = Hex(0x2A1A3A);
    p.shoe = Hex(0x3A1A4A);
    p.sole = Hex(0x1A0E22);
    p.lace = kGold;
    Cut cut{.sleeve = 1, .leg = 1, .legWidth = 0.46f, .armWidth = 0.34f};
    const Vec3 c = f.HeadCentre();
    const Vec3 chest = f.Joint(Bone::Chest);
    f.On(Bone::Head);
    f.kit.Sphere(1.62f, hair, {.at = c + Vec3(0, 0.3f, -0.3f), .turn = {0, 0, 90}}, 12);
    f.kit.RoundedBox({2.5f, 0.5f, 0.9f}, 0.22f, hair, {.at = c + Vec3(0, 1.05f, 1.0f), .turn = {-25, 0, 0}},
                     1);
    f.kit.RoundedBox({3.0f, 3.4f, 0.8f}, 0.35f, hair, {.at = c + Vec3(0, -1.2f, -1.1f)}, 1);
    // A crescent moon in the hair.
    std::vector<Vec2> moon;
    for (int i = 0; i <= 8; ++i) {
        const float a = -kPi * 0.75f + static_cast<float>(i) * kPi * 1.5f / 8;
        moon.push_back({std::cos(a) * 0.6f, std::sin(a) * 0.6f});
    }
    for (int i = 8; i >= 0; --i) {
        const float a = -kPi * 0.6f + static_cast<float>(i) * kPi * 1.2f / 8;
        moon.push_back({std::cos(a) * 0.45f + 0.22f, std::sin(a) * 0.45f});
    }
    f.kit.Extrude(moon, 0.2f, kGold, {.at = c + Vec3(1.1f, 1.1f, 0.6f), .turn = {0, 40, 0}});
    f.Torso(dress, dress, dress, {2.2f, 1.7f, 1.45f});
    f.On(Bone::Chest);
    // The collar stands up behind the head; the cape falls from the shoulders to the calves.
    for (const float side : {-1.0f, 1.0f}) {
        // Each side of the collar is two layers. The dark one is 0.06 larger and lies 0.11 further
        // back, so from the front the red lining shows with a thin dark edge. The factor side
        // mirrors both the position and the turns.
        f.kit.Box({1.5f, 1.9f, 0.18f}, lining,
                  {.at = chest + Vec3(side * 0.75f, 1.8f, -0.55f), .turn = {-15, side * 30, side * -20}});
        f.kit.Box({1.56f, 1.96f, 0.12f}, cape,
                  {.at = chest + Vec3(side * 0.78f, 1.8f, -0.66f), .turn = {-15, side * 30, side * -20}});
    }
    // Widens from 2.6 at the shoulders to 4.6 at the hem, whose two dips to -3.9 give it a
    // scalloped edge. Cape and lining use the same points, so a change of shape reaches both.
    const Vec2 outline[] = {{-1.3f, 1.2f}, {1.3f, 1.2f},   {2.3f, -3.6f}, {1.2f, -3.9f},
                            {0, -3.6f},    {-1.2f, -3.9f}, {-2.3f, -3.6f}};
    f.kit.Extrude(outline, 0.22f, cape, {.at = chest + Vec3(0, 0.5f, -1.05f), .turn = {-8, 0, 0}}, 0.06f);
    // Scaled down and set 0.15 in front of the cape, so the cape shows as a border: the lining's
    // widest half is 2.3 * 0.94, about 2.16. Both follow the chest as one stiff sheet.
    f.kit.Extrude(outline, 0.1f, lining,
                  {.at = chest + Vec3(0, 0.52f, -0.9f), .turn = {-8, 0, 0}, .scale = {0.94f, 0.97f, 1}});
    f.kit.Sphere(0.25f, kGold, {.at = chest + Vec3(0, 1.2f, 0.8f)}, 6);
    f.Skirt(dress, 1.5f, 1.6f);
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 0.95f);
}

// --- The guard: a peaked cap, a moustache, a blue uniform and a belly ---

void GuardBody(Figure& f) {
    Palette p;
    p.skin = Hex(0xE8AE8A);
    f.Head(p, 1.5f);
    f.On(Bone::Head);
    // The size has to be the 1.5 passed to Head above; GuardOutfit uses the same value to seat the
    // cap.
    const Vec3 c = f.HeadCentre(1.5f);
    for (const float side : {-1.0f, 1.0f})
        f.kit.Sphere(0.42f, Hex(0x5A3A22),
                     {.at = c + Vec3(side * 0.38f, -0.6f, 1.38f), .scale = {1.3f, 0.6f, 0.6f}}, 6);
    f.Hands(kCloth, 0.6f);
}

void GuardOutfit(Figure& f, int) {
    Palette p;
    p.skin = Hex(0xE8AE8A);
    const Color navy = Hex(0x24366E);
    p.top = p.sleeve = Hex(0x3A58A8);
    p.bottom = navy;
    p.shoe = Hex(0x1E1A1A);
    p.sole = Hex(0x0E0C0C);
    p.lace = p.sole;
    Cut cut{.sleeve = 1, .leg = 1, .legWidth = 0.58f, .armWidth = 0.42f};
    const Vec3 c = f.HeadCentre(1.5f);
    const Vec3 chest = f.Joint(Bone::Chest);
    f.On(Bone::Head);
    // The crown is wider than the band under it, 1.7 against 1.5, which gives the cap its
    // overhang.
    f.kit.Cylinder(1.7f, 0.7f, navy, {.at = c + Vec3(0, 1.3f, -0.05f), .turn = {-6, 0, 0}}, 14);
    f.kit.Cylinder(1.5f, 0.5f, navy.Shaded(0.8f), {.at = c + Vec3(0, 0.95f, 0)}, 12);
    f.kit.Box({2.2f, 0.14f, 1.2f}, kInk, {.at = c + Vec3(0, 0.8f, 1.45f), .turn = {-12, 0, 0}}, 0.05f);
    f.kit.Box({0.5f, 0.5f, 0.12f}, kGold, {.at = c + Vec3(0, 1.3f, 1.7f)}, 0.05f);
    f.Torso(p.top, p.top, navy, {2.9f, 1.9f, 1.9f});
    f.On(Bone::Spine);
    // The belly has the shirt's colour, so it blends into the torso, and it follows the spine. It
    // reaches 0.25 + 1.45 * 0.9, about 1.56 in front of that joint.
    f.kit.Sphere(1.45f, p.top,
                 {.at = f.Joint(Bone::Spine) + Vec3(0, 0.3f, 0.25f), .scale = {1.05f, 0.9f, 0.9f}}, 10);
    f.On(Bone::Chest);
    f.kit.Box({0.45f, 0.5f, 0.12f}, kGold, {.at = chest + Vec3(-0.7f, 0.9f, 1.0f)}, 0.05f);
    for (const float y : {0.0f, 0.6f}) f.kit.Sphere(0.14f, kGold, {.at = chest + Vec3(0, y, 1.0f)}, 4);
    Belt(f, kInk, kGold);
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.1f);
}

}  // namespace

// The order here doesn't matter, since MakeDesigns sorts the finished list, but each key has to be
// spelt as in kOrder to land in its place. The number is how many looks the outfit function can
// draw, so adding a look means changing both. Empty braces take the default proportions.
void AddCostumeRunners(std::vector<RunnerDesign>& designs) {
    designs.push_back({"clown", {.shoulder = 1.45f, .neck = 0.35f}, 3, ClownBody, ClownOutfit});
    designs.push_back({"turtlefok", {.shoulder = 1.35f, .neck = 0.3f}, 3, TurtleBody, TurtleOutfit});
    designs.push_back({"nijia", {}, 2, NinjaBody, NinjaOutfit});
    designs.push_back({"frank", kFrankBuild, 2, FrankBody, FrankOutfit});
    designs.push_back({"explorer", {}, 2, ExplorerBody, ExplorerOutfit});
    designs.push_back({"valmira", {.shoulder = 1.2f, .neck = 0.35f}, 1, ValmiraBody, ValmiraOutfit});
}

// Made once, on the first call, and kept for good, so callers may hold on to the reference. He is
// left out of AddCostumeRunners on purpose of the lookup: FindRunnerDesign asks for him
// separately.
const RunnerDesign& GuardDesign() {
    static const RunnerDesign guard{"guard", {.shoulder = 1.45f, .neck = 0.3f}, 1, GuardBody, GuardOutfit};
    return guard;
}

}  // namespace content
