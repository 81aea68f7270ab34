/*
 * Tells the running state or the mine car that the player has entered or left a tunnel or
 * stairway, and blends the theme on stairs. Awake measures length and slope once, and
 * OnTriggerEnter passes them on to whichever of the two is in control. Fade runs across frames
 * beside this and watches inTunnel, which the enter and exit handlers set.
 */
#include "game/world/tunnel.h"

#include "game/core/init_assets.h"
#include "game/powerups/mine_car.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/running.h"

namespace game {
namespace {

bool InCart() {
    const Ref<MineCar> car = MineCar::Instance();
    return car && car->isActive;
}

float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t * t * (3 - 2 * t);
}

}  // namespace

void Tunnel::Awake() {
    game = Game::Instance();
    if (!start || !end) {
        // Without both markers the collider's depth serves as the length, and slope is left as it
        // was.
        if (const Ref<Collider> box = node().Get<Collider>()) tunnelLength = box->bounds().Size().z;
    } else {
        tunnelLength = end->Position().z - start->Position().z;
        // Height gained per unit of z: 10 up over 40 gives 0.25, and 10 down gives -0.25.
        if (tunnelLength != 0) slope = (end->Position().y - start->Position().y) / tunnelLength;
    }
}

void Tunnel::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Player") return;
    // Must be set before Fade starts, as Fade takes a false value for the end of the stay and
    // jumps to its final blend.
    inTunnel = true;
    const bool cart = InCart();
    const Ref<MineCar> car = MineCar::Instance();
    const Ref<Running> running = game ? game->GetRunning() : Running::Instance();
    switch (type) {
        case TunnelType::Tunnel:
            if (cart) {
                car->StartTunnel(tunnelLength);
            } else if (running) {
                running->StartTunnel(tunnelLength);
            }
            break;
        case TunnelType::Upstair:
            if (cart) {
                car->StartUpstair(tunnelLength, slope);
            } else if (running) {
                running->StartUpstair(tunnelLength, slope);
            }
            if (end && fadeInOut) {
                // Going up, the blend runs from the fadeInOut marker to the end: with these at z
                // 100 and 140, it starts at 100 and covers 40.
                fadeDistance = end->Position().z - fadeInOut->Position().z;
                startZ = fadeInOut->Position().z;
                StartRoutine(Fade(Ref<Tunnel>(*this), 0.5f, 1));
            }
            break;
        case TunnelType::Downstair:
            if (cart) {
                car->StartDownstair(tunnelLength, slope);
            } else if (running) {
                running->StartDownstair(tunnelLength, slope);
            }
            // Going down, the blend covers the stretch from the start to the marker, and a cart
            // starts none.
            if (start && fadeInOut && !cart) {
                fadeDistance = fadeInOut->Position().z - start->Position().z;
                startZ = start->Position().z;
                StartRoutine(Fade(Ref<Tunnel>(*this), 1, 0.5f));
            }
            break;
        case TunnelType::None: break;
    }
}

void Tunnel::OnTriggerExit(Collider& other) {
    if (other.tag() != "Player") return;
    const bool cart = InCart();
    const Ref<MineCar> car = MineCar::Instance();
    const Ref<Running> running = game ? game->GetRunning() : Running::Instance();
    // Only stairs have an end call here; for a plain tunnel the exit just clears inTunnel.
    if (type == TunnelType::Upstair) {
        if (cart) {
            car->EndUpstair();
        } else if (running) {
            running->EndUpstair();
        }
    } else if (type == TunnelType::Downstair) {
        if (cart) {
            car->EndDownstair();
        } else if (running) {
            running->EndDownstair();
        }
    }
    inTunnel = false;
}

// Waits for the runner to reach startZ, then sets the blend from the distance covered. With startZ
// 100 and fadeDistance 40, a runner at 120 is halfway, which gives 0.75 between 0.5 and 1. Leaving
// early makes `f` 1, so the theme still ends exactly at `to`.
Routine Tunnel::Fade(Ref<Tunnel> self, float from, float to) {
    const Ref<Character> runner = Character::Instance();
    if (!runner) co_return;
    while (runner->z < self->startZ) co_await NextFrame{};
    const Ref<InitAssets> assets = InitAssets::Instance();  // Looked up once: a miss is logged.
    for (;;) {
        // A fade over no distance is over at once.
        const float f =
            self->inTunnel && self->fadeDistance > 0 ? (runner->z - self->startZ) / self->fadeDistance : 1;
        if (assets) assets->ApplyThemeBlend(SmoothStep(from, to, f));
        if (f >= 1) break;
        // The blend is applied once every kFadeFrames frames, not on each one.
        for (int i = 0; i < kFadeFrames; ++i) co_await NextFrame{};
    }
}

}  // namespace game
