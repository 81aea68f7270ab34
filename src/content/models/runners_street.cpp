// Runners in street clothes: Ellen, Tag, Lee, Kelvin, Strong, Darcy and Venice.
#include <cmath>

#include "content/models/runner_designs.h"

namespace content {
namespace {

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// A runner's head and hands are coloured in the body function and the limbs in the outfit
// function, so both must name the same skin. Ellen uses kFair in EllenBody and again in p.skin in
// EllenOutfit.
const Color kFair = Hex(0xF6CFAE), kTan = Hex(0xD9A27A), kBrown = Hex(0x9A6444), kDeep = Hex(0x6E4330);
const Color kWhiteCloth = Hex(0xF4F1EA), kBlack = Hex(0x24242C), kDenim = Hex(0x3F66A8);

// The scalp: a shell behind and above the face, so that only the forehead, top and back show hair.
void Scalp(Figure& f, Color hair, float lift = 0.32f, float back = 0.3f, float radius = 1.6f) {
    // The kit's shapes go to the bone chosen last with On. Each helper picks its own bone and
    // leaves it selected, so an outfit has to call On again before it adds more shapes after a
    // helper.
    f.On(Bone::Head);
    // The face looks along +z, so a positive `back` moves the shell away from it. With the
    // defaults the front reaches z 1.3 (1.6 - 0.3) and the back -1.9, which leaves lenses at about
    // 1.58 clear of the hair.
    f.kit.Sphere(radius, hair,
                 {.at = f.HeadCentre() + Vec3(0, lift, -back), .turn = {0, 0, 90}, .scale = {1, 1.06f, 1}},
                 12);
}

void Fringe(Figure& f, Color hair, float width = 2.3f) {
    f.On(Bone::Head);
    f.kit.RoundedBox({width, 0.55f, 0.9f}, 0.25f, hair,
                     {.at = f.HeadCentre() + Vec3(0, 1.05f, 1.0f), .turn = {-22, 0, 0}}, 1);
}

void Sunglasses(Figure& f, Color frame, Color lens) {
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    // Each lens is 0.95 wide with its middle 0.56 out, so it covers 0.085 to 1.035 on its side.
    // That leaves a gap of 0.17 over the nose, which the frame bar bridges.
    for (const float side : {-1.0f, 1.0f})
        f.kit.RoundedBox({0.95f, 0.62f, 0.2f}, 0.14f, lens, {.at = c + Vec3(side * 0.56f, 0.05f, 1.58f)}, 1);
    // The bar's front is at z 1.65 and the lenses' at 1.68. Keeping the two faces on different
    // depths stops them flickering where they overlap.
    f.kit.Box({2.6f, 0.14f, 0.18f}, frame, {.at = c + Vec3(0, 0.3f, 1.56f)});
}

// The band is placed from HeadCentre() with the standard head size. A head of another radius needs
// its own ring, as in Strong's last look, which measures from HeadCentre(1.4f).
void Headband(Figure& f, Color color, float height = 0.75f) {
    f.On(Bone::Head);
    f.kit.Torus(1.56f, 0.16f, color, {.at = f.HeadCentre() + Vec3(0, height, 0), .turn = {-8, 0, 0}}, 14, 4);
}

void Tie(Figure& f, Color shirt, Color tie) {
    f.On(Bone::Chest);
    const Vec3 chest = f.Joint(Bone::Chest);
    // The layers step forward so that none hides the next: the shirt's front is at z 0.92, the
    // tie's at 1.03 and the knot's at 1.04, while the backs of the tie and knot sink into the
    // shirt.
    f.kit.Box({0.9f, 1.5f, 0.2f}, shirt, {.at = chest + Vec3(0, 0.6f, 0.82f)});
    f.kit.Box({0.28f, 1.2f, 0.16f}, tie, {.at = chest + Vec3(0, 0.45f, 0.95f)});
    f.kit.Box({0.4f, 0.3f, 0.18f}, tie, {.at = chest + Vec3(0, 1.15f, 0.95f)});
}

// The wide band across the front and back of a jersey, with a number block.
void JerseyTrim(Figure& f, Color trim) {
    f.On(Bone::Chest);
    const Vec3 chest = f.Joint(Bone::Chest);
    // The sign of z puts the same block on the chest and on the back, so the two stay level and
    // equal in size.
    for (const float z : {-1.0f, 1.0f})
        f.kit.Box({1.1f, 0.9f, 0.12f}, trim, {.at = chest + Vec3(0, 0.35f, z * 0.84f)});
    f.kit.Torus(0.62f, 0.12f, trim, {.at = chest + Vec3(0, 1.3f, 0)}, 10, 4);
}

// The six runners with a standard head share this and differ only in skin; the rest of the palette
// keeps its defaults. Strong builds his own body because his head and hands take other sizes.
void CommonBody(Figure& f, Color skin) {
    Palette p;
    p.skin = skin;
    f.Head(p);
    f.Hands(skin);
}

// --- Ellen: a high ponytail, a hoodie, shorts and striped socks ---

void EllenBody(Figure& f) {
    CommonBody(f, kFair);
}

void Ponytail(Figure& f, Color hair) {
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    // Tied high at the back, it swings out and falls past the collar, outside the head's outline.
    f.kit.Torus(0.42f, 0.18f, Hex(0xF2507B), {.at = c + Vec3(0, 1.1f, -1.6f), .turn = {70, 0, 0}}, 8, 4);
    // The offsets are from the head centre. The scalp ends at z -1.9, so even the first bead, at
    // -2.1, has its middle outside it. Neighbouring beads are at most about 0.9 apart and overlap,
    // which makes them read as one tail.
    const Vec3 points[] = {{0, 1.15f, -2.1f}, {0, 0.4f, -2.45f}, {0, -0.5f, -2.45f}, {0, -1.35f, -2.2f}};
    // One radius for each point, in the same order. The loop's count of 4 is written out, so a new
    // bead needs an entry in both arrays and a higher count.
    const float radii[] = {0.62f, 0.72f, 0.62f, 0.4f};
    for (int i = 0; i < 4; ++i)
        f.kit.Sphere(radii[i], hair.Shaded(0.9f), {.at = c + points[i], .scale = {0.85f, 1.1f, 0.8f}}, 8);
}

// Hair comes first because all the looks share it. The branch for the look then fills the palette
// and cut and adds its own pieces, and the limbs and shoes are built last from the result. A look
// other than 0 or 1 gets the last branch.
void EllenOutfit(Figure& f, int look) {
    const Color hair = Hex(0xC8602E);
    Palette p;
    p.skin = kFair;
    // Sleeve and leg tell how much of the limb is clothed: 1 is full length, 0 is bare, and 0.32
    // makes shorts. These are starting values that a look may override before Arms and Legs read
    // them.
    Cut cut{.sleeve = 1, .leg = 0.32f, .legWidth = 0.48f, .armWidth = 0.36f};
    Scalp(f, hair);
    Fringe(f, hair);
    Ponytail(f, hair);
    const Vec3 chest = f.Joint(Bone::Chest);
    if (look == 0) {
        p.top = p.sleeve = Hex(0x8A4FD8);
        p.bottom = kDenim;
        p.shoe = Hex(0xFF5E8E);
        // The last colour is for the hips. It is normally the trousers' colour; a long shirt or a
        // dress passes the top's colour there instead, so that no seam shows at the waist.
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        f.kit.RoundedBox({1.9f, 0.7f, 0.8f}, 0.3f, p.top.Shaded(0.85f), {.at = chest + Vec3(0, 1.2f, -0.8f)},
                         1);
        for (const float x : {-0.35f, 0.35f})
            f.kit.Box({0.12f, 0.8f, 0.12f}, kWhiteCloth, {.at = chest + Vec3(x, 0.75f, 0.88f)});
        // The pocket hangs on the spine bone, not the chest, so it bends with the belly when the
        // runner leans.
        f.On(Bone::Spine);
        f.kit.Box({1.6f, 0.6f, 0.2f}, p.top.Shaded(0.85f),
                  {.at = f.Joint(Bone::Spine) + Vec3(0, 0.3f, 0.78f)});
        for (const Bone leg : {Bone::LowerLegL, Bone::LowerLegR}) {
            // Segment runs from one joint to the next, so each shin must be paired with the foot
            // of its own side.
            const Bone foot = leg == Bone::LowerLegL ? Bone::FootL : Bone::FootR;
            // The last two fractions say where along the shin the piece starts and ends, measured
            // from the knee: the sock covers 0.25 to 0.85 of the way down to the foot.
            f.Segment(leg, foot, 0.4f, kWhiteCloth, 0.25f, 0.85f, 6);
            // The stripe's radius is 0.02 larger than the sock's. At an equal radius the two
            // surfaces would coincide and the stripe would not show properly.
            f.Segment(leg, foot, 0.42f, Hex(0xFF5E8E), 0.3f, 0.38f, 6);
        }
    } else if (look == 1) {
        // Camo: a field jacket with patches, cargo trousers, boots and a beret.
        p.top = p.sleeve = Hex(0x5E7A3A);
        p.bottom = Hex(0xA89A6E);
        p.shoe = Hex(0x6B4A2E);
        p.sole = Hex(0x3A2A1E);
        p.lace = Hex(0x3A2A1E);
        // The default cut gives Ellen shorts, so the looks with long trousers have to raise this
        // before Legs runs.
        cut.leg = 1;
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        // Two patches lie on the front (z above 0) and two on the back. Each is also tilted by 20
        // degrees per unit of x, so the one at -0.7 turns by -14 and the one at 0.8 by 16, which
        // keeps them from lining up.
        const Vec3 patches[] = {
            {-0.7f, 0.8f, 0.85f}, {0.5f, 0.2f, 0.86f}, {0.8f, 0.9f, -0.86f}, {-0.4f, 0.1f, -0.86f}};
        for (const Vec3 at : patches)
            f.kit.Box({0.7f, 0.45f, 0.1f}, Hex(0x3E5226), {.at = chest + at, .turn = {0, 0, at.x * 20}});
        f.kit.Box({0.3f, 0.4f, 0.1f}, Hex(0xC9CED6), {.at = chest + Vec3(0.2f, 0.55f, 0.92f)});
        for (const Bone leg : {Bone::UpperLegL, Bone::UpperLegR}) {
            f.On(leg);
            const Vec3 at = f.Joint(leg);
            // The sign of the joint's x decides which way is outward, so each pocket lands on the
            // outside of its leg without the code knowing which side is left.
            f.kit.Box({0.35f, 0.6f, 0.7f}, p.bottom.Shaded(0.85f),
                      {.at = at + Vec3(at.x > 0 ? 0.5f : -0.5f, -0.8f, 0)});
        }
        f.On(Bone::Head);
        f.kit.Sphere(
            1.45f, Hex(0x3E5226),
            {.at = f.HeadCentre() + Vec3(0.3f, 1.3f, 0), .turn = {0, 0, -14}, .scale = {1.15f, 0.35f, 1.1f}},
            10);
    } else {
        // Cool: a leather jacket over a tee, torn jeans, sunglasses and headphones.
        p.top = Hex(0x2A2A33);
        p.sleeve = p.top;
        p.bottom = Hex(0x4F7BC4);
        p.shoe = kWhiteCloth;
        p.sole = Hex(0xE24B4B);
        cut.leg = 1;
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        // The strip of tee is 1.0 wide, so its edges are at 0.5 on each side. The lapels cover
        // about 0.3 to 0.8 and stand 0.04 further forward, which hides those edges.
        f.kit.Box({1.0f, 1.5f, 0.2f}, Hex(0xF4D23C), {.at = chest + Vec3(0, 0.45f, 0.82f)});
        for (const float x : {-1.0f, 1.0f})
            f.kit.Box({0.5f, 0.9f, 0.2f}, Hex(0x3C3C48),
                      {.at = chest + Vec3(x * 0.55f, 1.0f, 0.86f), .turn = {0, 0, x * 25}});
        Sunglasses(f, kBlack, Hex(0x1A1A24));
        f.On(Bone::Head);
        const Vec3 c = f.HeadCentre();
        f.kit.Torus(1.72f, 0.15f, Hex(0xE24B4B),
                    {.at = c + Vec3(0, 0.15f, 0.05f), .turn = {0, 0, 90}, .scale = {1, 1, 0.5f}}, 14, 4);
        for (const float side : {-1.0f, 1.0f})
            f.kit.Cylinder(0.6f, 0.45f, Hex(0xE24B4B),
                           {.at = c + Vec3(side * 1.62f, -0.05f, 0.05f), .turn = {0, 0, 90}}, 10);
    }
    // These three read the finished palette and cut, so they must stay below the branches. Built
    // earlier, the limbs would get the default colours and lengths.
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p);
}

// --- Tag: bright spiky hair and a backpack full of spray cans ---

void TagBody(Figure& f) {
    CommonBody(f, kTan);
}

void Spikes(Figure& f, Color hair) {
    Scalp(f, hair, 0.25f, 0.35f, 1.6f);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    // Each spike leans out from the crown: forward and up at the front, back and down behind.
    const Vec3 turns[] = {{-40, 0, 0}, {-20, 0, 30}, {-20, 0, -30}, {0, 0, 0},   {10, 0, 45}, {10, 0, -45},
                          {40, 0, 15}, {40, 0, -15}, {70, 0, 0},    {60, 0, 40}, {60, 0, -40}};
    // One rotation serves twice: it turns the cone, and applied to the up vector it gives the
    // direction in which the cone is moved out. Each spike therefore points straight away from the
    // hub near the head centre.
    for (const Vec3 turn : turns) {
        const Quat q = Euler(turn);
        const Vec3 dir = q * kUp;
        // For the turn {0, 0, 0} the cone's middle is 2.1 above the head centre and its base at
        // 1.3. The scalp there reaches about 1.85, so the open base stays buried in the hair.
        f.kit.Cone(0.55f, 0, 1.6f, hair, {.at = c + Vec3(0, 0.2f, -0.2f) + dir * 1.9f, .turn = turn}, 5);
    }
}

void TagOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kTan;
    Cut cut{.sleeve = 0.5f, .leg = 1, .legWidth = 0.56f, .armWidth = 0.38f};
    const Vec3 chest = f.Joint(Bone::Chest);
    if (look == 0) {
        // The spikes are built inside the branches, unlike the hair of most runners here, because
        // their colour changes with the look.
        Spikes(f, Hex(0x25B7C9));
        p.top = p.sleeve = Hex(0xF07A22);
        p.bottom = Hex(0x6D7380);
        p.shoe = Hex(0x3DBA4E);
        f.Torso(p.top, p.top, p.bottom);
        // The backpack, its straps and two spray cans standing out of it.
        f.On(Bone::Chest);
        f.kit.RoundedBox({2.0f, 2.0f, 1.0f}, 0.35f, Hex(0x2F5AA8), {.at = chest + Vec3(0, 0.4f, -1.25f)}, 1);
        // The pocket covers z -1.65 to -1.95 and the bag ends at -1.75, so the pocket is sunk 0.1
        // into the bag and no gap opens between them.
        f.kit.Box({1.6f, 0.7f, 0.3f}, Hex(0x264A8C), {.at = chest + Vec3(0, -0.1f, -1.8f)}, 0.1f);
        for (const float x : {-0.6f, 0.6f}) {
            f.kit.Box({0.25f, 1.9f, 0.12f}, Hex(0x1F3B70), {.at = chest + Vec3(x, 0.5f, 0.84f)});
            f.kit.Cylinder(0.25f, 1.1f, x < 0 ? Hex(0xE8D23A) : Hex(0xE2416A),
                           {.at = chest + Vec3(x, 1.7f, -1.3f)}, 6);
            // The can's top is at 2.25 and the cap starts at 2.225. Changing the can's height or
            // position means moving the cap as well.
            f.kit.Cylinder(0.14f, 0.25f, kWhiteCloth, {.at = chest + Vec3(x, 2.35f, -1.3f)}, 5);
        }
    } else {
        // Smooth: a sharp blazer and tie, shiny shoes, the spikes bleached gold.
        Spikes(f, Hex(0xF2C94C));
        p.top = p.sleeve = Hex(0x2B3A67);
        p.bottom = Hex(0x2B3A67);
        p.shoe = Hex(0x2A1E1A);
        p.sole = Hex(0x14100E);
        p.lace = Hex(0x14100E);
        cut.sleeve = 1;
        cut.legWidth = 0.5f;
        f.Torso(p.top, p.top, p.bottom);
        Tie(f, kWhiteCloth, Hex(0xD13B4A));
        f.On(Bone::Chest);
        f.kit.Box({0.5f, 0.35f, 0.1f}, Hex(0xD13B4A), {.at = chest + Vec3(-0.8f, 0.8f, 0.85f)});
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.05f);
}

// --- Lee: a tall quiff and a track suit ---

void LeeBody(Figure& f) {
    CommonBody(f, kFair.Shaded(0.96f));
}

void Quiff(Figure& f, Color hair) {
    Scalp(f, hair, 0.3f, 0.32f);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    // A pompadour rolled high and forward over the brow, and a duck's tail at the nape.
    f.kit.Sphere(1.05f, hair,
                 {.at = c + Vec3(0, 1.7f, 0.8f), .turn = {-30, 0, 0}, .scale = {1.45f, 0.8f, 1.6f}}, 12);
    f.kit.Box({1.5f, 0.8f, 0.6f}, hair, {.at = c + Vec3(0, -0.75f, -1.75f), .turn = {-30, 0, 0}}, 0.15f);
}

void LeeOutfit(Figure& f, int look) {
    Palette p;
    // This must stay the same shade as in LeeBody, or the neck and wrists would show a step in
    // skin colour.
    p.skin = kFair.Shaded(0.96f);
    Cut cut{.sleeve = 1, .leg = 1, .legWidth = 0.5f, .armWidth = 0.36f};
    Quiff(f, Hex(0x1E1A22));
    const Vec3 chest = f.Joint(Bone::Chest);
    // Chosen ahead of the branches because the sleeve stripes below are built for both looks.
    const Color stripe = look == 0 ? Hex(0xE03A3A) : Hex(0xFFFFFF);
    if (look == 0) {
        p.top = p.sleeve = kWhiteCloth;
        p.bottom = Hex(0xE03A3A);
        p.shoe = kWhiteCloth;
        p.sole = Hex(0xE03A3A);
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        // A single box runs right through the chest. Being as deep as 1.7, it comes out at the
        // front and the back and reads as a band all the way round.
        f.kit.Box({2.6f, 0.35f, 1.7f}, stripe, {.at = chest + Vec3(0, 0.55f, 0)});
        f.kit.Cylinder(0.75f, 0.4f, stripe, {.at = chest + Vec3(0, 1.35f, 0)}, 10);
    } else {
        // Star: a gold jacket with a tall collar, white flares and star glasses.
        p.top = p.sleeve = Hex(0xF2B52E);
        p.bottom = kWhiteCloth;
        p.shoe = Hex(0xF2B52E);
        p.sole = kWhiteCloth;
        cut.legWidth = 0.56f;
        f.Torso(p.top, p.top, p.bottom);
        f.On(Bone::Chest);
        // Position and the y and z turns all follow the sign of x, so the two collar wings mirror
        // each other; the tilt about x is shared.
        for (const float x : {-1.0f, 1.0f})
            f.kit.Box({0.9f, 1.2f, 0.15f}, Hex(0xD9932A),
                      {.at = chest + Vec3(x * 0.7f, 1.55f, -0.55f), .turn = {-20, x * 30, x * -15}});
        f.kit.Box({0.5f, 1.6f, 0.12f}, Hex(0xE84FA0), {.at = chest + Vec3(0, 0.45f, 0.84f)});
        f.On(Bone::Head);
        const Vec3 c = f.HeadCentre();
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            // The outline has ten corners 36 degrees apart and starts straight up. Corner 0 is the
            // upper tip at (0, 0.62); corner 1, at 126 degrees with the short radius, is the notch
            // at about (-0.16, 0.23).
            const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
            const float r = i % 2 == 0 ? 0.62f : 0.28f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        for (const float side : {-1.0f, 1.0f})
            f.kit.Extrude(star, 0.15f, Hex(0xE84FA0), {.at = c + Vec3(side * 0.58f, 0.05f, 1.6f)});
    }
    // A big emblem across the back of the jacket: a band, or a star.
    f.On(Bone::Chest);
    if (look == 0) {
        f.kit.Box({2.5f, 0.5f, 0.12f}, stripe, {.at = chest + Vec3(0, 0.6f, -0.86f), .turn = {0, 0, 20}});
    } else {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
            // Same walk as for the glasses, with larger radii: even corners are tips, odd ones are
            // notches. Five tips need exactly ten corners, or the alternation breaks where the
            // outline closes.
            const float r = i % 2 == 0 ? 0.9f : 0.4f;
            star.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        f.kit.Extrude(star, 0.12f, Hex(0xE84FA0), {.at = chest + Vec3(0, 0.5f, -0.88f)});
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    // Stripes down the sides of the sleeves and trousers.
    for (const Bone arm : {Bone::UpperArmL, Bone::UpperArmR}) {
        f.On(arm);
        const float x = f.Joint(arm).x;
        // The stripe is 0.12 thick and centred 0.38 out, so it spans 0.32 to 0.44. With an arm
        // width of 0.36 its inner side is sunk in the sleeve and its outer side shows.
        f.kit.Box({0.12f, 2.3f, 0.3f}, stripe, {.at = f.Joint(arm) + Vec3(x > 0 ? 0.38f : -0.38f, -1.2f, 0)});
    }
    f.Shoes(p);
}

// --- Kelvin: a big round afro, a long tee and a gold chain ---

void KelvinBody(Figure& f) {
    CommonBody(f, kDeep);
}

void Afro(Figure& f, Color hair, float radius = 1.95f) {
    f.On(Bone::Head);
    // The ball is set 0.6 back so that it leaves the face free: with the default radius its front
    // is at z 1.35, close to that of an ordinary scalp.
    f.kit.Sphere(radius, hair, {.at = f.HeadCentre() + Vec3(0, 0.65f, -0.6f), .turn = {0, 0, 90}}, 12);
}

void KelvinOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kDeep;
    p.brow = Hex(0x1A1010);
    Cut cut{.sleeve = 0.45f, .leg = 0.5f, .legWidth = 0.5f, .armWidth = 0.37f};
    const Vec3 chest = f.Joint(Bone::Chest);
    const Color hair = Hex(0x1E1612);
    if (look == 0) {
        Afro(f, hair);
        p.top = p.sleeve = Hex(0x35B26B);
        p.bottom = Hex(0x2D4C8C);
        p.shoe = Hex(0xE2323C);
        // The hips take the shirt's colour, which makes the tee hang below the waist.
        f.Torso(p.top, p.top, p.top);
        f.On(Bone::Chest);
        f.kit.Torus(0.85f, 0.1f, Hex(0xF4C430), {.at = chest + Vec3(0, 1.2f, 0.35f), .turn = {-60, 0, 0}}, 12,
                    4);
        f.kit.Sphere(0.22f, Hex(0xF4C430), {.at = chest + Vec3(0, 0.55f, 0.9f)}, 5);
    } else if (look == 1) {
        // Smooth: a cream suit over a black shirt and a fedora on the afro.
        Afro(f, hair, 1.75f);
        p.top = p.sleeve = Hex(0xEFE3C8);
        p.bottom = Hex(0xEFE3C8);
        p.shoe = Hex(0x6E3B22);
        p.sole = Hex(0x2A1A12);
        cut.sleeve = 1;
        cut.leg = 1;
        f.Torso(p.top, p.top, p.bottom);
        Tie(f, Hex(0x23232B), Hex(0xC9302C));
        f.On(Bone::Head);
        // Brim, crown and hatband are all measured from this point and share one tilt, so the hat
        // can be moved by changing only this. The afro's top, 2.4 above the head centre, ends
        // inside the crown.
        const Vec3 top = f.HeadCentre() + Vec3(0, 2.1f, -0.4f);
        f.kit.Cylinder(2.1f, 0.2f, Hex(0x3A3A44), {.at = top, .turn = {-10, 0, 0}}, 14);
        f.kit.Cylinder(1.3f, 1.1f, Hex(0x3A3A44), {.at = top + Vec3(0, 0.6f, 0.1f), .turn = {-10, 0, 0}}, 12);
        // The hatband is 0.03 wider than the crown, enough to show, and its lower edge at 0.1
        // rests on the top of the brim.
        f.kit.Cylinder(1.33f, 0.3f, Hex(0xC9302C), {.at = top + Vec3(0, 0.25f, 0.05f), .turn = {-10, 0, 0}},
                       12);
    } else {
        // Hoops: a sleeveless jersey, long shorts, a sweatband and tall socks.
        Afro(f, hair, 1.85f);
        p.top = p.sleeve = Hex(0xF2842B);
        p.bottom = Hex(0xF2842B);
        p.shoe = kWhiteCloth;
        p.sole = Hex(0x2D4C8C);
        cut.sleeve = 0;
        cut.leg = 0.52f;
        cut.legWidth = 0.55f;
        f.Torso(p.top, p.top, p.bottom);
        JerseyTrim(f, kWhiteCloth);
        // The hair is set back, so the band is visible in front, at about z 1.72 against 1.25 for
        // the afro, and disappears into the hair behind.
        Headband(f, kWhiteCloth, 0.55f);
        for (const Bone leg : {Bone::LowerLegL, Bone::LowerLegR})
            f.Segment(leg, leg == Bone::LowerLegL ? Bone::FootL : Bone::FootR, 0.4f, kWhiteCloth, 0.35f,
                      0.85f, 6);
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.08f);
}

// --- Strong: broad shoulders, a mohawk and a beard ---

constexpr Proportions kStrongBuild{.shoulder = 1.85f, .neck = 0.3f};

void StrongBody(Figure& f) {
    Palette p;
    p.skin = kBrown;
    // StrongOutfit measures from HeadCentre(1.4f). A change to this radius has to be made there
    // too, or the hair, shades and sweatband will no longer fit the head.
    const float r = 1.4f;
    f.Head(p, r);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre(r);
    f.kit.RoundedBox({2.2f, 1.0f, 1.2f}, 0.4f, Hex(0x2A1A14), {.at = c + Vec3(0, -1.0f, 0.55f)}, 1);
    // The beard covers the place of the mouth, from 0.5 to 1.5 below the head centre and out to z
    // 1.15. This second mouth sits just in front of it, from 1.175.
    f.kit.Box({0.7f, 0.22f, 0.15f}, p.mouth, {.at = c + Vec3(0, -0.7f, 1.25f)});
    f.Hands(kBrown, 0.62f);
}

void StrongOutfit(Figure& f, int look) {
    Palette p;
    p.skin = kBrown;
    Cut cut{.sleeve = 0, .leg = 1, .legWidth = 0.62f, .armWidth = 0.52f};
    const Vec3 chest = f.Joint(Bone::Chest);
    const Vec3 c = f.HeadCentre(1.4f);
    // The width of 3.7 is twice the shoulder value in kStrongBuild. Change them together so the
    // arms still meet the torso.
    const Vec3 big{3.7f, 2.0f, 2.0f};
    // Two looks wear this in different colours; the suit look has a plain scalp instead, so the
    // hair is built inside each branch.
    const auto mohawk = [&](Color color) {
        f.On(Bone::Head);
        for (int i = 0; i < 5; ++i) {
            const float a = -0.5f + static_cast<float>(i) * 0.55f;
            f.kit.Box(
                {0.35f, 0.9f, 0.6f}, color,
                {.at = c + Vec3(0, std::cos(a) * 1.45f, std::sin(a) * 1.45f), .turn = {-a * 57.3f, 0, 0}},
                0.1f);
        }
    };
    if (look == 0) {
        mohawk(Hex(0xE8332E));
        p.top = Hex(0x2A2A33);
        p.bottom = Hex(0x5E6E3A);
        p.shoe = Hex(0x2A2420);
        p.sole = Hex(0x14100E);
        p.lace = Hex(0xE8332E);
        f.Torso(p.top, p.top, p.bottom, big);
        // The loop variable is a forearm bone, and the band covers 0.75 to 0.9 of the way from it
        // to the hand of the same side, which puts it at the wrist.
        for (const Bone hand : {Bone::LowerArmL, Bone::LowerArmR})
            f.Segment(hand, hand == Bone::LowerArmL ? Bone::HandL : Bone::HandR, 0.5f, Hex(0xE8332E), 0.75f,
                      0.9f, 6);
    } else if (look == 1) {
        // Smooth: a grey suit with a tie, slick hair and shades.
        Scalp(f, Hex(0x1A1210), 0.3f, 0.35f, 1.45f);
        p.top = p.sleeve = Hex(0x7C8494);
        p.bottom = Hex(0x5C6373);
        p.shoe = Hex(0x1E1A1A);
        p.sole = Hex(0x0E0C0C);
        // Copies the sole's colour, so it must come after the line that sets it.
        p.lace = p.sole;
        cut.sleeve = 1;
        cut.armWidth = 0.55f;
        f.Torso(p.top, p.top, p.bottom, big);
        Tie(f, kWhiteCloth, Hex(0x2B3A67));
        f.On(Bone::Head);
        // Sunglasses() is made for the standard head. These lenses are smaller and sit at z 1.42
        // rather than 1.58 to fit the 1.4 head.
        for (const float side : {-1.0f, 1.0f})
            f.kit.RoundedBox({0.85f, 0.5f, 0.2f}, 0.12f, kBlack, {.at = c + Vec3(side * 0.52f, 0.05f, 1.42f)},
                             1);
        f.kit.Box({2.4f, 0.12f, 0.15f}, kBlack, {.at = c + Vec3(0, 0.25f, 1.42f)});
    } else {
        // Hoops: a purple jersey, long shorts and a sweatband.
        mohawk(Hex(0xF4C430));
        p.top = Hex(0x6A3FB5);
        p.bottom = Hex(0x6A3FB5);
        p.shoe = Hex(0xF4C430);
        cut.leg = 0.52f;
        f.Torso(p.top, p.top, p.bottom, big);
        JerseyTrim(f, Hex(0xF4C430));
        f.On(Bone::Head);
        f.kit.Torus(1.4f, 0.16f, kWhiteCloth, {.at = c + Vec3(0, 0.6f, 0)}, 14, 4);
    }
    (void)chest;
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 1.15f);
}

// --- Darcy: twin buns, a crop jacket and a skater skirt ---

void DarcyBody(Figure& f) {
    CommonBody(f, Hex(0xE8B48E));
}

void Buns(Figure& f, Color hair, Color ribbon) {
    Scalp(f, hair);
    Fringe(f, hair, 2.5f);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    for (const float side : {-1.0f, 1.0f}) {
        f.kit.Sphere(0.8f, hair, {.at = c + Vec3(side * 1.05f, 1.45f, -0.3f)}, 8);
        // The ribbon sits where the bun meets the scalp. From ring to bun is 0.2 outward and 0.25
        // up, about 39 degrees, so a 40 degree tilt lets the ring circle the bun's base.
        f.kit.Torus(0.55f, 0.14f, ribbon,
                    {.at = c + Vec3(side * 0.85f, 1.2f, -0.3f), .turn = {0, 0, side * -40}}, 10, 4);
    }
}

void DarcyOutfit(Figure& f, int look) {
    Palette p;
    p.skin = Hex(0xE8B48E);
    Cut cut{.sleeve = 0.5f, .leg = 0, .legWidth = 0.46f, .armWidth = 0.34f};
    const Vec3 chest = f.Joint(Bone::Chest);
    if (look == 0) {
        Buns(f, Hex(0x2B1B3A), Hex(0x2BC4B8));
        p.top = Hex(0xF4D23C);
        p.sleeve = Hex(0x2BC4B8);
        p.shoe = Hex(0x2BC4B8);
        f.Torso(p.top, p.top, Hex(0xF05A8C), {2.3f, 1.7f, 1.5f});
        f.On(Bone::Chest);
        // The jacket panels cover 0.38 to 1.18 on each side and leave a strip of the top 0.76 wide
        // between them. They are slightly deeper than the torso, 1.6 against 1.5, so they lie over
        // it.
        for (const float x : {-1.0f, 1.0f})
            f.kit.Box({0.8f, 1.7f, 1.6f}, p.sleeve, {.at = chest + Vec3(x * 0.78f, 0.55f, 0)}, 0.2f);
        f.Skirt(Hex(0xF05A8C), 1.3f, 1.75f);
        for (const Bone leg : {Bone::LowerLegL, Bone::LowerLegR})
            f.Segment(leg, leg == Bone::LowerLegL ? Bone::FootL : Bone::FootR, 0.44f, Hex(0x3A3A48), 0.1f,
                      0.3f, 6);
    } else {
        // Smooth: a red party dress, gold bows on the buns.
        Buns(f, Hex(0x2B1B3A), Hex(0xF4C430));
        p.top = p.sleeve = Hex(0xD42B3A);
        p.shoe = Hex(0x23232B);
        p.sole = Hex(0xF4C430);
        cut.sleeve = 0.15f;
        f.Torso(p.top, p.top, p.top, {2.2f, 1.7f, 1.45f});
        f.Skirt(Hex(0xD42B3A), 1.9f, 1.9f);
        // Picks the chest again after Skirt, so that the brooch does not depend on which bone the
        // skirt used last.
        f.On(Bone::Chest);
        f.kit.Sphere(0.3f, Hex(0xF4C430), {.at = chest + Vec3(0, 0.95f, 0.85f)}, 5);
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 0.95f);
}

// --- Venice: long wavy hair under a boater, a sailor's stripes ---

void VeniceBody(Figure& f) {
    CommonBody(f, Hex(0xD9A982));
}

void LongHair(Figure& f, Color hair) {
    Scalp(f, hair, 0.25f, 0.3f, 1.62f);
    f.On(Bone::Head);
    const Vec3 c = f.HeadCentre();
    f.kit.RoundedBox({2.9f, 2.6f, 0.9f}, 0.4f, hair, {.at = c + Vec3(0, -0.9f, -1.05f)}, 1);
    // The upper block turns with the head, while these lower locks belong to the chest and lie on
    // the back. The hair is split so that turning the head does not sweep its ends through the
    // shoulders.
    f.On(Bone::Chest);
    const Vec3 chest = f.Joint(Bone::Chest);
    // The locks are centred at x -0.85, 0 and 0.85. With a radius of 0.7 they overlap and form a
    // wavy edge without gaps.
    for (int i = 0; i < 3; ++i)
        f.kit.Sphere(
            0.7f, hair,
            {.at = chest + Vec3(static_cast<float>(i - 1) * 0.85f, 0.2f, -1.2f), .scale = {1, 1.4f, 0.7f}},
            7);
}

void Boater(Figure& f, Color straw, Color band, float brim) {
    f.On(Bone::Head);
    // All three parts of the hat hang on this point and use the same tilt; a change to one turn
    // must be made to the others. The band is 0.03 wider than the crown and starts at the brim's
    // top, 0.08 up.
    const Vec3 top = f.HeadCentre() + Vec3(0, 1.45f, -0.1f);
    f.kit.Cylinder(brim, 0.16f, straw, {.at = top, .turn = {-8, 0, 6}}, 16);
    f.kit.Cylinder(1.35f, 0.8f, straw, {.at = top + Vec3(0, 0.42f, 0), .turn = {-8, 0, 6}}, 12);
    f.kit.Cylinder(1.38f, 0.28f, band, {.at = top + Vec3(0, 0.22f, 0), .turn = {-8, 0, 6}}, 12);
}

void VeniceOutfit(Figure& f, int look) {
    Palette p;
    p.skin = Hex(0xD9A982);
    Cut cut{.sleeve = 0.35f, .leg = 1, .legWidth = 0.52f, .armWidth = 0.34f};
    const Vec3 chest = f.Joint(Bone::Chest);
    LongHair(f, Hex(0x4A2A1C));
    if (look == 0) {
        Boater(f, Hex(0xF0D28A), Hex(0xC8384F), 2.3f);
        p.top = p.sleeve = kWhiteCloth;
        p.bottom = kWhiteCloth.Shaded(0.95f);
        p.shoe = Hex(0xC8384F);
        f.Torso(p.top, Hex(0x2D3F78), p.bottom, {2.3f, 1.7f, 1.5f});
        f.On(Bone::Chest);
        // The stripes are boxes through the whole chest, 2.35 by 1.55 around a torso of 2.3 by
        // 1.5. They stand out by 0.025 on each side, so a wider torso would swallow them.
        for (const float y : {-0.05f, 0.55f, 1.1f})
            f.kit.Box({2.35f, 0.22f, 1.55f}, Hex(0x2D3F78), {.at = chest + Vec3(0, y, 0)});
    } else {
        // Smooth: a wide pink sunhat with a ribbon, an elegant dress and gold shoes.
        Boater(f, Hex(0xF2A8B8), kWhiteCloth, 2.8f);
        f.On(Bone::Head);
        f.kit.Box({0.3f, 1.6f, 0.1f}, kWhiteCloth,
                  {.at = f.HeadCentre() + Vec3(0.4f, 0.6f, -1.9f), .turn = {20, 0, 10}});
        p.top = p.sleeve = Hex(0x51658A);
        p.shoe = Hex(0xF4C430);
        // The dress leaves the legs bare, so the full trousers of the default cut are switched off
        // here.
        cut.leg = 0;
        cut.sleeve = 0.2f;
        f.Torso(p.top, p.top, p.top, {2.2f, 1.7f, 1.45f});
        f.Skirt(p.top, 2.4f, 1.7f);
        f.On(Bone::Chest);
        f.kit.Torus(0.7f, 0.1f, kWhiteCloth, {.at = chest + Vec3(0, 1.25f, 0.2f), .turn = {-40, 0, 0}}, 12,
                    4);
    }
    f.Arms(p, cut);
    f.Legs(p, cut);
    f.Shoes(p, 0.95f);
}

}  // namespace

// Appends to the list and keeps what is already in it, so a second call on the same list would add
// these runners twice.
void AddStreetRunners(std::vector<RunnerDesign>& designs) {
    // The number is the count of looks and must agree with the branches of the outfit function: 3
    // here for looks 0, 1 and the final else. An outfit does not reject a higher look; it draws
    // its last one.
    designs.push_back({"slick", {}, 3, EllenBody, EllenOutfit});
    designs.push_back({"spike", {}, 2, TagBody, TagOutfit});
    designs.push_back({"lee", {}, 2, LeeBody, LeeOutfit});
    designs.push_back({"zorin", {}, 3, KelvinBody, KelvinOutfit});
    // Empty braces keep the default proportions. Strong needs his own because his torso and head
    // are built to other sizes.
    designs.push_back({"strong", kStrongBuild, 3, StrongBody, StrongOutfit});
    designs.push_back({"darcy", {.shoulder = 1.2f, .neck = 0.35f}, 2, DarcyBody, DarcyOutfit});
    designs.push_back({"venice", {.shoulder = 1.2f, .neck = 0.35f}, 2, VeniceBody, VeniceOutfit});
}

}  // namespace content
