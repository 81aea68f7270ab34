// Signing the device in to the game server, and the server's clock with the weekly board id it gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

enum class PlatFormType { guest = 0, facebook = 1, twitter = 2, google = 3 };

namespace Constants {
inline constexpr const char* serverWeekRankTag = "allrank";
inline constexpr const char* serverVIPRankTag = "viprank";
inline constexpr const char* rankInfo = "VIVod";
inline constexpr const char* playerNameKey = "playerName";
inline constexpr const char* pictureUrlKey = "pictureUrl";
inline constexpr const char* playerLevelKey = "playerLevel";
inline constexpr const char* subscriptionKey = "subscription";
inline constexpr int topIndex_global = 100;
inline constexpr int pullInterval = 60;
inline constexpr int pullingDuration = 30;
inline constexpr const char* StartWeekString = "2213_201917_week";
}  // namespace Constants

// Tries to sign in as a guest on growing frame counts until the server gives the device a user id.
class SecondManager : public Component {
public:
    struct LoginIn {
        PlatFormType _platType = PlatFormType::guest;
        bool hasInited = false;
        std::string userId;  // Empty before sign-in; never stored.

        void GetUserIDListener(const std::optional<std::string>& reply);
    };

    static Ref<SecondManager> Instance() { return SceneInstanceOrCreate<SecondManager>("SecondManager"); }
    // Without making one: tests and the other online classes ask this.
    static SecondManager* Find();

    static std::string userId();
    static bool hasInited();
    PlatFormType platType = PlatFormType::guest;
    bool facebook() const { return false; }

    void RequestGuestUserID();

    int _min_interval = 300;
    int _max_interval = 60000;
    int _factor = 0;
    int _interval = 300;
    LoginIn _guestLoginIn;

private:
    void Awake() override;
    void Update() override;
};

// The server's clock. It is fetched at start and again after each server midnight.
class ServeTimeUpdate : public Component {
public:
    static Ref<ServeTimeUpdate> Instance() {
        return SceneInstanceOrCreate<ServeTimeUpdate>("ServeTimeUpdate");
    }
    static ServeTimeUpdate* Find();

    // -1, and an empty week id, before the first accepted reply.
    static std::int64_t ServerTime();
    static float time();
    static std::string Date();
    static bool ServerTimeValid();
    // Remembers that the user's values wait for the clock; true once it is known.
    static bool ChechCanRequestDatas();

    void RequestServerTime();
    void GetServerTimeListener(const std::optional<std::string>& reply);

    int _interval = 60;
    int _max_interval = 60000;
    int _factor = 0;
    double _deltaTime = 60.0;
    float _time = -1;
    std::int64_t _serverTime = -1;
    bool _requestDatasAfter = false;
    std::string date;
    bool IsActive = false;

private:
    void Start() override;
    void Update() override;
};

namespace DateManager {

// Server times are Unix seconds read as UTC. Nothing for a time outside the calendar.
std::optional<std::string> CalcWeekRankString(std::int64_t serverTime);
double CalcDeltaTime(std::int64_t serverTime);
// Empty once the week is over, or for a time outside the calendar.
std::string TopRunRemainTimeToString(std::int64_t serverTime, float fetchTime);

}  // namespace DateManager

// The time left in the week, refreshed each second.
class TimeLeft : public Component {
public:
    Ref<Label> frontLbl;
    Ref<Label> timeLbl;
    float time = 0;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { time = 0; }
    void Refresh();
};

}  // namespace game
