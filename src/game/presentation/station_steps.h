// The steps a station script is made of: walking, idling, creating figures and holding. Each sits on
// one child of a PointList; its node's pose is the point it walks to, stands on or creates at.
// Clips are added to the figure when the script starts and, with `removeClipAtLast`, removed when it
// stops.
#pragma once

#include <string>
#include <vector>

#include "game/presentation/points_manager.h"

namespace game {

class CharacterModel;
class UIScreenController;

// Walks to the point at a constant speed.
class Move : public Point {
public:
    ClipHandle animClip;
    float animSpeed = 1;
    float moveSpeed = 10;  // Units a second.
    bool removeClipAtLast = false;
    AudioClipInfo audioClip;
    bool onStop = false;  // Twice the speed.

    void OnStart(PointsManager& manager) override;
    void OnEnd(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;
};

// Jumps to the ground under the point.
class MoveTo : public Point {
public:
    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;
};

// Walks so that the clip's length sets the walking time; `frame` frames of it are spent standing,
// at its start (`front`) or at its end.
class MoveAnimation : public Point {
public:
    ClipHandle clip;
    float speed = 1;
    bool animationDrive = false;  // The clip moves the figure itself.
    bool front = false;
    float frame = 0;
    bool removeClipAtLast = false;
    bool rotate = false;

    void OnStart(PointsManager& manager) override;
    void OnEnd(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;

private:
    float moveSpeed = 0, moveTime = 0, time = 0;
};

// Random clips in place, the figure's root following an animated bone.
class MoveRandomAnimation : public Point {
public:
    std::vector<ClipHandle> clipNames;
    bool removeClipAtLast = false;

    void OnStart(PointsManager& manager) override;
    void OnEnd(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;

private:
    void Pick(PointsManager& manager);

    Vec3 initPos{};
    ClipHandle clip;
    float time = 0;
};

// A walk that speeds up from `initialSpeed` by `acc` a second up to `maxSpeed`.
class VariableMove : public Point {
public:
    ClipHandle animClip;
    float animSpeed = 1;
    AudioClipInfo audioClip;
    float initialSpeed = 10, acc = 0, maxSpeed = 10;
    bool removeClipAtLast = false;

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;

private:
    float speed = 0;
};

// Stands for a random time in [minInterval, maxInterval] seconds.
class Idel : public Point {
public:
    ClipHandle idelClip;
    float minInterval = 0, maxInterval = 0;
    bool removeClipAtLast = false;

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;

private:
    float time = 0;
};

// Plays random clips, never the same twice in a row, until a break.
class IdelLoopRandomAnimation : public Point {
public:
    std::vector<ClipHandle> randomClip;
    bool removeClipAtLast = false;

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;

private:
    void Pick(PointsManager& manager);

    std::string clip;
    float time = 0;
};

// The player's character idles as in the menus until a break.
class PlayerAvatarAnimation : public Point {
public:
    Ref<CharacterModel> characterModel;

    void OnStart(PointsManager& manager) override;
    void OnEnd(PointsManager& manager) override;

private:
    Ref<CharacterModel> model_;
};

// Shows one of the named characters, not the player's own nor one already on the stage.
class CreateCharacter : public Point {
public:
    std::vector<std::string> characterName;
    std::vector<int> characterThemeId;  // Parallel to characterName.

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;

private:
    void Create(PointsManager& manager);
};

// After a random wait, a new figure from the manager's template.
class Create : public Point {
public:
    float minInterval = 0, maxInterval = 0;

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnImility(PointsManager& manager) override;

private:
    float time = 0;
};

// Freezes the figure in one frame of a clip.
class Sample : public Point {
public:
    ClipHandle idelClip;
    int frame = 0;
    bool removeClipAtLast = false;

    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;
    void OnInit(PointsManager& manager) override;
    void OnWholeEnd(PointsManager& manager) override;
};

// Holds until the main menu is on top with no popup waiting.
class WaitUntil : public Point {
public:
    void OnStart(PointsManager& manager) override;
    bool OnUpdate(PointsManager& manager) override;

private:
    Ref<UIScreenController> uiscreen;
};

// Holds, the figure frozen, until the manager is released.
class Wait : public Point {
public:
    void OnStart(PointsManager& manager) override;
};

}  // namespace game
