// The riding clips of a hoverboard or the raft: pairs of a runner clip and the ride's own clip of the
// same name. At a mount they are added to both players and their names written into the runner's
// clip table, so the ride plays in step with every clip the runner plays.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "game/prelude.h"

namespace game {

struct AnimationPair {
    ClipHandle characterAnimationClip;  // required
    ClipHandle helmetAnimationClip;     // may be none
};

using AnimationPairs = std::vector<AnimationPair>;

struct HelmetAnimationList {
    ClipHandle defaultHelmetAnimation;
    AnimationPairs runAnimations, superRunAnimations, landAnimations, jumpAnimations, hangtimeAnimations,
        rollAnimations, dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations,
        getOnHelmAnimations;
};

// Adds each pair's runner clip (once) and ride clip (every time) to the players; gives the runner
// clips' names. A pair without a runner clip is a template fault: nothing, and false.
bool GetNamesAddAnimationClips(const AnimationPairs& pairs, ClipPlayer* avatarAnimation,
                               ClipPlayer* rideAnimation, std::vector<ClipHandle>& addedClipsList,
                               std::vector<std::string>& names);

class HelmetRendering : public Component {
public:
    using AnimationList = HelmetAnimationList;

    ClipHandle defaultHelmetAnimation;
    AnimationPairs runAnimations, superRunAnimations, landAnimations, jumpAnimations, hangtimeAnimations,
        rollAnimations, dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations,
        getOnHelmAnimations;

    // The eleven pair lists, for the fallback of boards that leave one empty.
    AnimationList Lists() const;

    void Initialize(Ref<ClipPlayer> avatarAnimation, Ref<ClipPlayer> helmetAnimation,
                    const AnimationList& defaultAbilityAnimationLists,
                    std::vector<ClipHandle>& addedClipsList);

    std::unique_ptr<Component> Copy() const override { return std::make_unique<HelmetRendering>(*this); }
};

class RaftRendering : public Component {
public:
    ClipHandle defaultAnimation;
    AnimationPairs runAnimations, superRunAnimations, landAnimations, jumpAnimations, hangtimeAnimations,
        rollAnimations, dodgeLeftAnimations, dodgeRightAnimations, grindAnimations, grindLandAnimations,
        getOnRaftAnimations;

    void Initialize(Ref<ClipPlayer> avatarAnimation, Ref<ClipPlayer> raftAnimation,
                    std::vector<ClipHandle>& addedClipsList);

    std::unique_ptr<Component> Copy() const override { return std::make_unique<RaftRendering>(*this); }
};

}  // namespace game
