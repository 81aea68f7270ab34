// The game server's client: request paths, the fields every request carries, the forms, the post
// routine and the reply envelope. Every request reports once through a callback with a status of -1
// (no usable reply; the data is a message), 0 (refused; the data is the server's "msg") or 1 (done;
// the data is the reply's "data", null for uploads).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/http.h"
#include "engine/text/json.h"
#include "game/prelude.h"

namespace game::Network {

using Form = HttpForm;
using ReplyHandler = std::function<void(std::optional<std::string> reply)>;
using ResultHandler = std::function<void(int status, const Json& data)>;

enum class RankType { day = 0, week = 1, month = 2, allrak = 3 };
enum class RankOrder { Desc = 1, Asc = 2 };

class NetworkConnect {
public:
    enum class RequestCommand {
        GetServerTime = 0,
        GetUniqueUid = 1,
        UploadStringData = 2,
        UploadJsonData = 3,
        GetStringData = 4,
        GetAllInnerJsonData = 6,
        UploadScoreExpire = 8,
        GetRankList = 10,
        GetUserScore = 11,
        GetUserRankIdx = 12,
    };

    static constexpr const char* expireTime = "25290000";
    // Stored as the device uid until one has been made.
    static constexpr const char* kUidPlaceholder = "nil";

    static NetworkConnect& Instance() { return Shared<NetworkConnect>(); }

    std::string Url(RequestCommand cmd) const;
    std::string AppId() const;
    std::string Uid() const;
    std::string Version() const;
    std::string Stamp() const;
    std::string Token(std::string_view userId) const;

    Form GetUserLoginDict() const;
    Form GetUploadStringDataDict(std::string_view userId, std::string_view key, std::string_view value) const;
    Form GetRequestStringDataDict(std::string_view userId, std::string_view key) const;
    Form GetUploadJsonDataDict(std::string_view userId, std::string_view key, std::string_view json) const;
    Form GetRequestAllJsonDataDict(std::string_view userId, std::string_view key) const;
    Form GetSubmitScoreExpireDict_Server(std::string_view userId, std::string_view rankTag, RankType rankType,
                                         std::string_view date, int score) const;
    Form GetRequestRankListDict_Server(std::string_view userId, std::string_view rankTag, RankType rankType,
                                       std::string_view date, RankOrder order, int rankCount) const;
    Form GetRequestUserScoreDict_Server(std::string_view userId, std::string_view rankTag, RankType rankType,
                                        std::string_view date) const;
    Form GetRequestUserRankIdxDict_Server(std::string_view userId, std::string_view rankTag,
                                          RankType rankType, std::string_view date) const;

private:
    // "app_id", "user_id", "uuid", "stamp" and "token", the head of every signed form.
    Form Signed(std::string_view userId) const;
};

// The routine of one request: a form-encoded POST of the fields with a name, or a GET when there
// are none; the handler, when given, gets the body, or nothing when the transport reports an error.
Routine PostRoutine(std::string url, Form form, ReplyHandler onCompleted);

// Hosts the request routines. A request waits as long as the transport lets it.
class NetworkRequest : public Component {
public:
    static Ref<NetworkRequest> Instance() { return SceneInstanceOrCreate<NetworkRequest>("NetworkRequest"); }

    // A GET when the form is empty. The handler runs in a later frame with the body, or with nothing
    // when the transport reports an error.
    void Request(NetworkConnect::RequestCommand command, Form dict, ReplyHandler onCompleted);
};

// Turns a reply into the callback convention. `get` tells a read from an upload; `noData` is what a
// read without "data" reports; `logName` heads the log line.
void DecodeEnvelope(const std::optional<std::string>& reply, bool get, bool logRefusal,
                    std::string_view noData, std::string_view logLine, const ResultHandler& handle);

class ScoreRankRequest {
public:
    static ScoreRankRequest& Instance() { return Shared<ScoreRankRequest>(); }

    void UploadScoreExpire_Server(std::string rankTag, RankType rankType, std::string date, int score,
                                  ResultHandler handle);
    void GetUserScore_Server(std::string rankTag, RankType rankType, std::string date, ResultHandler handle);
    void GetUserRankIdx_Server(std::string rankTag, RankType rankType, std::string date,
                               ResultHandler handle);
    // Sends nothing, and never calls back, before the sign-in and the server clock.
    void GetRankList_Server(std::string rankTag, RankType rankType, std::string date, int rankCount,
                            RankOrder order, ResultHandler handle);
};

class StringKeyValueRequest {
public:
    static StringKeyValueRequest& Instance() { return Shared<StringKeyValueRequest>(); }

    // `userId` may be several ids joined by ",".
    void GetStringData(std::string userId, std::string key, ResultHandler handle);
    void UploadStringData(std::string userId, std::string key, std::string value, ResultHandler handle);
};

class KeyJsonValueRequest {
public:
    static KeyJsonValueRequest& Instance() { return Shared<KeyJsonValueRequest>(); }

    // Every read has a callback of its own, so two reads of one key in flight each get their reply.
    void GetAllJsonData(std::string userId, std::string key, ResultHandler handle);
    void UploadJsonData(std::string userId, std::string key, std::string json, ResultHandler handle);
};

}  // namespace game::Network
