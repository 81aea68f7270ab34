// What differs between installations of the game: keys, server addresses, the app's id and the
// remote configuration. The launcher fills it in from the settings before the first scene is loaded.
#pragma once

#include <map>
#include <string>

#include "game/prelude.h"

namespace game {

struct AppConfig {
    static AppConfig& Instance() { return Shared<AppConfig>(); }

    std::string saveDigestText;
    std::string tokenSalt;
    std::string appId;

    // Each is a scheme, host and port with no trailing slash: "http://127.0.0.1:8080".
    std::string gameServer;
    std::string timeServer;
    std::string appServer;

    // Ad-unit codes sent with the ad analytics: rewarded-video buttons, and everything else.
    std::string videoAdCodeId = "0";
    std::string generalAdCodeId = "0";
    // The menu's cross-promotion icon: its ad-unit code and the position label of its analytics.
    std::string crossAdCodeId = "0";
    std::string crossAdPositionLabel = "cross";
    // The placement labels of the ad analytics: the run's banner, the pause screen's native advert, the
    // revive's video, the results' banner and their multiplied payout, and the shop's free reward.
    std::string ingameBannerLabel = "游戏内横幅";
    std::string pauseNativeAdLabel = "暂停原生";
    std::string reviveVideoLabel = "复活视频";
    std::string gameOverBannerLabel = "结算横幅";
    std::string doubleCoinsVideoLabel = "结算双倍";
    std::string shopFreeVideoLabel = "商城免费奖励";
    // The desktop SDK's own: where analytics are written (none when empty) and where a shared clip goes
    // (empty for a folder in the data directory).
    std::string analyticsLog;
    std::string shareFolder;
    // The one city a run is laid in, for looking at a city on its own: "Paris"; empty for all cities.
    std::string onlyCity;
    // The pages the subscription offer links to.
    std::string termsUrl;
    std::string privacyUrl;

    // What the platform's remote configuration answers, by key; a missing key answers empty.
    std::map<std::string, std::string> remoteConfig;
};

}  // namespace game
