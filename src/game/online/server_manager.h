// The signed-in user's values that are kept in step with the game server, mirrored in the
// preferences so that they show at once on the next start, and the process-wide caches of the
// weekly board's entries and users.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text/json.h"
#include "game/online/server_clock.h"
#include "game/prelude.h"

namespace game {

// One entry of the weekly board, or a built-in rival whose userId is the name shown.
struct TopRun {
    std::string userId;
    int highestScore = 0;
    int rank = -1;
};

// How a leaderboard user is shown.
struct TopRunInfo {
    std::string playerName = "----";
    std::string countryCode = "NotSet";
    std::string isVip = "no";
    std::string playerLevel = "1";
    std::string pictureUrl;
};

// A text the server keeps under a key for each user, mirrored in the preferences.
class StringKeyValue : public Tracked {
public:
    StringKeyValue(std::string key, std::string userId, std::string prefsKey);
    virtual ~StringKeyValue() = default;

    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value);
    // A forced upload sends any value that is not empty; a strict one also skips the current value.
    void UploadKeyValue_Force(const std::string& value);
    void UploadKeyValue_Strict(const std::string& value);

    Event<> onValueChange;

protected:
    // The server holds nothing under the key; none of our values sends its local one then.
    virtual void UploadWithLocalValueByExpire() {}
    // The server's answer to the last upload: on success the sent value becomes the value.
    virtual void UploadCallback(int status, const Json& data);
    virtual void UploadWithLocalValueWhenOutofExpire() {}
    virtual void OnValueChange();
    void Fetch();
    void Upload(const std::string& value);

    std::string _key;
    std::string _userId;
    std::string _value;
    std::string _valueTmp;
    std::string _prefsKey;
    bool _inJson = true;
};

class PlayerName : public StringKeyValue {
public:
    explicit PlayerName(const std::string& userId);

protected:
    void OnValueChange() override;
};

class Subscription : public StringKeyValue {
public:
    explicit Subscription(const std::string& userId);
};

class PlayerLevel : public StringKeyValue {
public:
    explicit PlayerLevel(const std::string& userId);
};

class PictureUrl : public StringKeyValue {
public:
    explicit PictureUrl(const std::string& userId);
    std::shared_ptr<Texture> Image() const;

protected:
    void OnValueChange() override;
};

// A JSON record the server keeps under a hash key for each user. The base reads and writes nothing.
class KeyJsonValue : public Tracked {
public:
    explicit KeyJsonValue(std::string key) : _key(std::move(key)) {}
    virtual ~KeyJsonValue() = default;

    const std::string& key() const { return _key; }
    // Back to the record of a user who has none stored.
    virtual void Reset() {}
    // Takes the stored record, an object; anything else leaves the record as it is.
    virtual void Parse(const Json& /*data*/) {}
    // The record's text for an upload; nothing when there is nothing to send.
    virtual std::optional<std::string> ToJson() const { return std::nullopt; }
    virtual void UploadCallback(int /*status*/, const Json& /*data*/) {}

    Event<> onValueChange;

protected:
    virtual void OnValueChange() { onValueChange(); }

    std::string _key;
};

// The user's profile record under "VIVod", which other players' board rows read.
class Medals : public KeyJsonValue {
public:
    static constexpr const char* kCountry = "CN";

    // Reads the user's stored record, and uploads one when the server holds none.
    explicit Medals(std::string userId);

    void Reset() override;
    void Parse(const Json& data) override;
    // One object with exactly the six members, in their order, every value a JSON string.
    std::optional<std::string> ToJson() const override;
    void UploadCallback(int status, const Json& data) override;

    // Fills the record from the synced values and sends it.
    void Upload(std::string_view name, std::string_view level, std::string_view subscribed,
                std::string_view picture);

    std::string playerName;
    std::string countryCode = kCountry;
    std::string playerLvl;
    std::string subscription;
    std::string picturlurl;
    std::string facebookID;

private:
    std::string _userId;
};

// The weekly best score on one board.
class Score : public Tracked {
public:
    Score(std::string rankKey, std::string userId);

    int score() const { return _score; }
    void UploadScore(int s);
    void SynchroniseScore(int s);
    // From 0, with the week's mirror written, unless the value already belongs to that week.
    void StartWeek(const std::string& week);

    int _score = 0;
    int _scoreTmp = 0;
    std::string _rankKey;
    std::string _date;
    std::string _key;

private:
    void Reset();
    void Confirm(int s);
    void UploadCallback(int status);

    std::string _prefsKey_rankTag;
    std::string _prefsKey_score;
};

// The weekly rank on one board, -1 when not ranked.
class RankID : public Tracked {
public:
    RankID(std::string rankKey, std::string userId);

    int rankID() const { return _rankId; }
    void Fetch();
    void SynchroniseRankID(int r);
    void StartWeek(const std::string& week);  // Unranked in that week, unless already in it.

    int _rankId = -1;
    std::string _rankKey;
    std::string _date;
    std::string _key;

private:
    void Set(int r);

    std::string _prefsKey_rankTag;
    std::string _prefsKey_rankID;
};

struct ServerData {
    explicit ServerData(std::string id) : userId(std::move(id)) {}
    void UpdateMedals() const;

    std::string userId;
    std::unique_ptr<PlayerName> playerName;
    std::unique_ptr<Subscription> subscription;
    std::unique_ptr<PlayerLevel> playerLevel;
    std::unique_ptr<Score> score_week, score_vip;
    std::unique_ptr<RankID> rankID_week, rankID_vip;
    std::unique_ptr<PictureUrl> pictureUrl;
    std::unique_ptr<Medals> medals;
};

class ServerManager {
public:
    static constexpr const char* kDefaultName = "玩家";
    static constexpr const char* kFallbackName = "player04525";

    static ServerManager& Instance() { return Shared<ServerManager>(); }

    // Each getter is null before sign-in and until the creation routine has made its value.
    PlayerName* GetPlayerNameValue() const;
    PictureUrl* GetPictureUrl() const;
    Score* Score_Week() const;
    Score* Score_Vip() const;
    RankID* RankID_Week() const;

    void RequestUserInformation(PlatFormType platform, const std::string& userId);
    void UploadPlayerName(const std::string& name);
    bool CanUploadPlayerName() const;
    void UploadPlayerLevel(const std::string& text);
    void UploadScore(int score);
    void UploadScoreVip(int score);
    void UpdateMedals();
    std::string GetPlayerName() const;
    // What a board or a label shows for a name: the name a player never chose, the one every new
    // profile is given and sent, is shown as the word for "player" in the language of the texts.
    static std::string DisplayName(const std::string& name);
    void SynchroniseScore(int score);
    void SynchroniseRankID(int rank);
    void StartWeek(const std::string& week);  // The clock reached a new week in a running game.

    TopRunInfo& GetTopRunInfo(const TopRun& topRun) { return GetTopRunInfo(topRun.userId); }
    TopRunInfo& GetTopRunInfo(const std::string& userId);
    TopRun* GetGlobalTopRun(const std::string& userId);
    TopRun& AddGlobalTopRun(const TopRun& topRun);
    // A weekly board's reply, user id to score in rank order: each scored row kept as a run with
    // its rank; anything but a number, or a number too large for any score, is passed over.
    std::vector<TopRun*> AddGlobalTopRuns(const Json& board);

    // Names, pictures, scores and ranks of the current user.
    Event<> onPlayerNameChange, onScoreChange, onRankIDChange, onPictureURLChange;

    std::map<std::string, std::unique_ptr<ServerData>> serverDatas;
    std::map<std::string, TopRunInfo> allTopRunDatas;
    std::map<std::string, TopRun> globalDatas;
    ServerData* currentServerData = nullptr;

private:
    TopRunInfo scratchInfo_;
};

// Signed in and the clock known: what every request of the user's values waits for.
bool OnlineReady();

}  // namespace game
