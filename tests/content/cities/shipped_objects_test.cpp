// The track objects that only some layouts hold, met where the shipped layouts lay them: the super
// chests on the train roofs, the crocodile lying in wait in the klong, the market's street dog, the
// ladder of barriers that is laid mirrored half the time, and the slalom's car parked on one side or
// the other; and the kerbside lamps, lantern sign, windmill, pinwheels and pigeons that wake with
// their piece, and the klong's coin on its bobbing float.
#include <set>

#include "../../game/world/track_objects_fixture.h"
#include "content/cities/cities.h"
#include "content/models/track_objects.h"
#include "content/sounds/sound_table.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/oblique_motion.h"
#include "game/powerups/powerup_pickups.h"
#include "game/world/activators.h"
#include "game/world/air_coins.h"
#include "game/world/coin_layouts.h"
#include "game/world/mine_black_cat_controller.h"
#include "game/world/moving_o.h"
#include "game/world/randomizer.h"
#include "game/world/track.h"
#include "game/world/trigger_o.h"

namespace content::cities {
namespace {

class ShippedObjects : public game::TrackObjectsTest {
protected:
    ShippedObjects() {
        sounds::RegisterSounds(Resources::Instance());
        models::RegisterTrackObjects(Resources::Instance());
        models::RegisterTrackObjectKinds();
        RegisterCities(Resources::Instance());
    }

    // The piece as its city builds it, moved to `z` as laying it would. The track parks all its
    // pieces out of sight as it starts, so the piece is moved only once it has.
    Node& Piece(const std::string& city, const std::string& name, float z = 0) {
        const Ref<Node> track = Resources::Instance().Instantiate("Cities/" + city);
        const Ref<Node> piece = track->Find(name);
        if (!piece) throw std::runtime_error("no piece " + city + "/" + name);
        Step();
        piece->SetPosition({0, 0, z});
        return *piece;
    }

    // How far ahead of its centre the runner's hit capsule reaches into a relay across its lane.
    static constexpr float kRelayReach = 8;

    // Shows the object's branch of the piece, as the randomizer pass does for the option it keeps.
    static void Keep(Node& object) {
        for (Ref<Node> node = object; node; node = node->Parent()) node->SetActive(true);
    }
};

TEST_F(ShippedObjects, EachSurfaceCityLaysASuperChestOnATrainRoofThatPays) {
    struct Case {
        const char* city;
        const char* piece;
        bool rewards;  // Left standing once taken, its prize owed, or only counted.
    };
    for (const Case c : {Case{"NewYork", "roof_run", true}, Case{"Paris", "barge_roofs", false},
                         Case{"Bangkok", "temple_roofs", true}}) {
        SCOPED_TRACE(c.city);
        Node& piece = Piece(c.city, c.piece);
        const std::vector<Ref<game::IPickup>> chests = [&] {
            std::vector<Ref<game::IPickup>> found;
            for (const Ref<game::IPickup>& pickup :
                 piece.GetAllInChildren<game::IPickup>(Search::IncludeInactive))
                if (pickup->node().name == "superChest") found.push_back(pickup);
            return found;
        }();
        ASSERT_EQ(chests.size(), 1u);
        game::IPickup& chest = *chests[0];
        EXPECT_EQ(chest.node().Position().y, 29);  // On the roof, where the ramp leads.
        EXPECT_EQ(static_cast<bool>(chest.node().Get<game::SuperChestPickup>()), c.rewards);
        Keep(chest.node());
        chest.node().Get<TrackObject>()->Activate();
        EXPECT_TRUE(chest.pickupCollider->Enabled());
        EXPECT_TRUE(chest.meshRenderer->Enabled());
        const int before = GameStats::Instance().superChestPickups();
        chest.NotifyPickup(*character->CharacterPickupParticleSystem);
        chest.NotifyPickup(*character->CharacterPickupParticleSystem);
        EXPECT_EQ(GameStats::Instance().superChestPickups(), before + 1);
        EXPECT_EQ(chest.meshRenderer->Enabled(), c.rewards);
    }
}

// A crawling crocodile's snap and the black cat's boom are heard: each names a sound of the audio
// player's list, which plays it by that name.
TEST_F(ShippedObjects, TheCrocodilesSnapAndTheBlackCatsBoomAreHeard) {
    const auto played = [](const AudioClipHandle& clip) {
        const sounds::SoundClipEntry* entry = clip ? sounds::FindSoundClip(clip->Name()) : nullptr;
        return entry && entry->use == sounds::ClipUse::Sound;
    };
    int crocodiles = 0;
    for (const Ref<game::MovingOCrocodile>& croc :
         Piece("Bangkok", "crocodile_bank")
             .GetAllInChildren<game::MovingOCrocodile>(Search::IncludeInactive)) {
        EXPECT_TRUE(played(croc->audioClip));
        ++crocodiles;
    }
    EXPECT_GT(crocodiles, 0);
    const Ref<game::MineBlackCatController> cat =
        Piece("Mine", "black_cat").GetInChildren<game::MineBlackCatController>(Search::IncludeInactive);
    ASSERT_TRUE(cat);
    EXPECT_TRUE(played(cat->clipInfo.Clip));
}

TEST_F(ShippedObjects, TheKlongsLurkingCrocodileLiesStillThenMeetsTheRunnerAtItsPlace) {
    game->currentSpeed = 110;
    Node& piece = Piece("Bangkok", "crocodile_lurk");
    const Ref<game::TriggerOMoveOCrocodile> croc =
        piece.GetInChildren<game::TriggerOMoveOCrocodile>(Search::IncludeInactive);
    ASSERT_TRUE(croc);
    Node& body = *croc->child;
    const float place = croc->node().Position().z;
    Keep(croc->node());
    croc->node().Get<TrackObject>()->Activate();
    const float lying = body.LocalPosition().z;
    EXPECT_GT(lying, 40);  // Far enough beyond its place to be seen lying there.

    // The relay lies where the runner is a warning's time away at this speed; the runner running
    // into it, and nothing before, sets the crocodile off.
    const float relay = croc->onTrigger->node().Position().z;
    EXPECT_NEAR(relay, place - 110 * croc->interval, 0.01f);
    RunTo(relay - kRelayReach);
    EXPECT_FALSE(croc->Lunging());
    EXPECT_EQ(body.LocalPosition().z, lying);
    RunTo(relay);
    Step();
    ASSERT_TRUE(croc->Lunging());
    RunTo(place - 20);
    const float left = place - character->z;
    EXPECT_NEAR(body.LocalPosition().z, left * croc->rate, 0.01f);
    EXPECT_LT(body.LocalPosition().z, lying / 4);

    // Laid again, it lies in wait again.
    croc->node().Get<TrackObject>()->Deactivate();
    croc->node().Get<TrackObject>()->Activate();
    EXPECT_FALSE(croc->Lunging());
    EXPECT_EQ(body.LocalPosition().z, lying);
}

TEST_F(ShippedObjects, TheMarketsDogStandsUntilTheRunnerNearsThenRunsToMeetItAtItsPlace) {
    Node& piece = Piece("Bangkok", "street_dog");
    const Ref<game::MovingAnimal> dog = piece.GetInChildren<game::MovingAnimal>(Search::IncludeInactive);
    ASSERT_TRUE(dog);
    Node& body = *dog->child;
    const float place = dog->node().Position().z;
    const float standing = dog->originLPosZForChild;
    EXPECT_GT(standing, 100);  // Seen standing well before it runs.
    Keep(dog->node());
    dog->node().Get<TrackObject>()->Activate();
    RunTo(place - standing / dog->speed - 20);
    EXPECT_EQ(body.LocalPosition().z, standing);
    RunTo(place - 30);
    EXPECT_NEAR(body.LocalPosition().z, (place - character->z) * dog->speed, 2.5f);
    dog->node().Get<TrackObject>()->Deactivate();
    dog->node().Get<TrackObject>()->Activate();
    EXPECT_EQ(body.LocalPosition().z, standing);
}

// The arc is laid apart from its pad, so the two are checked together: every coin on the jump's way.
TEST_F(ShippedObjects, TheMarketsBoundPadThrowsTheRunnerUpItsArcOfCoins) {
    Node& piece = Piece("Bangkok", "bound_pad", 400);
    const Ref<game::BoundJumpPickup> pad =
        piece.GetInChildren<game::BoundJumpPickup>(Search::IncludeInactive);
    const Ref<game::BoundJumpCoins> arc = piece.GetInChildren<game::BoundJumpCoins>(Search::IncludeInactive);
    ASSERT_TRUE(pad);
    ASSERT_TRUE(arc);
    Keep(arc->node());
    arc->node().Get<TrackObject>()->Activate();
    ASSERT_EQ(arc->activeobjs.size(), 8u);
    const Vec3 takeOff = pad->node().Position();
    constexpr float kCoinReach = 3;  // A plain coin's pickup radius.
    for (const Ref<TrackObject>& coin : arc->activeobjs) {
        const Vec3 at = coin->node().Position();
        const float n = (at.z - takeOff.z) / pad->jumpDistance;
        SCOPED_TRACE(n);
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 1);
        EXPECT_NEAR(at.x, takeOff.x, 0.01f) << "in the pad's lane";
        EXPECT_NEAR(at.y, takeOff.y + game::ObliqueMotion::CalcHeight(n) * pad->jumpHeight, kCoinReach);
    }
    arc->node().Get<TrackObject>()->Deactivate();
    EXPECT_EQ(Borrowed(), 0);
}

TEST_F(ShippedObjects, TheBarrierLadderIsLaidAsWrittenOrFlippedSideForSide) {
    Node& piece = Piece("NewYork", "barrier_ladder");
    const Ref<game::Mirror> mirror = piece.GetInChildren<game::Mirror>(Search::IncludeInactive);
    ASSERT_TRUE(mirror);
    ASSERT_GE(mirror->children.size(), 9u);    // The whole ladder, its coins among it.
    Node& highBarrier = *mirror->children[1];  // Written on the left lane.
    std::set<float> seen;
    for (int laying = 0; laying < 40; ++laying) {
        mirror->node().Get<TrackObject>()->Activate();
        seen.insert(highBarrier.LocalPosition().x);
        EXPECT_EQ(mirror->children[0]->LocalPosition().x, 0);  // The middle lane stays.
        mirror->node().Get<TrackObject>()->Deactivate();
    }
    EXPECT_EQ(seen, (std::set<float>{-20, 20}));
}

TEST_F(ShippedObjects, TheSlalomsCarParksOnOneSideOrTheOther) {
    Node& piece = Piece("Paris", "flower_slalom");
    const Ref<game::RandomizerTarget> target =
        piece.GetInChildren<game::RandomizerTarget>(Search::IncludeInactive);
    ASSERT_TRUE(target);
    ASSERT_EQ(target->Targets.size(), 2u);
    std::set<std::size_t> kept;
    for (int laying = 0; laying < 40; ++laying) {
        for (const Ref<Node>& option : target->Targets) option->SetActive(true);
        std::vector<Ref<Node>> visit;
        target->PerformRandomizer(visit);
        ASSERT_EQ(visit.size(), 1u);
        for (std::size_t i = 0; i < target->Targets.size(); ++i) {
            EXPECT_EQ(target->Targets[i]->ActiveSelf(), target->Targets[i] == visit[0]);
            if (target->Targets[i] == visit[0]) kept.insert(i);
        }
    }
    EXPECT_EQ(kept.size(), 2u);
}

TEST_F(ShippedObjects, KerbsideLightsAreDarkUntilTheirPieceIsLaidAndGoOutWhenItIsTakenBack) {
    struct Case {
        const char* city;
        const char* piece;
        const char* holder;  // The object the piece's laying wakes.
        std::size_t lights;
    };
    for (const Case c : {Case{"Paris", "cafe_cars", "lamp", 1},
                         Case{"Bangkok", "market_stalls", "lanternSign/lanterns", 5}}) {
        SCOPED_TRACE(c.piece);
        Node& piece = Piece(c.city, c.piece);
        const Ref<Node> holder = piece.Find(c.holder);
        ASSERT_TRUE(holder);
        std::vector<Ref<Drawable>> lights;
        if (const Ref<game::RendererActivator> one = holder->Get<game::RendererActivator>())
            lights.push_back(one->render);
        else if (const Ref<game::RenderersActivator> all = holder->Get<game::RenderersActivator>())
            lights = all->renderers;
        ASSERT_EQ(lights.size(), c.lights);
        for (const Ref<Drawable>& light : lights) EXPECT_FALSE(light->Enabled());
        holder->Get<TrackObject>()->Activate();
        for (const Ref<Drawable>& light : lights) EXPECT_TRUE(light->Enabled());
        holder->Get<TrackObject>()->Deactivate();
        for (const Ref<Drawable>& light : lights) EXPECT_FALSE(light->Enabled());
    }
}

TEST_F(ShippedObjects, TheWindmillsSailsAndThePinwheelsTurnOnlyWhileTheirPieceIsLaid) {
    struct Case {
        const char* city;
        const char* piece;
        const char* holder;
        std::size_t players;
    };
    for (const Case c :
         {Case{"Paris", "flower_beds", "windmill", 1}, Case{"Bangkok", "market_stalls", "pinwheels", 3}}) {
        SCOPED_TRACE(c.piece);
        Node& piece = Piece(c.city, c.piece);
        const Ref<Node> holder = piece.Find(c.holder);
        ASSERT_TRUE(holder);
        std::vector<Ref<ClipPlayer>> players;
        if (const Ref<game::AnimationActivator> one = holder->Get<game::AnimationActivator>())
            players.push_back(one->anim);
        else if (const Ref<game::AnimationsActivator> all = holder->Get<game::AnimationsActivator>())
            players = all->animations;
        ASSERT_EQ(players.size(), c.players);
        for (const Ref<ClipPlayer>& player : players) EXPECT_FALSE(player->IsPlaying());
        holder->Get<TrackObject>()->Activate();
        for (const Ref<ClipPlayer>& player : players) ASSERT_TRUE(player->IsPlaying());
        // The wheel a player turns has moved on a few frames later.
        Node& wheel = players[0]->node().Child(players[0]->node().ChildCount() - 1);
        const Quat before = wheel.LocalRotation();
        Step(10);
        EXPECT_NE(wheel.LocalRotation(), before);
        holder->Get<TrackObject>()->Deactivate();
        for (const Ref<ClipPlayer>& player : players) EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(ShippedObjects, TheCafesPigeonsPeckUntilTheRunnerCrossesTheirRelayThenFlyOff) {
    game->currentSpeed = 110;
    Node& piece = Piece("Paris", "cafe_cars");
    const Ref<game::TriggerOAnimation> pigeons =
        piece.GetInChildren<game::TriggerOAnimation>(Search::IncludeInactive);
    ASSERT_TRUE(pigeons);
    EXPECT_FALSE(pigeons->anim->IsPlaying());
    pigeons->node().Get<TrackObject>()->Activate();
    EXPECT_TRUE(pigeons->anim->IsPlaying("peck"));
    const float relay = pigeons->onTrigger->node().Position().z;
    EXPECT_NEAR(relay, pigeons->node().Position().z - 110 * pigeons->interval, 0.01f);
    // Far enough off that they are still in view when they rise.
    EXPECT_GE(pigeons->node().Position().z - relay, 150);
    Node& flock = pigeons->anim->node();
    const Vec3 resting = flock.LocalPosition();

    // The floor and the piece's coins lie across the relay from the start: only the runner counts.
    RunTo(relay - kRelayReach);
    Step();
    EXPECT_TRUE(pigeons->anim->IsPlaying("peck"));
    EXPECT_FALSE(pigeons->anim->IsPlaying("fly"));
    RunTo(relay);
    Step();
    EXPECT_TRUE(pigeons->anim->IsPlaying("fly"));
    driver->steering = false;  // Short of the car parked in its lane.
    Step(60);
    EXPECT_GT(flock.LocalPosition().y, resting.y + 20);  // Up and away.

    // Laid again, they are back on the kerb, pecking.
    pigeons->node().Get<TrackObject>()->Deactivate();
    pigeons->node().Get<TrackObject>()->Activate();
    Step();
    EXPECT_TRUE(pigeons->anim->IsPlaying("peck"));
    EXPECT_NEAR(flock.LocalPosition().y, resting.y, 0.5f);
}

TEST_F(ShippedObjects, TheKlongsFloatingCoinRidesItsBobbingFloatAndIsPutBackOnItEachTimeItsPieceIsLaid) {
    pool->coinTemplate = models::BuildCoin;  // The coin the game lays, as it is drawn.
    Node& piece = Piece("Bangkok", "boards_right");
    const Ref<game::MovingCoin> holder = piece.GetInChildren<game::MovingCoin>(Search::IncludeInactive);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->coin);
    const Ref<game::CoinPlaceholder> placeholder = holder->coin->Get<game::CoinPlaceholder>();
    ASSERT_TRUE(placeholder);
    const Vec3 authored = holder->originePos;
    EXPECT_EQ(authored.y, 0);  // A coin lying flat, on the water.
    const Ref<Node> lotus = holder->node().Find("lotus");
    ASSERT_TRUE(lotus);

    // Laid, the float bobs on the water and the coin the piece borrows rides on it, standing in its
    // flower: its drawn disc just clear of the pad.
    const Ref<game::AnimationActivator> bob = holder->node().Parent()->Get<game::AnimationActivator>();
    ASSERT_TRUE(bob);
    holder->node().Parent()->Get<TrackObject>()->Activate();
    holder->coin->Get<TrackObject>()->Activate();
    ASSERT_TRUE(placeholder->coin);
    Node& coin = placeholder->coin->node();
    const Ref<game::Coin> collectable = coin.Get<game::Coin>();
    ASSERT_TRUE(collectable && collectable->meshRenderer);
    const auto rests = [&] {
        const float gap = collectable->meshRenderer->WorldBounds().min.y - lotus->Position().y;
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, 0.5f);
    };
    rests();
    const Vec3 offset = coin.Position() - lotus->Position();
    Step(25);
    EXPECT_NE(holder->node().LocalPosition(), authored);
    EXPECT_GT(lotus->Position().y, 2);  // Still afloat, over the water's surface.
    EXPECT_NEAR(glm::length(coin.Position() - lotus->Position() - offset), 0, 0.5f);
    rests();

    // Taken back wherever it bobbed to, and with its coin knocked off it, it is laid again as authored.
    holder->coin->Get<TrackObject>()->Deactivate();
    holder->node().Parent()->Get<TrackObject>()->Deactivate();
    holder->coin->SetLocalPosition({3, 1, 2});
    holder->node().Get<TrackObject>()->Activate();
    EXPECT_EQ(holder->node().LocalPosition(), authored);
    EXPECT_EQ(holder->coin->LocalPosition(), Vec3{});
}

TEST_F(ShippedObjects, EveryCitysExitWaitsUnseenForARunLeavingItAndCanFadeOut) {
    for (const char* city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        SCOPED_TRACE(city);
        const Ref<Node> trackNode = Resources::Instance().Instantiate("Cities/" + std::string(city));
        const Ref<game::Track> track = trackNode->Get<game::Track>();
        ASSERT_TRUE(track && track->changeCity);
        const Ref<MeshRenderer> look = track->changeCity->Get<MeshRenderer>();
        ASSERT_TRUE(look && look->mesh);
        EXPECT_FALSE(look->Enabled());
        EXPECT_EQ(look->SharedMaterial()->blend, Blend::Alpha);
        EXPECT_TRUE(track->changeCity->GetInChildren<ParticleSystem>());
        // Cheap beside a piece's scenery, and wide enough to span the track and its kerbs.
        EXPECT_LT(look->mesh->TriangleCount(), 1500);
        const Bounds bounds = look->mesh->LocalBounds();
        EXPECT_GT(bounds.max.x, 44);
        EXPECT_LT(bounds.min.x, -44);
        EXPECT_GT(bounds.min.y, -2);  // On the ground, crystals and all.
    }
}

}  // namespace
}  // namespace content::cities
