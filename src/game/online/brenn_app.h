// The app server: event counters, redeem codes and feedback. It knows the device by its uid alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/network.h"
#include "game/prelude.h"

namespace game {

class BrennHttpHelper : public Component {
public:
    struct PostRequestData {
        std::string url;
        Network::Form post;
        Network::ReplyHandler callback;
    };

    static Ref<BrennHttpHelper> Instance() { return SceneInstanceOrCreate<BrennHttpHelper>("HttpHelper"); }
    RoutineHandle MakeRequest(std::string url, Network::ReplyHandler callback, Network::Form param);
};

class BrennApp {
public:
    static BrennApp& Instance() { return Shared<BrennApp>(); }

    void Statistics(std::string_view event1, std::string_view event2, std::string_view event3, int version,
                    int number, Network::ReplyHandler listener = {});
    void Recode(std::string_view recode, Network::ReplyHandler listener);
    void AddResponse(std::string_view Email, std::string_view Response, Network::ReplyHandler listener = {});

    static std::string trackEventUrl();
    static std::string url();
    static std::string addResponseUrl();
};

class RecodeManager {
public:
    enum class RecodeResult { Success = 0, OutTime = 1, Invalid = 2, HadUsed = 3, None = 4 };
    struct Good {
        std::string _type, _id, _num;
    };

    static RecodeManager& Instance() { return Shared<RecodeManager>(); }

    void SendRecode(std::string_view recode);
    void RecodeListener(const std::optional<std::string>& reply);
    // The goods of an accepted code, or nothing.
    const std::vector<Good>* GetRecodes() const;
    // Pays the goods once; a second call finds nothing left to pay.
    void GetRecodeGoods();

    RecodeResult result = RecodeResult::None;
    std::optional<std::vector<Good>> goods;

    // The screens: the slide-in with 1 for an accepted code and 0 otherwise, and the redeem popup.
    std::function<void(int)> onRecodeStatusPickedUp;
    std::function<void()> showRedeemPopup;
};

}  // namespace game
