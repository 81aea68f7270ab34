// The scene's table of interface tuning values that many screens read: where the menu model stands
// on each screen, where the tutorial finger points at each step, a few sprite names and colours,
// and the free video's amounts. Readers never change it.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

// The values with their defaults; the scene's table may override any of them.
struct UITuning {
    Vec3 characterScreenSelectedButtonPos{0, -145, 0};
    Vec3 characterScreenCharacterModelLocalPos{0, -40, 0};
    Vec3 characterScreenCharacterModelLocalScl{22, 22, 22};
    Vec3 characterScreenCharacterModelLocalRot{0, 180, 0};
    Vec3 helmetScreenCharacterModelLocalPos{0, 0, 0};
    Vec3 helmetScreenCharacterModelLocalScl{22, 22, 22};
    Vec3 helmetScreenCharacterModelLocalRot{20, 154.5f, 358};
    Vec3 celebrationCharacterUnlockCharacterModelLocalPos{0, 0, 0};
    Vec3 celebrationCharacterUnlockCharacterModelLocalScl{22, 22, 22};
    Vec3 celebrationCharacterUnlockCharacterModelLocalRot{0, 180, 0};
    Vec3 celebrationHelmUnlockCharacterModelLocalPos{0, -90, 0};
    Vec3 celebrationHelmUnlockCharacterModelLocalScl{22, 22, 22};
    Vec3 celebrationHelmUnlockCharacterModelLocalRot{0, 60, 0};
    Vec3 celebrationHighScoreCharacterModelLocalPos{0, -90, 0};
    Vec3 celebrationHighScoreCharacterModelLocalScl{22, 22, 22};
    Vec3 celebrationHighScoreCharacterModelLocalRot{0, 60, 0};
    Vec3 tryCharacterModelLocalPos{0, -100, 0};
    Vec3 tryCharacterModelLocalScl{18, 18, 18};
    Vec3 tryCharacterModelLocalRot{0, 180, 0};
    Vec3 dailyCharacterModelLocalPos{0, -100, 0};
    Vec3 dailyCharacterModelLocalScl{18, 18, 18};
    Vec3 dailyCharacterModelLocalRot{0, 180, 0};
    Vec3 mainScreenPlayFingerOffset{0, 212, 0};
    float mainScreenPlayFingerRotZ = 100;
    Vec3 mainScreenCharFingerOffset{-66, 194, 0};
    float mainScreenCharFingerRotZ = 120;
    Vec3 mainScreenChestFingerOffset{22, 185, 0};
    float mainScreenChestFingerRotZ = 80;
    Vec3 mainScreenTaskFingerOffset{22, 185, 0};
    float mainScreenTaskFingerRotZ = 80;
    Vec3 mainScreenOnlineFingerOffset{22, 5, 0};
    float mainScreenOnlineFingerRotZ = 80;
    Vec3 characterScreenShifterFingerOffset{-105, 69, 0};
    float characterScreenShifterFingerRotZ = 175;
    Vec3 characterScreenSelectFingerOffset{145, -40, 0};
    float characterScreenSelectFingerRotZ = 0;
    Vec3 shopScreenFreeFingerOffset{101, -49, 0};
    float shopScreenFreeFingerRotZ = 0;
    Vec3 chestPopupButtoneFingerOffset{119, -37, 0};
    float chestPopupButtoneFingerRotZ = 0;
    Vec3 taskPopupButtoneFingerOffset{119, -37, 0};
    float taskPopupButtoneFingerRotZ = 0;
    Vec3 ingameUIHeadStartFingerOffset{0, 212, 0};
    float ingameUIHeadStartFingerRotZ = 100;
    Vec3 ingameUIScoreboostFingerOffset{-66, 194, 0};
    float ingameUIScoreboostFingerRotZ = 120;
    std::string coin = "jinbi";
    std::string key = "diamond";
    std::string fillSpriteNameFormat = "AX_{0}Btn";
    std::string slotFormat = "AX_slot{0}";
    // The daily reward cells' label colours; the scene sets them.
    Color dayLblActive{0, 0, 0, 0}, rewardLblActive{0, 0, 0, 0};
    Color dayLblInactive{0, 0, 0, 0}, rewardLblInactive{0, 0, 0, 0};
    std::string achievementCellFillSpriteName = "AX_{0}Btn";
    int freeViewCoinReward = 400;
    int freeViewGemReward = 2;
};

class UIPosScalesAndAtlas : public Component, public UITuning {
public:
    // The first table of the loaded scenes, cached; empty when there is none.
    static Ref<UIPosScalesAndAtlas> Instance();
    // The scene's values, or the defaults when it has no table.
    static const UITuning& Values();

    // A finger at a target: its world position plus an offset in interface units, turned about z.
    static void PlaceFinger(Node& finger, const Node& target, Vec3 offset, float rotZ);

protected:
    // The table that serves the readers hands the free video's amounts to the reward manager.
    void Start() override;
};

}  // namespace game
