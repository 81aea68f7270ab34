// The short wait between a video button's click and the advert: a loading message, then, after a
// random 10 to 59 counted frames, the request to the SDK. The run controller closes it when the advert
// begins or fails; with no answer it closes itself after 1800 counted frames. Its count halts while
// the run is paused.
#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
}

namespace game {

class VideoLoadingPopup : public UIBaseScreen {
public:
    static constexpr const char* kName = "VideoLoadingPopup";

    // The latest request, shared by every owner: 1 interstitial, 2 rewarded video, else nothing.
    struct Statics {
        int adType = 0;
        int rewardId = 0;
        std::string ad_position;
        std::string ad_reason;
    };
    static Statics& Latest();
    // Sets the statics and opens the popup.
    static void Request(int adType, int rewardId, std::string_view position, std::string_view reason);

    void Show() override;
    void Hide() override;

    Ref<Label> content;
    int min_delay = 10;
    int max_delay = 60;  // Excluded.
    int delay = 0;
    int max = 1800;
    int frame = 0;

protected:
    void Update() override;

private:
    bool shown_ = false;
};

}  // namespace game
