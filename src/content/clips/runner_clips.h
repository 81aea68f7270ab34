// The runner's clips, authored from key poses: on foot, in the movement modes, on the boards and
// the raft, and the poses held at a crash. Each is made the first time it is asked for, then shared.
#pragma once

#include <string_view>
#include <vector>

#include "content/prelude.h"
#include "engine/animation/clip_player.h"

namespace content {

// Seconds. The roll lasts as long as its clip, and the rules end it there.
inline constexpr float kRollClipLength = 0.6f;
// A jump of 20 rises and falls in this time; the jump clip spans it.
inline constexpr float kJumpAirTime = 0.89f;

// Null for a name that is not a runner clip.
ClipHandle RunnerClip(std::string_view name);
// Every name RunnerClip answers.
const std::vector<std::string_view>& RunnerClipNames();

// The board's and the raft's own clips, which mirror the runner's by name; null for other names.
ClipHandle BoardClip(std::string_view name);
ClipHandle RaftClip(std::string_view name);
const std::vector<std::string_view>& BoardClipNames();
const std::vector<std::string_view>& RaftClipNames();

// The guard's own clips: its catches and its reactions when the runner is hit by a train or falls
// into water; it runs, jumps, dodges and rolls with the runner's clips.
ClipHandle GuardClip(std::string_view name);
const std::vector<std::string_view>& GuardClipNames();

// Adds the clips that no list registers but that the run plays on the model: the guard's catch, the
// magnet pose and the super-shoes run.
void AddModelClips(ClipPlayer& player);

}  // namespace content
