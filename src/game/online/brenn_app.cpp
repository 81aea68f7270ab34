/*
 * Posts forms to the app server and turns an accepted redeem code into coins and keys. The
 * BrennApp calls build a form on top of Head and pass it through Post to BrennHttpHelper, which
 * runs the request as a routine. Redeeming moves through RecodeManager's result and goods:
 * SendRecode resets both, RecodeListener fills them from the reply, and GetRecodeGoods pays them
 * out. The pay-out does nothing until a reply with status 200 has been taken in.
 */
#include "game/online/brenn_app.h"

#include <nlohmann/json.hpp>

#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/online/server_manager.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

// What UTF-8 cannot carry becomes U+FFFD.
std::string Utf8Clean(std::string_view text) {
    // A plain dump throws on invalid UTF-8, while the replace handler substitutes the bad bytes.
    // Parsing the result again removes the quotes and escapes that dump added.
    const std::string dumped = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(dumped).get<std::string>();
}

void Post(const std::string& address, Network::Form form, Network::ReplyHandler listener) {
    BrennHttpHelper::Instance()->MakeRequest(address, std::move(listener), std::move(form));
}

Network::Form Head() {
    const Network::NetworkConnect& connect = Network::NetworkConnect::Instance();
    return {{"appid", connect.AppId()}, {"uid", connect.Uid()}};
}

// The sum comes in 64 bits, so passing the int range can be seen and cut: 2147483000 + 1000 gives
// 2147483647, and a negative sum gives 0.
int Saturated(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

RoutineHandle BrennHttpHelper::MakeRequest(std::string url, Network::ReplyHandler callback,
                                           Network::Form param) {
    PostRequestData data{std::move(url), std::move(param), std::move(callback)};
    return StartRoutine(
        Network::PostRoutine(std::move(data.url), std::move(data.post), std::move(data.callback)));
}

// appServer is joined as it stands; the path brings its own leading slash.
std::string BrennApp::trackEventUrl() {
    return AppConfig::Instance().appServer + "/api/Dot/OnEventVer";
}

std::string BrennApp::url() {
    return AppConfig::Instance().appServer + "/api/Redcode/authRedCode";
}

std::string BrennApp::addResponseUrl() {
    return AppConfig::Instance().appServer + "/api/Response/addResponse";
}

// Sends at most one event, the first that is not empty: with event1 empty, event2 "b" and event3
// "c", just event2 goes out. With all three empty the form still goes, without an event field.
void BrennApp::Statistics(std::string_view event1, std::string_view event2, std::string_view event3, int,
                          int number, Network::ReplyHandler listener) {
    Network::Form form = Head();
    if (!event1.empty()) {
        form.emplace_back("event1", Utf8Clean(event1));
    } else if (!event2.empty()) {
        form.emplace_back("event2", Utf8Clean(event2));
    } else if (!event3.empty()) {
        form.emplace_back("event3", Utf8Clean(event3));
    }
    form.emplace_back("version", Utf8Clean(VeskSdk::Instance().GetConfig(VeskSdk::CONFIG_KEY_VERSION_CODE)));
    form.emplace_back("num_count", std::to_string(number));
    Post(trackEventUrl(), std::move(form), std::move(listener));
}

void BrennApp::Recode(std::string_view recode, Network::ReplyHandler listener) {
    Network::Form form = Head();
    form.emplace_back("redcode", std::string(recode));
    Post(url(), std::move(form), std::move(listener));
}

void BrennApp::AddResponse(std::string_view Email, std::string_view Response,
                           Network::ReplyHandler listener) {
    Network::Form form = Head();
    form.emplace_back("nickname", ServerManager::Instance().GetPlayerName());
    form.emplace_back("version", Utf8Clean(VeskSdk::Instance().GetConfig(VeskSdk::CONFIG_KEY_VERSION_CODE)));
    form.emplace_back("email", std::string(Email));
    form.emplace_back("response", std::string(Response));
    Post(addResponseUrl(), std::move(form), std::move(listener));
}

void RecodeManager::SendRecode(std::string_view recode) {
    // Both are reset before the request leaves, so the goods of an earlier code cannot be paid
    // while the new reply is pending.
    result = RecodeResult::None;
    goods.reset();
    BrennApp::Instance().Recode(recode, [](const std::optional<std::string>& reply) {
        RecodeManager::Instance().RecodeListener(reply);
    });
}

// Sorts a reply into three outcomes. One that is missing, malformed or lacks a field shows the
// slide-in with 0 and leaves result at None. Statuses 200 to 203 set a result. A reply whose
// fields have the wrong type, or with another status, leaves None and calls no screen.
void RecodeManager::RecodeListener(const std::optional<std::string>& reply) {
    Log::Info("RecodeListener:::{}", reply.value_or(""));
    result = RecodeResult::None;
    auto slideIn = [this](int success) {
        if (onRecodeStatusPickedUp) onRecodeStatusPickedUp(success);
    };
    // With exceptions turned off, bad JSON yields a discarded value that is no object, so it takes
    // the same branch as a missing reply.
    const Json json = reply && !reply->empty() ? Json::parse(*reply, nullptr, false) : Json();
    if (!json.is_object() || json.empty() || !json.contains("status") || !json.contains("data")) {
        slideIn(0);
        return;
    }
    if (!json["status"].is_number_integer()) {
        Log::Warning("The redeem reply's status is no integer");
        return;
    }
    switch (json["status"].get<std::int64_t>()) {
        case 200: {
            const Json& list = json["data"];
            if (!list.is_array()) {
                Log::Warning("The redeem reply's goods are no list");
                return;
            }
            // Gathered aside and stored only once the whole list has been read, so one bad element
            // leaves goods unset instead of half filled.
            std::vector<Good> paid;
            for (const Json& element : list) {
                if (!element.is_object()) {
                    Log::Warning("A redeemed good is no object");
                    return;
                }
                Good good;
                for (auto [name, field] :
                     {std::pair{"goods_type", &good._type}, std::pair{"goods_id", &good._id},
                      std::pair{"goods_num", &good._num}}) {
                    // An absent key leaves the text empty, and GetRecodeGoods passes over a good
                    // without an id or a readable number. A key of the wrong type rejects the
                    // whole reply.
                    if (!element.contains(name)) continue;
                    if (!element[name].is_string()) {
                        Log::Warning("A redeemed good's {} is no text", name);
                        return;
                    }
                    *field = element[name].get<std::string>();
                }
                paid.push_back(std::move(good));
            }
            // Goods and result are set before the screens are called, so a callback can already
            // read them through GetRecodes.
            goods = std::move(paid);
            result = RecodeResult::Success;
            slideIn(1);
            if (showRedeemPopup) showRedeemPopup();
            return;
        }
        // In these three cases the slide-in callback runs first and still reads None; the reason
        // is set after it.
        case 201: slideIn(0), result = RecodeResult::OutTime; return;
        case 202: slideIn(0), result = RecodeResult::Invalid; return;
        case 203: slideIn(0), result = RecodeResult::HadUsed; return;
        default: return;
    }
}

// The pointer leads into goods, so it must not be kept past the next SendRecode or reply. After
// the pay-out it points to an empty list and is not null.
const std::vector<RecodeManager::Good>* RecodeManager::GetRecodes() const {
    return result == RecodeResult::Success && goods ? &*goods : nullptr;
}

void RecodeManager::GetRecodeGoods() {
    if (result != RecodeResult::Success || !goods) return;
    // Taken before paying, so that the same code never pays twice.
    const std::vector<Good> paying = std::move(*goods);
    goods->clear();
    PlayerInfo& player = PlayerInfo::Instance();
    for (const Good& good : paying) {
        const std::optional<std::int64_t> num = ParseInt64(good._num);
        // A good that cannot be read is passed over and the others are still paid.
        if (!num || good._id.empty()) continue;
        // The id alone decides what is paid: "1" is coins, "2" is keys, and another id pays
        // nothing.
        if (good._id == "1") {
            player.SetAmountOfCoins(Saturated(player.amountOfCoins() + *num));
            // The mission counts the amount in the reply, not the change in balance: 1000 coins on
            // a balance of 2147483000 add only 647, yet 1000 are reported.
            ProfileServices::Instance().PlayerDidThis(
                TaskTarget::EarnCoin,
                static_cast<int>(std::clamp<std::int64_t>(*num, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max())));
        } else if (good._id == "2") {
            player.SetAmountOfKeys(Saturated(player.amountOfKeys() + *num));
        }
    }
}

}  // namespace game
