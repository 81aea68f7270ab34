// The key poses that the runner's clips are made of, and the ride clips, kept apart from the
// on-foot table. Only the clip sources include this.
#pragma once

#include <string_view>
#include <vector>

#include "content/clips/pose_kit.h"

namespace content {
namespace pose {

// Running, with the left foot striking and with the right knee driving through.
Pose RunContact();
Pose RunPassing();
Pose SprintContact();
Pose SprintPassing();
Pose BoundContact();  // the long, springing stride of the super shoes
Pose BoundPassing();
Pose Crouch();  // both feet flat, knees deep, arms back
Pose PushOff();
Pose Tuck();
Pose Star();
Pose ReachDown();  // legs reaching for the ground
Pose Squash();
Pose RollBall();
Pose DodgeLeft();
Pose DodgeLeftStep();
Pose Flinch();
Pose Trip();
Pose BumpLeft();
Pose ShoulderLeft();
Pose SmackMid();
Pose SmackHigh();
Pose Slump();
Pose Sprawl();
Pose Flung();
Pose Splash();
Pose Tread();
Pose Collared();
Pose Grab();
Pose WallRun();
Pose WallRunB();
Pose Surf();
Pose SurfB();

}  // namespace pose

// The runner's clips of the jetpack, pogo stick, cart, boards and raft; null for other names.
ClipHandle RideRunnerClip(std::string_view name);
const std::vector<std::string_view>& RideRunnerClipNames();

}  // namespace content
