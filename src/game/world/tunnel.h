// A tunnel or a passage stair: a trigger volume that hands the runner to the on-foot state, or to the
// mine car during a ride, when it enters and leaves. Stairs also fade the city's look over part of
// their length.
#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

class Game;

class Tunnel : public Component, public TriggerListener {
public:
    enum class TunnelType { Tunnel = 0, Upstair = 1, Downstair = 2, None = 3 };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    TunnelType type = TunnelType::Tunnel;
    Ref<game::Game> game;
    float tunnelLength = 0;
    float slope = 1;  // Height gained per unit of z.
    Ref<Node> start, end, fadeInOut;
    float fadeDistance = 0, startZ = 0;
    bool inTunnel = false;

    static constexpr int kFadeFrames = 5;  // The fade is updated every fifth frame.

protected:
    void Awake() override;

private:
    static Routine Fade(Ref<Tunnel> self, float from, float to);
};

}  // namespace game
