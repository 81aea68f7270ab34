/*
 * Plays the platform SDK's part on the desktop. Call takes each operation by name and either
 * answers at once or starts something whose result comes back later as a message. Messages wait in
 * a queue that Frame empties into the listener, so the game hears results on a later frame, as
 * from a real SDK. An advert or payment goes through Hold, which stops the game's clock, and
 * Answer, which starts it again and queues the outcome; a scripted outcome skips both. Recording
 * shares the same Frame: pictures are gathered there, written as an AVI on stopping, and copied
 * out on sharing.
 */
#include "desktop/sdk/stand_in_sdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "desktop/sdk/stand_in_card.h"
#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "engine/scene/time.h"
#include "engine/widgets/widgets.h"
#include "game/platform/vesk_sdk_listener.h"

namespace desktop {
namespace {

constexpr int kJpegQuality = 70;
constexpr const char* kPackageName = "undertube.runner";
constexpr const char* kVersionCode = "1";

// The stored type must match T exactly, since get_if converts nothing: a number asked for as text
// gives the fallback, just as a missing argument does.
template <class T>
T Argument(const game::SdkArguments& arguments, std::size_t index, T fallback) {
    if (index < arguments.size())
        if (const T* value = std::get_if<T>(&arguments[index])) return *value;
    return fallback;
}

std::string Text(const game::SdkArguments& arguments, std::size_t index) {
    return Argument<std::string>(arguments, index, {});
}

// Every other column and row, until the frame is no wider than a clip.
engine::Image Reduce(const engine::Image& frame) {
    // Widths halve whole, so a clip can end well under the limit: if that were 400, a frame 1080
    // wide would go to 540 and then 270.
    engine::Image image = frame;
    while (image.width > StandInSdk::kClipWidth) {
        engine::Image half(image.width / 2, image.height / 2);
        // Keeps the pixel at (2x, 2y), four bytes of it, and drops its three neighbours without
        // blending.
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x) std::copy_n(image.At(2 * x, 2 * y), 4, half.At(x, y));
        image = std::move(half);
    }
    // Motion JPEG wants even sides.
    if (image.width % 2 || image.height % 2) {
        // Clearing the lowest bit rounds down, so 271 becomes 270 and the last column or row is
        // left out.
        engine::Image even(image.width & ~1, image.height & ~1);
        for (int y = 0; y < even.height; ++y)
            for (int x = 0; x < even.width; ++x) std::copy_n(image.At(x, y), 4, even.At(x, y));
        image = std::move(even);
    }
    return image;
}

}  // namespace

StandInSdk::StandInSdk(game::AppConfig settings, std::filesystem::path dataDirectory)
    : settings_(std::move(settings)), dataDirectory_(std::move(dataDirectory)) {
    shareFolder_ = settings_.shareFolder.empty() ? dataDirectory_ / "shared clips"
                                                 : std::filesystem::path(settings_.shareFolder);
}

StandInSdk::~StandInSdk() = default;

bool StandInSdk::OnCreate() {
    // Without this subscription no message would be delivered, no card would time out and no frame
    // would be recorded.
    engine::App::Current().On(engine::Phase::Input).Subscribe(this, &StandInSdk::Frame);
    engine::Log::Info("The SDK is the desktop stand-in: adverts are test cards and payments charge nothing");
    return true;
}

bool StandInSdk::CalledWith(std::string_view operation) const {
    for (const auto& call : calls_)
        if (call.operation == operation) return true;
    return false;
}

// The count goes down before it is tested, so 1 is delivered by the next Frame and 2 by the one
// after. Nothing is delivered from inside Send itself.
void StandInSdk::Send(std::string name, std::string data, int afterFrames) {
    queue_.push_back({afterFrames, std::move(name), std::move(data)});
}

// At the start of a frame: the due messages, the clock of what is up, one recorded frame.
void StandInSdk::Frame() {
    std::vector<Message> due;  // Mostly none, and then nothing is allocated.
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // Delivered only after the walk over the queue, because a listener may call the SDK back and
    // so append to queue_ in the middle of the loop. Messages due together keep the order they
    // were sent in.
    for (const Message& message : due) game::VeskSdkListener::Instance()->Receive(message.name, message.data);

    if (!showing_.empty()) {
        // Real time, because Hold has set the game's time scale to 0 and scaled time stands still.
        cardSeconds_ -= engine::Time::RealDelta();
        // A payment is held with 0 seconds and has no countdown. Rounding up shows 2.3 seconds
        // left as 3, and the floor of 0 keeps a late frame from showing a negative number.
        if (card_ && showing_ != "payment")
            if (const engine::Ref<engine::Node> status = card_->Find("Card/status"))
                status->Get<engine::Label>()->SetText(
                    fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(0.f, cardSeconds_)))));
        // Without the exception for payments, one would be closed on its first frame. "finish"
        // comes from this timer alone; no card has a button of that name.
        if (cardSeconds_ <= 0 && showing_ != "payment") Answer("finish");
    }
    if (noticeNode_ && (noticeSeconds_ -= engine::Time::RealDelta()) <= 0) noticeNode_->Destroy();
    // The tick advances only while a recording runs and a frame source is set. It starts at 0, so
    // the first frame is taken and then every kGameFramesPerClipFrame-th one.
    if (recording_ && frameSource && frameTick_++ % kGameFramesPerClipFrame == 0)
        if (const std::optional<engine::Image> frame = frameSource()) {
            const engine::Image reduced = Reduce(*frame);
            recording_->AddFrame(engine::EncodeJpeg(reduced, kJpegQuality));
        }
}

// Must not be called while something is already held: savedScale_ would then take the stopped
// clock's 0, and Release would leave the game frozen. Call sees to this by refusing a second card.
void StandInSdk::Hold(std::string kind, float seconds) {
    showing_ = std::move(kind);
    cardSeconds_ = seconds;
    savedScale_ = engine::Time::Scale();
    engine::Time::SetScale(0);
    // Undrawn, the advert or payment is still held: the clock is stopped, an advert's time runs
    // down, and Answer ends it in the same way.
    if (!drawsCards) return;
    const auto choose = [this](std::string choice) { Answer(choice); };
    if (showing_ == "payment")
        card_ =
            BuildStandInCard("TEST PURCHASE",
                             fmt::format("Product {} would be bought here.\nThis is the desktop stand-in: "
                                         "nothing is charged.",
                                         bill_),
                             {{"pay", "Pay", true}, {"fail", "Fail"}, {"cancel", "Cancel"}}, *this, choose);
    else if (showing_ == "video")
        card_ = BuildStandInCard("TEST ADVERT",
                                 "No real advert is shown on the desktop.\nWatch to the end for the reward.",
                                 {{"skip", "Skip"}}, *this, choose);
    else
        card_ = BuildStandInCard("TEST ADVERT", "A full-screen advert would show here.", {{"close", "Close"}},
                                 *this, choose);
}

void StandInSdk::Release() {
    showing_.clear();
    engine::Time::SetScale(savedScale_);
    if (card_) card_->Destroy();
}

// Ends whatever is held, by a button or by the timer. With nothing held it does nothing, so a
// second answer to the same card cannot send a second result.
void StandInSdk::Answer(std::string_view choice) {
    // Copied because Release clears showing_, and the outcome below still depends on it.
    const std::string was = showing_;
    if (was.empty()) return;
    Release();
    // Any choice but "finish" counts as a skip, which earns no reward.
    if (was == "video") EndVideo(choice == "finish" ? VideoOutcome::Finish : VideoOutcome::Skip);
    if (was == "interstitial") Send("onFullAdClosed", videoTag_);
    if (was == "payment")
        EndPayment(choice == "pay"    ? PayOutcome::Pay
                   : choice == "fail" ? PayOutcome::Fail
                                      : PayOutcome::Cancel);
}

// The reward message reads status, reward id and tag, with 0 for earned and 1 for failed.
// Finishing reward 7 under the tag "shop" sends "0|7|shop" on the second Frame and the close on
// the third, so the game has its reward before it hears that the advert closed. A failure sends no
// close at all.
void StandInSdk::EndVideo(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Finish:
            Send("onReceiveReward", fmt::format("0|{}|{}", videoRewardId_, videoTag_), 2);
            Send("onVideoAdClosed", videoTag_, 3);
            break;
        case VideoOutcome::Skip: Send("onVideoAdClosed", videoTag_, 2); break;
        case VideoOutcome::Fail:
            Send("onReceiveReward", fmt::format("1|{}|{}", videoRewardId_, videoTag_));
            break;
    }
}

void StandInSdk::EndPayment(PayOutcome outcome) {
    // 1 is paid, 2 failed and 3 cancelled, so cancelling product 12 sends "3|12".
    const int result = outcome == PayOutcome::Pay ? 1 : outcome == PayOutcome::Fail ? 2 : 3;
    Send("onPaymentResult", fmt::format("{}|{}", result, bill_));
}

void StandInSdk::Notice(std::string text) {
    // Kept and logged even when nothing is drawn.
    notice_ = std::move(text);
    engine::Log::Info("SDK stand-in: {}", notice_);
    if (!drawsCards) return;
    // A new notice replaces the one on view and gets its full time.
    if (noticeNode_) noticeNode_->Destroy();
    noticeNode_ = BuildStandInNotice(notice_);
    noticeSeconds_ = kNoticeSeconds;
}

void StandInSdk::Track(std::string_view category, std::string_view data) {
    // An empty path in the settings turns the log off. Otherwise each event is appended as one
    // line, with a tab between its category and its data.
    if (settings_.analyticsLog.empty()) return;
    std::ofstream log(settings_.analyticsLog, std::ios::app);
    log << category << '\t' << data << '\n';
}

void StandInSdk::StartRecording() {
    // A second start leaves the running clip as it is.
    if (recording_) return;
    int width = kClipWidth, height = kClipWidth * 16 / 9;
    // Reads one frame just for its size, reduced in the same way as the recorded ones, so that the
    // header matches the pictures that follow. With no frame to be had, a 9 by 16 portrait shape
    // is assumed.
    if (frameSource)
        if (const std::optional<engine::Image> frame = frameSource()) {
            const engine::Image reduced = Reduce(*frame);
            width = reduced.width;
            height = reduced.height;
        }
    recording_ = std::make_unique<MjpegAviWriter>(width, height, kFramesPerSecond);
    frameTick_ = 0;
}

void StandInSdk::StopRecording() {
    if (!recording_) return;
    // Moved out first, so isRecording is already false and a new recording can start however the
    // writing ends.
    const std::unique_ptr<MjpegAviWriter> clip = std::move(recording_);
    if (clip->FrameCount() == 0) {
        Send("onRecordingStoped", "");
        return;
    }
    const std::filesystem::path folder = dataDirectory_ / "recordings";
    std::error_code error;
    // The error is not looked at here: if the folder is missing, Write fails and is reported
    // below.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / fmt::format("clip-{}.avi", ++clipNumber_);
    try {
        clip->Write(path);
        lastClip_ = path;
        Send("onRecordingStoped", path.string());
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        // An empty path is how the game hears that no clip came of it, here and for a recording
        // without frames.
        Send("onRecordingStoped", "");
    }
}

void StandInSdk::Share() {
    std::error_code error;
    if (lastClip_) {
        // Its error is replaced by that of copy_file, which alone decides whether the share
        // succeeded.
        std::filesystem::create_directories(shareFolder_, error);
        std::filesystem::copy_file(*lastClip_, shareFolder_ / lastClip_->filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    if (!lastClip_ || error) {
        Notice("There is no clip to share");
        Send("onShareVideosFailure", "");
        return;
    }
    Notice(fmt::format("The clip was copied to {}", shareFolder_.string()));
    Send("onShareVideosSuccess", "");
}

game::SdkValue StandInSdk::Call(std::string_view operation, const game::SdkArguments& arguments) {
    // Noted before anything is decided, so CalledWith also finds calls that were refused or not
    // recognised.
    calls_.push_back({std::string(operation), arguments});
    const std::string op(operation);
    if (op == "hasRewardAd") return hasRewardAd;
    if (op == "hasFull") return true;
    if (op == "hasYummexAd" || op == "hasBanner" || op == "hasNative") return false;
    // One card at a time, as on a phone: what is asked for while one is up fails at once and leaves
    // the card, its reward and the game's paused clock alone.
    if (!showing_.empty() &&
        (op == "showRewardAd" || op == "showFullAd" || op == "moreGame" || op == "pay")) {
        if (op == "showRewardAd") {
            // With two arguments the tag comes first and the id second; with one, it is the id and
            // the tag is "Default". So ("shop", 7) gives id 7 and tag "shop", and (7) gives id 7
            // and "Default".
            const int id = Argument<std::int32_t>(arguments, arguments.size() > 1 ? 1 : 0, 0);
            const std::string tag = arguments.size() > 1 ? Text(arguments, 0) : "Default";
            // Built from local values, because videoRewardId_, videoTag_ and bill_ still belong to
            // the card that is up.
            Send("onReceiveReward", fmt::format("1|{}|{}", id, tag));
        } else if (op == "pay") {
            Send("onPaymentResult", fmt::format("2|{}", Argument<std::int32_t>(arguments, 0, 0)));
        } else {
            Send("onFullAdClosed", arguments.empty() ? "Default" : Text(arguments, 0));
        }
        return {};
    }
    if (op == "showRewardAd") {
        videoRewardId_ = Argument<std::int32_t>(arguments, arguments.size() > 1 ? 1 : 0, 0);
        videoTag_ = arguments.size() > 1 ? Text(arguments, 0) : "Default";
        // Fails before onAdShow is sent, so the game never hears of an advert that did not show.
        if (!hasRewardAd || scriptedVideo == VideoOutcome::Fail) {
            EndVideo(VideoOutcome::Fail);
            return {};
        }
        Send("onAdShow", "2|" + videoTag_);
        if (scriptedVideo)
            EndVideo(*scriptedVideo);
        else
            Hold("video", kVideoSeconds);
        return {};
    }
    if (op == "showFullAd" || op == "moreGame") {
        // Shares the field with the reward video, which works because only one of them is held at
        // a time.
        videoTag_ = arguments.empty() ? "Default" : Text(arguments, 0);
        Send("onAdShow", "1|" + videoTag_);
        // Any scripted outcome just closes a full-screen advert, since it has no reward to give or
        // lose.
        if (scriptedVideo)
            Send("onFullAdClosed", videoTag_, 2);
        else
            Hold("interstitial", kVideoSeconds);
        return {};
    }
    if (op == "pay") {
        // Set before Hold, which writes the product's number on the card.
        bill_ = Argument<std::int32_t>(arguments, 0, 0);
        if (scriptedPayment)
            EndPayment(*scriptedPayment);
        else
            Hold("payment", 0);
        engine::Log::Info("SDK stand-in: a test purchase of product {}; nothing is charged", bill_);
        return {};
    }
    if (op == "onQuit") {
        const double now = engine::Time::RealNow();
        // Confirmed when the last request was at most kQuitSeconds ago, in real time so that a
        // paused game can still be left. If that were 2, a request at 10.0 s followed by one at
        // 11.5 s would quit, while one at 13.0 s would count as a new first request.
        const bool confirmed = scriptedQuit ? *scriptedQuit : now - quitAskedAt_ <= kQuitSeconds;
        quitAskedAt_ = now;
        if (!confirmed) {
            Notice("Press Escape again to quit");
            return {};
        }
        if (quit) quit();
        return {};
    }
    if (op == "trackEvent") {
        Track(Text(arguments, 0), Text(arguments, 1));
        return {};
    }
    if (op == "getRemoteConfigString" || op == "getRemoteConfigInt") {
        const auto found = settings_.remoteConfig.find(Text(arguments, 0));
        // A missing key reads as empty text, and as 0 when a number is asked for; atoi also gives
        // 0 for text that does not start with a number.
        const std::string value = found == settings_.remoteConfig.end() ? std::string() : found->second;
        if (op == "getRemoteConfigString") return value;
        return static_cast<std::int32_t>(std::atoi(value.c_str()));
    }
    if (op == "getConfig") {
        // The answer is text whichever number is asked for, and an unlisted or missing one gets
        // "0".
        switch (Argument<std::int32_t>(arguments, 0, 0)) {
            case 1: return settings_.appId;
            case 8: return std::string(kVersionCode);
            case 10: return std::string(kPackageName);
            default: return std::string("0");
        }
    }
    if (op == "getPaymentDatas") return std::string("{}");
    if (op == "isRecordingSupported" || op == "hasPhotoWritePermission" || op == "isPaymentValid")
        return true;
    if (op == "isRecording") return recording_ != nullptr;
    // From here on the operations return nothing themselves; what they have to report arrives as a
    // message or a notice. An unknown name passes through all the tests and gets the same empty
    // value.
    if (op == "startRecording") StartRecording();
    if (op == "stopRecording") StopRecording();
    if (op == "shareRecentRecordVideo") Share();
    if (op == "requestPhotoWritePermission") Send("requestPhotoWritePermissionResult", "1");
    if (op == "rate") Notice("The store's rating page would open here");
    if (op == "getApp") Notice("The store's page of the game would open here");
    if (op == "openSettingPage") Notice("The system settings would open here");
    return {};
}

}  // namespace desktop
