// The box on the main-menu stage that drops in while the player has free experience videos left
// today, and opens the free video popup when tapped. Out of sight it is parked high above the stage.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "game/prelude.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Game;

class FreeViewBox : public Component, public ClipEventReceiver {
public:
    static constexpr float kParkHeight = 1000;

    // Called by the box's fall clip as it lands.
    void PlayParticleSystem();
    void StopParticleSystem();
    // The fall clip's landing event names PlayParticleSystem.
    void OnClipEvent(const ClipEvent& event, ClipState& state) override;
    // The tap: only over a quiet main menu.
    void OnClick();
    void OnIntroRun();
    void OnChangedScreen(std::string screenName);

    float wait = 0;  // Seconds before the box drops.
    Ref<ParticleSystem> ps;
    float interval = 10;  // Seconds in a shop-like screen after which the box leaves.
    Ref<ClipPlayer> anim;
    Ref<Game> game;
    Vec3 originPos{};
    bool isShow = false;
    float time = 0;
    std::vector<std::string> _screenNames;
    bool canReDrop = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Park();
    // A tap that no widget takes and that the menu camera sees land on the box.
    bool TappedOnBox() const;
};

}  // namespace game
