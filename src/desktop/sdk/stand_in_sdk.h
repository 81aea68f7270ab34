// The desktop's stand-in for the phone SDK. It says what it is: its video card and payment dialog are
// labelled as tests, it charges nothing and shows no real advert. Its answers to the game arrive as
// the phone's would, queued and delivered at the start of a later frame, never inside the call.
// Tests script its outcomes and read the calls it got.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/sdk/mjpeg_avi.h"
#include "engine/base/ref.h"
#include "engine/engine.h"
#include "engine/host/image.h"
#include "game/core/app_config.h"
#include "game/platform/sdk_bridge.h"

namespace desktop {

class StandInSdk : public game::SdkBridge, public engine::Tracked {
public:
    // How a video or interstitial ends: watched to the end, skipped, or never delivered.
    enum class VideoOutcome { Finish, Skip, Fail };
    enum class PayOutcome { Pay, Fail, Cancel };

    struct Request {
        std::string operation;
        game::SdkArguments arguments;
    };

    static constexpr float kVideoSeconds = 3;
    static constexpr float kQuitSeconds = 3;
    static constexpr float kNoticeSeconds = 2.5f;
    static constexpr int kFramesPerSecond = 10;  // Of a recording; the game runs at six times this.
    static constexpr int kGameFramesPerClipFrame = 6;
    static constexpr int kClipWidth = 240;  // Pixels; frames are reduced to this width.

    StandInSdk(game::AppConfig settings, std::filesystem::path dataDirectory);
    ~StandInSdk() override;

    bool OnCreate() override;
    game::SdkValue Call(std::string_view operation, const game::SdkArguments& arguments) override;

    // Scripted answers, sent at once. Unscripted, a video plays its card for kVideoSeconds of real
    // time with the game held still and then pays, a payment waits for Pay, Fail or Cancel, and quitting
    // needs a second Escape within kQuitSeconds.
    std::optional<VideoOutcome> scriptedVideo;
    std::optional<PayOutcome> scriptedPayment;
    std::optional<bool> scriptedQuit;  // The answer to the quit question.
    bool hasRewardAd = true;
    bool drawsCards = true;  // Off for tests that need no letters drawn.

    // Where recorded frames come from; none records nothing.
    std::function<std::optional<engine::Image>()> frameSource;
    // Asked when the player confirms quitting; the launcher saves and closes through it.
    std::function<void()> quit;

    const std::vector<Request>& Calls() const { return calls_; }
    bool CalledWith(std::string_view operation) const;
    // Messages waiting for delivery, as (message, text).
    std::size_t Pending() const { return queue_.size(); }
    const std::filesystem::path& ShareFolder() const { return shareFolder_; }
    // What is up, if anything: "video", "interstitial", "payment", "quit"; and the last notice.
    const std::string& Showing() const { return showing_; }
    const std::string& LastNotice() const { return notice_; }
    // Ends what is up: "finish" or "skip" a video, "pay", "fail" or "cancel" a payment.
    void Answer(std::string_view choice);

private:
    struct Message {
        int framesLeft;
        std::string name;
        std::string data;
    };

    void Send(std::string name, std::string data, int afterFrames = 1);
    void Frame();
    void EndVideo(VideoOutcome outcome);
    void EndPayment(PayOutcome outcome);
    void StartRecording();
    void StopRecording();
    void Share();
    void Notice(std::string text);
    void Track(std::string_view category, std::string_view data);
    void Hold(std::string kind, float seconds);
    void Release();

    game::AppConfig settings_;
    std::filesystem::path dataDirectory_;
    std::filesystem::path shareFolder_;
    std::vector<Request> calls_;
    std::deque<Message> queue_;
    std::string showing_;
    int videoRewardId_ = 0;
    std::string videoTag_;
    int bill_ = 0;
    float cardSeconds_ = 0;
    float savedScale_ = 1;
    std::unique_ptr<MjpegAviWriter> recording_;
    std::optional<std::filesystem::path> lastClip_;
    int clipNumber_ = 0;
    int frameTick_ = 0;
    std::string notice_;
    engine::Ref<engine::Node> card_;
    engine::Ref<engine::Node> noticeNode_;
    float noticeSeconds_ = 0;
    double quitAskedAt_ = -1e9;
};

}  // namespace desktop
