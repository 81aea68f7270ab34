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

// The user's profile record under "VIVod", which other players' board rows read.
class Medals : public Tracked {
public:
    explicit Medals(std::string userId);
    // The record's text, with every member a JSON string.
    static std::string ToJson(std::string_view playerName, std::string_view playerLvl,
                              std::string_view subscription, std::string_view picturlurl);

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
    void SynchroniseScore(int score);
    void SynchroniseRankID(int rank);
    void StartWeek(const std::string& week);  // The clock reached a new week in a running game.

    TopRunInfo& GetTopRunInfo(const TopRun& topRun) { return GetTopRunInfo(topRun.userId); }
    TopRunInfo& GetTopRunInfo(const std::string& userId);
    TopRun* GetGlobalTopRun(const std::string& userId);
    TopRun& AddGlobalTopRun(const TopRun& topRun);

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
