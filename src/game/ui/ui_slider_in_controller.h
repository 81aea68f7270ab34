// Two ways to tell the player something in passing: banners that slide in one at a time from a
// queue (missions and achievements done, a task set done, unlocks, short error and information
// texts), and the one-line message of the run's hint zones, with a queue of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/economy/character_type.h"
#include "game/prelude.h"

namespace game {

class UIMessageHelper;
class UISlideInErrorMessage;
class UISlideInTaskHelper;
class UISlideInTaskSetHelper;
class UISlideInTopRunTip;
class UISlideInUnlock;

class UISliderInController : public Component {
public:
    enum class SlideInType { TopRunTip, Task, TaskSet, Achievement, Unlock, ErrorMessage };

    // One waiting banner.
    class SlideIn {
    public:
        explicit SlideIn(SlideInType type) : _type(type) {}
        SlideIn(SlideInType type, std::string payload) : _payload(std::move(payload)), _type(type) {}
        SlideIn(SlideInType type, std::int32_t payloadInt) : _payloadInt(payloadInt), _type(type) {}

        SlideInType type() const { return _type; }
        const std::string& payload() const { return _payload; }
        std::int32_t payloadInt() const { return _payloadInt; }

    private:
        std::string _payload;
        std::int32_t _payloadInt = 0;
        SlideInType _type;
    };

    Ref<UIMessageHelper> messageHelper;
    Ref<UISlideInTaskHelper> taskHelperSlide;
    Ref<UISlideInTaskSetHelper> taskSetHelperSlide;
    Ref<UISlideInUnlock> unlockSlide;
    Ref<UISlideInErrorMessage> errorMessageSlide;
    Ref<UISlideInTopRunTip> topRunTipSlide;

    bool slideInActive = false;
    bool messageIsShowing = false;
    std::vector<SlideIn> numOfTaskSetSlide;
    std::vector<SlideIn> queueSliderIn;
    std::deque<std::string> queueMessage;

    static Ref<UISliderInController> Instance();

    void QueueSlideIn(SlideIn slideIn);
    void ReadyForNextSlide();
    int NumberOfTaskSetSlideIns();
    void QueueMessage(const std::string& message) { _QueueMessage(message); }
    void ReadyForNextMessage();
    bool Stop() const { return stopping; }
    void SetStop(bool stop);

    // Entry points of other parts.
    void OnNetErrorPickedUp();
    void OnDataErrorPickedUp();
    void OnGetSuccessPickedUp();
    void OnNoFreeViewPickedUp();
    void OnTrialFinished();
    void OnRecodeStatusPickedUp(bool success);
    void OnNeedEnoughLevel(int level);
    void OnNeedEnoughSymbol(const std::string& symbol);
    void OnErrorMessage(const std::string& description);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSlideIn();
    void _QueueMessage(const std::string& text);
    void ShowNextMessage();
    void QueueUnlessGameOver(const std::string& text);
    void OnChangedScreen(std::string screenName);
    void OnTaskCompleted(std::string message);
    void OnTaskSetCompleted();
    void OnAchievementCompleted(std::string message);
    void OnSymbolPickUp(Characters::CharacterType type);
    void PreloadAllSlide();

    bool stopping = false;
    bool hasPreloadAllSlide = false;
};

}  // namespace game
