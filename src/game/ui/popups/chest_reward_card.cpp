/*
 * Fills one prize card and plays its effects. Show comes first: it looks up the template and works
 * out the counts that InitProgress and RefreshProgress use for the bar. Appear and Double act on
 * the card's look alone, and Double's colour lasts until the card is next enabled.
 */
#include "game/ui/popups/chest_reward_card.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/ui/kit_widgets.h"

namespace game {

void UIChestReward::OnEnable() {
    if (numberLbl) numberLbl->color = kWhite;
    if (tweenScale) tweenScale->ResetToBeginning();
}

void UIChestReward::Show(PrizeEntryType type, int amount) {
    // A count-up left from the previous prize would go on writing to the bar.
    StopAllRoutines();
    if (sliderGo) sliderGo->SetActive(false);
    _template = ChestsData::GetPrizeEntryTemplate(type);
    if (!_template) {
        Log::Error("There is not a PrizeEntryTemplate with the type of {}", EnumName(type));
        return;
    }
    if (fillSpr) fillSpr->spriteName = _template->bg_large;
    if (iconSpr) {
        iconSpr->spriteName = _template->icon;
        const Vec2 natural = iconSpr->NaturalSize();
        // With a background 200 wide, iconSize 0.6 and a 100 by 80 sprite, the icon becomes 120 by
        // 96. A sprite without height counts as square.
        const float width = std::trunc((fillSpr ? fillSpr->width() : natural.x) * iconSize);
        const float aspect = natural.y > 0 ? natural.x / natural.y : 1;
        iconSpr->size = {width, std::trunc(width / aspect)};
    }
    if (numberLbl) numberLbl->SetText(std::to_string(amount));
    if (descripeLbl) {
        std::string text = Strings::Get(_template->description);
        if (type == PrizeEntryType::Scorebooster)
            text = Format(
                text, static_cast<int>(PlayerInfo::Instance().GetPowerupDuration(PropType::scorebooster)));
        descripeLbl->SetText(text);
    }
    // Have() is taken to include this prize already: with 12 held and a prize of 5, the bar starts
    // at 7 and counts up to 12.
    _have = _template->Have() - amount;
    _total = static_cast<float>(_template->Total());
}

bool UIChestReward::InitProgress(bool counting, int amount) {
    if (!_template || !_template->UseSlider()) return false;
    if (sliderGo) sliderGo->SetActive(true);
    if (counting) {
        RefreshProgress(0);
        StartRoutine(CountUp(amount));
    } else {
        // Without counting, the bar goes straight to the current count, prize included.
        _have = _template->Have();
        RefreshProgress(0);
    }
    return true;
}

void UIChestReward::RefreshProgress(int added) {
    const int count = added + _have;
    // A total of 0 shows a full bar instead of dividing by it.
    if (slider) slider->SetValue(_total > 0 ? static_cast<float>(count) / _total : 1);
    if (progressLbl) progressLbl->SetText(Format("{0}/{1}", count, static_cast<int>(_total)));
}

Routine UIChestReward::CountUp(int amount) {
    for (int counter = 1; counter <= amount; ++counter) {
        RefreshProgress(counter);
        // Leaves without a wait after the last step: a prize of 3 takes 10 frames, not 15.
        if (counter == amount) break;
        for (int frame = 0; frame < kFramesPerCountStep; ++frame) co_await NextFrame{};
    }
}

float UIChestReward::Appear() {
    if (!anim) return 0;
    anim->Stop();
    anim->Play("Appear");
    const ClipHandle clip = anim->GetClip("Appear");
    return clip ? clip->Length() : 0;
}

void UIChestReward::Stop() {
    if (anim) anim->Stop();
}

void UIChestReward::Double(int amount) {
    if (numberLbl) {
        numberLbl->SetText(std::to_string(amount));
        numberLbl->color = targetColor;
    }
    if (particle) particle->Play();
    if (tweenScale) {
        tweenScale->ResetToBeginning();
        tweenScale->PlayForward();
    }
}

}  // namespace game
