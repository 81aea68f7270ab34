// The price of a paid revive and the flags of the save-me flow. The price starts at 2 keys in each
// run and doubles after every revive by keys or by video; the flags tell the run that the save-me
// popup holds it (the clocks stand still) and that a key purchase was started from there.
#pragma once

namespace game {

class SaveMeManager {
public:
    static int GetNumberOfKeysToSaveMe();
    // After a revive by keys or by video. Doubles, stopping at the largest int; 0 or less restarts at 2.
    static void IncrementNumberOfUsedKeys();
    static void ResetSaveMeForNewRun();
    // The results of a key purchase started from the save-me popup.
    static void SendReviveIfPurchaseSucceeded();
    static void SkipReviveIfPurchaseFailed();

    static bool& IS_PURCHASE_MADE_FROM_INGAME();
    static bool& IS_PURCHASE_RUNNING_INGAME();
};

}  // namespace game
