// The mine's scripted change of cart: the runner reaches a trigger, a camera of its own shows a black
// cat and an explosion, the carts are swapped, and the cat runs off ahead at the level's speed.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/prelude.h"
#include "game/presentation/audio_player.h"
#include "game/world/base_o.h"

namespace engine {
class Camera;
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace game {

class MineBlackCatController : public BaseO, public TriggerListener {
public:
    struct AnimationAndClips {
        Ref<ClipPlayer> curAnimation;
        std::vector<std::string> clips;  // Played in order.
    };

    static Ref<MineBlackCatController>& instance();

    void OnActivate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Keeps only the cart of the runner's lane.
    void HideMineCar();

    Ref<Camera> cameraBC;
    AnimationAndClips charAni, boomAni;
    std::vector<Ref<ParticleSystem>> particleSystems;
    bool hide = false;
    bool hasTurnZ_180 = false;
    float interval = 1.5f;
    Ref<BoxCollider> boxCollider;
    AudioClipInfo clipInfo;
    bool IsBalckCat = false;
    Ref<Node> blackCatTrans;
    float hideBlackCatTime = 4;
    Vec3 blackOriPos{};
    Ref<Node> boomCopy;
    Ref<ParticleSystem> boomCopyEffect;
    std::vector<Ref<Node>> mineCarObj;

protected:
    void Start() override;

private:
    static Routine PlayClips(Ref<MineBlackCatController> self, bool cat);
    static Routine CatRun(Ref<MineBlackCatController> self);
};

}  // namespace game
