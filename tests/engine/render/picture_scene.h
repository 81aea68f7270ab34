// A winter-morning street of the first city, built with the modelling kit: three tracks, a train,
// brick fronts in two rows, a bridge overhead, a coin line, a spark burst and a trail. The picture
// test draws it, and the timing test measures it.
#pragma once

#include "engine/base/ref.h"

namespace engine {
class Camera;
class Node;
class ParticleSystem;
}  // namespace engine

struct PictureScene {
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::ParticleSystem> burst;
    engine::Ref<engine::Node> trailHead;
    int triangles = 0;  // In the world's meshes.
};

// `pieces` of track, each with its buildings, from just behind the camera.
PictureScene BuildPictureScene(int pieces = 4);
