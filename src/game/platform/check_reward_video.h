// The part of every button that offers a reward for watching a video: its three looks (usable,
// loading, no network), the analytics of its showing and its click, the decision whether a click
// asks for a video or an interstitial in its place, and the request through "VideoLoadingPopup".
// The button pays nothing: its owner pays on the ad events for its own reward id.
#pragma once

#include <string>
#include <string_view>

#include "game/core/globals.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Label;
class Sprite;
class TweenScale;
}  // namespace engine

namespace game {

class CheckRewardVideo : public Component {
public:
    void Show(bool collider, std::string_view ap_pos, std::string_view ad_reason, std::string_view pos_name,
              std::string_view code_id, int lev);
    void ShowNormal();
    void ShowSpecail();
    void RefreshvideoBtn(std::string_view statistivs_val);
    Globals::RewardVideoState ClickCheckVideoState();
    void ShowVideoByloading(int adtype, int rewarid, std::string_view ap_pos, std::string_view ad_reason,
                            std::string_view pos_name, std::string_view code_id, int lev);
    void ShowADbyNOVideo();
    void ClickClose() { CurRewardVideoState = Globals::RewardVideoState::None; }
    // Owners call it with false when they are enabled and disabled; it only ever clears the mark.
    void SetclickVideoBtn(bool /*isclick*/) { clickVideoBtn = false; }
    void SetVideoBtnBoxCollider(bool useble);
    void SetFillColor(bool useable);

    Ref<Node> videobtn_loading, videobtn_normal, videobtn_nonetworking;
    Ref<Label> videobtn_loading_Lbl, videobtn_nonetworking_Lbl;
    Ref<Button> btn_collider;  // The click area: the button itself, switched off to ignore touches.
    Ref<TweenScale> btn_tween;
    Ref<Node> remainGo;
    Ref<Sprite> fillSpr;
    bool clickVideoBtn = false;
    Globals::RewardVideoState CurRewardVideoState = Globals::RewardVideoState::None;
    std::string showStatistics = "show_video_menu_box";

private:
    void UsableLook(bool collider);
    void SetLabels();
};

}  // namespace game
