/*
 * Keeps the running attachments in a list of pointers and drives them by stepping their routines
 * from Update. Add enters an attachment with a fresh routine, the pause calls work through the
 * attachment's own methods, and the two stop calls leave a flag for the routine to read. An
 * attachment leaves the list only when its routine has finished.
 */
#include "game/powerups/character_attachment_collection.h"

#include <algorithm>

#include "game/powerups/character_attachment.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/double_score_multiplier.h"
#include "game/powerups/helmet.h"
#include "game/powerups/super_shoes.h"

namespace game {

CharacterAttachmentCollection::CharacterAttachmentCollection()
    : helmet_(&Helmet::Instance()),
      superShoes_(&SuperShoes::Instance()),
      coinMagnet_(&CoinMagnet::Instance()),
      doubleScoreMultiplier_(&DoubleScoreMultiplier::Instance()) {}

void CharacterAttachmentCollection::Add(ICharacterAttachment& modifier) {
    if (IsActive(modifier)) {
        // Reset comes before the old routine is replaced: that routine never reaches its ending,
        // so what it switched on has to be undone here.
        modifier.Reset();
    } else {
        modifiers.push_back(&modifier);
    }
    modifier.Current = modifier.Begain();
}

bool CharacterAttachmentCollection::IsActive(const ICharacterAttachment& modifier) const {
    return std::ranges::find(modifiers, &modifier) != modifiers.end();
}

void CharacterAttachmentCollection::PauseInFlypackMode() {
    for (ICharacterAttachment* modifier : modifiers)
        if (modifier->ShouldPauseInFlypack()) modifier->Pause();
}

void CharacterAttachmentCollection::Resume() {
    for (ICharacterAttachment* modifier : modifiers) modifier->Resume();
}

// A paused attachment is not stepped, so it reads the flag only once it has been resumed.
void CharacterAttachmentCollection::Stop() {
    for (ICharacterAttachment* modifier : modifiers) modifier->Stop = StopFlag::STOP;
}

void CharacterAttachmentCollection::StopWithNoEnding() {
    for (ICharacterAttachment* modifier : modifiers) modifier->Stop = StopFlag::STOP_NO_ENDING;
}

void CharacterAttachmentCollection::Update() {
    if (modifiers.empty()) return;
    deadModifiers.clear();
    // A step may add an attachment; only those present before the loop are stepped now.
    const std::size_t count = modifiers.size();
    // By index, since an attachment added during a step can make the vector reallocate, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        ICharacterAttachment* modifier = modifiers[i];
        if (modifier->Paused) continue;
        if (!modifier->Current.Step()) deadModifiers.push_back(modifier);
    }
    for (ICharacterAttachment* dead : deadModifiers) std::erase(modifiers, dead);
}

}  // namespace game
