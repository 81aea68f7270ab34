/*
 * Sets up a board or raft at its mount: the clips of each move go to the runner's and the ride's
 * players, and the runner clips' names go into the shared table that later draws read. A board
 * fills its empty lists from the defaults, while a raft uses only its own. The list of clips
 * already added belongs to the caller and has to last from mount to mount, or the runner's player
 * would be given the same clips again.
 */
#include "game/presentation/helmet_rendering.h"

#include <algorithm>

#include "game/presentation/character_rendering.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// Registers the list and writes its names into the entry; false, with the entry left as it was, for
// a list with a pair that lacks its runner clip.
bool Write(const AnimationPairs& pairs, ClipPlayer* avatar, ClipPlayer* ride, std::vector<ClipHandle>& added,
           Names* entry) {
    // Names are gathered apart and moved over only on success, so a failing list cannot leave a
    // half-filled entry.
    Names names;
    if (!GetNamesAddAnimationClips(pairs, avatar, ride, added, names)) {
        Log::Error("character cannot be null.");
        return false;
    }
    if (entry) *entry = std::move(names);
    return true;
}

// Gives back a reference and no copy, so both lists have to outlive its use.
const AnimationPairs& OwnOr(const AnimationPairs& own, const AnimationPairs& fallback) {
    return own.empty() ? fallback : own;
}

}  // namespace

bool GetNamesAddAnimationClips(const AnimationPairs& pairs, ClipPlayer* avatarAnimation,
                               ClipPlayer* rideAnimation, std::vector<ClipHandle>& addedClipsList,
                               std::vector<std::string>& names) {
    for (const AnimationPair& pair : pairs) {
        // Stops at the first bad pair. Clips of the pairs before it have already been added and
        // stay so.
        if (!pair.characterAnimationClip) return false;
        const ClipHandle& clip = pair.characterAnimationClip;
        // Without a runner's player the clip is not recorded either, so a later call that has one
        // still adds it.
        if (avatarAnimation &&
            std::find(addedClipsList.begin(), addedClipsList.end(), clip) == addedClipsList.end()) {
            addedClipsList.push_back(clip);
            avatarAnimation->AddClip(clip);
        }
        // Not checked against the list, which tracks the runner's player alone; another ride
        // brings another player that needs its clips.
        if (rideAnimation && pair.helmetAnimationClip) rideAnimation->AddClip(pair.helmetAnimationClip);
        // Named even when the clip was added earlier, since the table is rewritten at each mount.
        names.push_back(clip->name);
    }
    return true;
}

HelmetRendering::AnimationList HelmetRendering::Lists() const {
    // Filled by position, so the order must match the struct's fields. The pair lists share one
    // type, and two swapped ones would still compile. The default clip is left empty.
    return {nullptr,         runAnimations,       superRunAnimations,
            landAnimations,  jumpAnimations,      hangtimeAnimations,
            rollAnimations,  dodgeLeftAnimations, dodgeRightAnimations,
            grindAnimations, grindLandAnimations, getOnHelmAnimations};
}

void HelmetRendering::Initialize(Ref<ClipPlayer> avatarAnimation, Ref<ClipPlayer> helmetAnimation,
                                 const AnimationList& defaults, std::vector<ClipHandle>& addedClipsList) {
    // A mismatch is only logged; the mount goes on.
    if (jumpAnimations.size() != hangtimeAnimations.size())
        Log::Error("Lists of helmet jumps and helmet hangtime animations does not have the same length ({})",
                   node().name);
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    CharacterRendering::Animations* table = rendering ? &rendering->animations : nullptr;
    ClipPlayer* avatar = avatarAnimation ? &*avatarAnimation : nullptr;
    ClipPlayer* board = helmetAnimation ? &*helmetAnimation : nullptr;
    // Without a table the entry is null, which Write accepts: the clips are still added and only
    // the names are dropped.
    const auto entry = [table](std::vector<std::string> CharacterRendering::Animations::*member) {
        return table ? &(table->*member) : nullptr;
    };
    using A = CharacterRendering::Animations;
    const std::pair<const AnimationPairs*, std::vector<std::string>*> lists[] = {
        {&OwnOr(runAnimations, defaults.runAnimations), entry(&A::RUN)},
        {&OwnOr(superRunAnimations, defaults.superRunAnimations), entry(&A::SUPERRUN)},
        {&OwnOr(landAnimations, defaults.landAnimations), entry(&A::LAND)},
        {&OwnOr(jumpAnimations, defaults.jumpAnimations), entry(&A::JUMP)},
        {&OwnOr(hangtimeAnimations, defaults.hangtimeAnimations), entry(&A::HANGTIME)},
        {&OwnOr(rollAnimations, defaults.rollAnimations), entry(&A::ROLL)},
        {&OwnOr(dodgeLeftAnimations, defaults.dodgeLeftAnimations), entry(&A::DODGE_LEFT)},
        {&OwnOr(dodgeRightAnimations, defaults.dodgeRightAnimations), entry(&A::DODGE_RIGHT)},
        {&OwnOr(grindAnimations, defaults.grindAnimations), entry(&A::GRIND)},
        {&OwnOr(grindLandAnimations, defaults.grindLandAnimations), nullptr},
        {&OwnOr(getOnHelmAnimations, defaults.getOnHelmAnimations), entry(&A::GET_ON)},
    };
    // Stops at the first failing list. If the jumps fail, the run, super run and landing entries
    // are already new while the rest keep their old names.
    for (const auto& [pairs, names] : lists)
        if (!Write(*pairs, avatar, board, addedClipsList, names)) return;
    if (board && defaultHelmetAnimation) board->AddClip(defaultHelmetAnimation);
    // A board without a default clip leaves the previous default name in place.
    if (defaultHelmetAnimation && table) table->DEFAULT_ANIMATION = defaultHelmetAnimation->name;
}

void RaftRendering::Initialize(Ref<ClipPlayer> avatarAnimation, Ref<ClipPlayer> raftAnimation,
                               std::vector<ClipHandle>& addedClipsList) {
    if (jumpAnimations.size() != hangtimeAnimations.size())
        Log::Error("Lists of raft jump and hangtime animations does not have the same length ({})",
                   node().name);
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    CharacterRendering::Animations* table = rendering ? &rendering->animations : nullptr;
    ClipPlayer* avatar = avatarAnimation ? &*avatarAnimation : nullptr;
    ClipPlayer* ride = raftAnimation ? &*raftAnimation : nullptr;
    const auto entry = [table](std::vector<std::string> CharacterRendering::Animations::*member) {
        return table ? &(table->*member) : nullptr;
    };
    using A = CharacterRendering::Animations;
    // There is no fallback here, so an empty list leaves its table entry empty. The grind landings
    // get no entry: their clips are added but their names are not kept.
    const std::pair<const AnimationPairs*, std::vector<std::string>*> lists[] = {
        {&runAnimations, entry(&A::RUN)},
        {&landAnimations, entry(&A::LAND)},
        {&jumpAnimations, entry(&A::JUMP)},
        {&hangtimeAnimations, entry(&A::HANGTIME)},
        {&rollAnimations, entry(&A::ROLL)},
        {&dodgeLeftAnimations, entry(&A::DODGE_LEFT)},
        {&dodgeRightAnimations, entry(&A::DODGE_RIGHT)},
        {&grindAnimations, entry(&A::GRIND)},
        {&grindLandAnimations, nullptr},
        {&getOnRaftAnimations, entry(&A::GET_ON)},
    };
    for (const auto& [pairs, names] : lists)
        if (!Write(*pairs, avatar, ride, addedClipsList, names)) return;
    // Reached only when all the lists above were accepted.
    if (ride && defaultAnimation) ride->AddClip(defaultAnimation);
    if (defaultAnimation && table) table->DEFAULT_ANIMATION = defaultAnimation->name;
}

}  // namespace game
