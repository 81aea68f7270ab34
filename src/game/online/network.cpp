/*
 * Sends form requests to the game server and turns the replies into a status and a JSON value for
 * the caller. A call on one of the request classes builds its form through NetworkConnect; Send()
 * then wraps the caller's handler and passes both to NetworkRequest, which runs PostRoutine() as a
 * routine. When the transport is done, the body goes through DecodeEnvelope() and from there to
 * the handler. The signed forms share a device uid, made once and kept in the preferences, and a
 * stamp from the server clock.
 */
#include "game/online/network.h"

#include <nlohmann/json.hpp>

#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/text/digest.h"
#include "game/core/app_config.h"
#include "game/online/server_clock.h"
#include "game/platform/vesk_sdk.h"

namespace game::Network {
namespace {

using Command = NetworkConnect::RequestCommand;

constexpr const char* kDeviceUidKey = "DeviceUid";
// Bounds for the "num" field of a rank list: counts are held to 1 to 1000, and exactly 100 is not
// sent at all.
constexpr int kMostListed = 1000, kDefaultListed = 100;

// The empty string is reached only by a value outside the enumeration; Url() would then give the
// bare server.
const char* Path(Command command) {
    switch (command) {
        case Command::GetServerTime: return "/index/gettime";
        case Command::GetUniqueUid: return "/User/myid";
        case Command::UploadStringData: return "/Appdata/commit";
        case Command::UploadJsonData: return "/Appdata/hcommit";
        case Command::GetStringData: return "/Appdata/get";
        case Command::GetAllInnerJsonData: return "/Appdata/hgetall";
        case Command::UploadScoreExpire: return "/Appdata/setRankList";
        case Command::GetRankList: return "/Appdata/getRankList";
        case Command::GetUserScore: return "/Appdata/getScore";
        case Command::GetUserRankIdx: return "/Appdata/getLevel";
    }
    return "";
}

const char* RankTypeName(RankType type) {
    switch (type) {
        case RankType::day: return "day";
        case RankType::week: return "week";
        case RankType::month: return "month";
        case RankType::allrak: return "allrak";
    }
    return "";
}

}  // namespace

Routine PostRoutine(std::string url, Form form, ReplyHandler onCompleted) {
    // Nameless fields go first, because what is left decides the verb: a form with nothing but
    // nameless fields becomes a GET.
    std::erase_if(form, [](const auto& field) { return field.first.empty(); });
    // Only the chosen branch moves url and form, after empty() has been asked. The shared pointer
    // keeps the request alive while the routine is suspended between frames.
    const std::shared_ptr<HttpRequest> request =
        form.empty() ? Http::Get(std::move(url)) : Http::Post(std::move(url), std::move(form));
    while (!request->isDone) co_await NextFrame{};
    if (!onCompleted) co_return;
    if (request->error.empty()) {
        onCompleted(request->body);
    } else {
        onCompleted(std::nullopt);
    }
}

std::string NetworkConnect::Url(RequestCommand cmd) const {
    const AppConfig& config = AppConfig::Instance();
    return (cmd == Command::GetServerTime ? config.timeServer : config.gameServer) + Path(cmd);
}

// An id of "0" counts as missing, like an empty one. When the settings have no id either, the
// native answer is returned unchanged, so a caller may still get "0" or an empty string.
std::string NetworkConnect::AppId() const {
    std::string id = VeskSdk::Instance().GetConfig(VeskSdk::CONFIG_KEY_APP_ID);
    // Without a native side the installation's settings know the id.
    if ((id.empty() || id == "0") && !AppConfig::Instance().appId.empty()) id = AppConfig::Instance().appId;
    return id;
}

// The placeholder or an empty string in the preferences means that no uid has been made; any other
// stored value is returned untouched. Storing it matters because the fallback below holds a random
// number, while Signed() and Token() each call this and have to get the same uid.
std::string NetworkConnect::Uid() const {
    if (!Preferences::HasKey(kDeviceUidKey)) Preferences::SetString(kDeviceUidKey, kUidPlaceholder);
    const std::string stored = Preferences::GetString(kDeviceUidKey);
    if (stored != kUidPlaceholder && !stored.empty()) return stored;
    std::string uid = DeviceId();
    if (uid.empty()) {
        uid = fmt::format("uid{}{}", DateTime::LocalNow().ticks, Random::Range(1, 999));
    }
    uid = ToLowerAscii(uid);
    Preferences::SetString(kDeviceUidKey, uid);
    return uid;
}

std::string NetworkConnect::Version() const {
    return VeskSdk::Instance().GetConfig(VeskSdk::CONFIG_KEY_VERSION_CODE);
}

std::string NetworkConnect::Stamp() const {
    return std::to_string(ServeTimeUpdate::ServerTime());
}

// The five parts are hashed as one text with no separator, in this order. User "7", salt "s", app
// "12", uid "ab" and stamp "100" give "7s12ab100"; another order or a separator would change the
// token.
std::string NetworkConnect::Token(std::string_view userId) const {
    const std::string text =
        fmt::format("{}{}{}{}{}", userId, AppConfig::Instance().tokenSalt, AppId(), Uid(), Stamp());
    return VeskSdk::CalculateMD5Hash(text);
}

// The same userId goes into the field and into the token, so a list such as "7,9" is hashed
// exactly as it is sent.
Form NetworkConnect::Signed(std::string_view userId) const {
    return {{"app_id", AppId()},
            {"user_id", std::string(userId)},
            {"uuid", Uid()},
            {"stamp", Stamp()},
            {"token", Token(userId)}};
}

Form NetworkConnect::GetUserLoginDict() const {
    return {{"app_id", AppId()}, {"uuid", Uid()}, {"version", Version()}};
}

Form NetworkConnect::GetUploadStringDataDict(std::string_view userId, std::string_view key,
                                             std::string_view value) const {
    Form form = Signed(userId);
    form.insert(form.end(), {{"rk", std::string(key)},
                             {"rv", std::string(value)},
                             {"version", Version()},
                             {"expire", expireTime}});
    return form;
}

Form NetworkConnect::GetRequestStringDataDict(std::string_view userId, std::string_view key) const {
    Form form = Signed(userId);
    form.insert(form.end(), {{"rk", std::string(key)}, {"version", Version()}});
    return form;
}

// Differs from the string upload only in sending "json" where that sends "rv"; the text is not
// parsed on the way.
Form NetworkConnect::GetUploadJsonDataDict(std::string_view userId, std::string_view key,
                                           std::string_view json) const {
    Form form = Signed(userId);
    form.insert(form.end(), {{"rk", std::string(key)},
                             {"json", std::string(json)},
                             {"version", Version()},
                             {"expire", expireTime}});
    return form;
}

// The fields are those of a string read; only the request path tells the two apart.
Form NetworkConnect::GetRequestAllJsonDataDict(std::string_view userId, std::string_view key) const {
    return GetRequestStringDataDict(userId, key);
}

Form NetworkConnect::GetSubmitScoreExpireDict_Server(std::string_view userId, std::string_view rankTag,
                                                     RankType rankType, std::string_view date,
                                                     int score) const {
    Form form = Signed(userId);
    form.insert(form.end(), {{"rank_tag", std::string(rankTag)},
                             {"rank_type", RankTypeName(rankType)},
                             {"date", std::string(date)},
                             {"score", std::to_string(score)},
                             {"version", Version()}});
    return form;
}

Form NetworkConnect::GetRequestRankListDict_Server(std::string_view userId, std::string_view rankTag,
                                                   RankType rankType, std::string_view date, RankOrder order,
                                                   int rankCount) const {
    // Zero and negative counts become 1, and 5000 becomes 1000.
    rankCount = std::clamp(rankCount, 1, kMostListed);
    Form form = Signed(userId);
    form.insert(form.end(), {{"rank_tag", std::string(rankTag)},
                             {"rank_type", RankTypeName(rankType)},
                             {"date", std::string(date)},
                             {"order", std::to_string(static_cast<int>(order))}});
    // A count of 100 is left unsaid and so rests on the server's own default; 1000, for example,
    // goes out as "num".
    if (rankCount != kDefaultListed) form.emplace_back("num", std::to_string(rankCount));
    form.emplace_back("version", Version());
    return form;
}

Form NetworkConnect::GetRequestUserScoreDict_Server(std::string_view userId, std::string_view rankTag,
                                                    RankType rankType, std::string_view date) const {
    Form form = Signed(userId);
    form.insert(form.end(), {{"rank_tag", std::string(rankTag)},
                             {"rank_type", RankTypeName(rankType)},
                             {"date", std::string(date)},
                             {"version", Version()}});
    return form;
}

// Rank and score are asked for with the same fields; only the path differs.
Form NetworkConnect::GetRequestUserRankIdxDict_Server(std::string_view userId, std::string_view rankTag,
                                                      RankType rankType, std::string_view date) const {
    return GetRequestUserScoreDict_Server(userId, rankTag, rankType, date);
}

void NetworkRequest::Request(NetworkConnect::RequestCommand command, Form dict, ReplyHandler onCompleted) {
    const RoutineHandle started = StartRoutine(
        PostRoutine(NetworkConnect::Instance().Url(command), std::move(dict), std::move(onCompleted)));
    if (!started) Log::Warning("Request Error!");
}

// No usable text gives -1, a reply without an integer status is dropped with a warning and no
// callback, 0 is a refusal, and every other integer counts as done. A caller that waits therefore
// needs a time limit of its own, such as the countdown in GlobalScrollView::Update().
void DecodeEnvelope(const std::optional<std::string>& reply, bool get, bool logRefusal,
                    std::string_view noData, std::string_view logLine, const ResultHandler& handle) {
    // The form bodies carry the device uid, so only replies are written down.
    Log::Info("{}{}", logLine, reply.value_or(""));
    if (!handle) return;
    // A plain text search, which sorts out bodies such as an error page before any parsing.
    if (!reply || reply->empty() || !Contains(*reply, "status")) {
        handle(-1, Json("error message"));
        return;
    }
    // The last argument turns exceptions off: broken text yields a discarded value, which is not
    // an object and fails the next test.
    const Json json = Json::parse(*reply, nullptr, false);
    // The order matters, since reading a missing key of a constant object with [] is not allowed.
    // A status of "1" in quotes is a string and fails here too.
    if (!json.is_object() || !json.contains("status") || !json["status"].is_number_integer()) {
        Log::Warning("A reply without an integer status was dropped");
        return;
    }
    if (json["status"].get<std::int64_t>() == 0) {
        if (!json.contains("msg")) {
            Log::Warning("A refusal without a message was dropped");
            return;
        }
        if (logRefusal) Log::Info("{}", json["msg"].dump());
        handle(0, json["msg"]);
        return;
    }
    if (!get) {
        handle(1, Json());
    } else if (json.contains("data")) {
        handle(1, json["data"]);
    } else {
        // The server agreed but sent nothing to read, so this is reported as -1 and not as a
        // success with null.
        handle(-1, Json(std::string(noData)));
    }
}

namespace {

// The texts and the handler are taken by value and moved into the callback, because the reply
// comes in a later frame, when the caller's own variables are gone.
void Send(Command command, Form form, bool get, bool logRefusal, std::string noData, std::string logLine,
          ResultHandler handle) {
    NetworkRequest::Instance()->Request(
        command, std::move(form),
        [get, logRefusal, noData = std::move(noData), logLine = std::move(logLine),
         handle = std::move(handle)](const std::optional<std::string>& reply) {
            DecodeEnvelope(reply, get, logRefusal, noData, logLine, handle);
        });
}

}  // namespace

// Sent under the user id that SecondManager gives at the time of the call. The first false marks
// an upload; the second keeps a refusal from being logged again beside the raw reply.
void ScoreRankRequest::UploadScoreExpire_Server(std::string rankTag, RankType rankType, std::string date,
                                                int score, ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetSubmitScoreExpireDict_Server(SecondManager::userId(), rankTag,
                                                                           rankType, date, score);
    Send(Command::UploadScoreExpire, std::move(form), false, false, "",
         "key:" + rankTag + ", UploadScoreListener:", std::move(handle));
}

void ScoreRankRequest::GetUserScore_Server(std::string rankTag, RankType rankType, std::string date,
                                           ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetRequestUserScoreDict_Server(SecondManager::userId(), rankTag,
                                                                          rankType, date);
    Send(Command::GetUserScore, std::move(form), true, false, "no data",
         "key:" + rankTag + ", GetListener:", std::move(handle));
}

void ScoreRankRequest::GetUserRankIdx_Server(std::string rankTag, RankType rankType, std::string date,
                                             ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetRequestUserRankIdxDict_Server(SecondManager::userId(), rankTag,
                                                                            rankType, date);
    Send(Command::GetUserRankIdx, std::move(form), true, false, "no data",
         "key:" + rankTag + ", GetListener:", std::move(handle));
}

void ScoreRankRequest::GetRankList_Server(std::string rankTag, RankType rankType, std::string date,
                                          int rankCount, RankOrder order, ResultHandler handle) {
    // Only this rank request has such a test; the other three are sent whatever the state of the
    // sign-in and the clock.
    if (!SecondManager::hasInited() || !ServeTimeUpdate::ServerTimeValid()) return;
    Form form = NetworkConnect::Instance().GetRequestRankListDict_Server(SecondManager::userId(), rankTag,
                                                                         rankType, date, order, rankCount);
    Send(Command::GetRankList, std::move(form), true, false, "no data",
         "key:" + rankTag + ", GetListener:", std::move(handle));
}

// A missing "data" and a failed transport both arrive as -1 with "error message", so a handler
// cannot tell them apart.
void StringKeyValueRequest::GetStringData(std::string userId, std::string key, ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetRequestStringDataDict(userId, key);
    Send(Command::GetStringData, std::move(form), true, true, "error message",
         "Key:" + key + ", GetStringDataListener:", std::move(handle));
}

void StringKeyValueRequest::UploadStringData(std::string userId, std::string key, std::string value,
                                             ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetUploadStringDataDict(userId, key, value);
    Send(Command::UploadStringData, std::move(form), false, true, "",
         "Key:" + key + ", UploadStringDataListener:", std::move(handle));
}

// Several ids joined by commas are passed here too: the rank board sends its whole list in one
// call and looks each id up in the answer.
void KeyJsonValueRequest::GetAllJsonData(std::string userId, std::string key, ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetRequestAllJsonDataDict(userId, key);
    Send(Command::GetAllInnerJsonData, std::move(form), true, true, "Is not contains data!",
         "Key:" + key + ", GetDataListener:", std::move(handle));
}

void KeyJsonValueRequest::UploadJsonData(std::string userId, std::string key, std::string json,
                                         ResultHandler handle) {
    Form form = NetworkConnect::Instance().GetUploadJsonDataDict(userId, key, json);
    Send(Command::UploadJsonData, std::move(form), false, true, "",
         "Key:" + key + ", UploadDataListener:", std::move(handle));
}

}  // namespace game::Network
