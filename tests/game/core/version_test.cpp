/*
 * Runs the Version component against a faked remote configuration and checks its outcomes: a
 * reward popup, an update notice, or nothing. The host says 1.2.0 is installed, RemoteConfig::Call
 * supplies the published version, and popup requests land in `queued`, false for the reward and
 * true for the update. The component acts once loading has finished and kCheckDelay has passed, so
 * a test that expects a result has to bring about both.
 */
#include "game/core/version.h"
#include "engine/host/http.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/platform/sdk_bridge.h"
#include "game/platform/vesk_sdk.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Publishes a version in the remote configuration.
class RemoteConfig : public SdkBridge {
public:
    bool OnCreate() override { return true; }
    // Other operations get an empty value, so start-up calls through the bridge succeed without an
    // answer.
    SdkValue Call(std::string_view operation, const SdkArguments&) override {
        if (operation == "getRemoteConfigString") return published;
        return {};
    }
    std::string published;
};

// Requests go nowhere; it is enough that a transport is set, since a null one stands for having no
// network.
class Connection : public HttpTransport {
public:
    void Send(std::shared_ptr<HttpRequest>) override {}
    void Poll() override {}
};

class VersionCheck : public AppTest {
protected:
    VersionCheck() {
        app->host.version = "1.2.0";
        app->host.http = std::make_shared<Connection>();
        // The bridge has to be in place before Init, which works through it.
        VeskSdk::Instance().SetBridge(remote);
        VeskSdk::Instance().Init();
        Version::queueUpdatePopup() = [this](bool showUpdate) { queued.push_back(showUpdate); };
        notice = Node::Create("UpdateNotice");
        version = Node::Create("Version").Add<Version>();
        version->child = notice;
        // Hidden at the start, so that finding it active later proves the component showed it.
        notice->SetActive(false);
    }

    void LoadedAndWaited() {
        LoadScene::finished() = true;
        // The extra tenth of a second carries the clock past the delay instead of stopping right
        // on it.
        Wait(Version::kCheckDelay + 0.1f);
    }

    std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
    Ref<Node> notice;
    Ref<Version> version;
    std::vector<bool> queued;
};

TEST_F(VersionCheck, AnInstalledUpdateIsRewardedOnceTheScreensHaveLoaded) {
    remote->published = "1.2.0";
    PlayerInfo::Instance().SetUpdateFromLastApp(true);
    Wait(Version::kCheckDelay + 1);
    EXPECT_TRUE(queued.empty());  // Still loading: there is nowhere to show a popup yet.

    LoadScene::finished() = true;
    Step(2);
    // The published version equals the installed one, so the reward is queued. The stored flag is
    // cleared so that it is not given again, and the component removes itself.
    EXPECT_THAT(queued, ElementsAre(false));
    EXPECT_FALSE(PlayerInfo::Instance().updateFromLastApp());
    EXPECT_FALSE(version);
}

TEST_F(VersionCheck, ANewerVersionShowsTheNoticeAndStays) {
    remote->published = "1.3.0";
    LoadedAndWaited();
    // Seeing a newer version sets the flag that the test above starts from: once that version is
    // installed, the flag earns the reward.
    EXPECT_TRUE(PlayerInfo::Instance().updateFromLastApp());
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_TRUE(version);
    version->ShowUpdate();
    EXPECT_THAT(queued, ElementsAre(true));
}

TEST_F(VersionCheck, WithoutANetworkOrAPublishedVersionNothingChanges) {
    for (const bool online : {false, true}) {
        app->host.http = online ? std::make_shared<Connection>() : nullptr;
        // Each pass lacks just one thing. Offline, a newer version is published but cannot count;
        // online, the published text is empty.
        remote->published = online ? "" : "1.3.0";
        PlayerInfo::Instance().SetUpdateFromLastApp(true);
        // The component removes itself when there is nothing to do, so the second pass needs a new
        // one.
        if (!version) version = Node::Create("Version").Add<Version>();
        LoadedAndWaited();
        EXPECT_TRUE(queued.empty());
        EXPECT_TRUE(PlayerInfo::Instance().updateFromLastApp());
        EXPECT_FALSE(version) << (online ? "online" : "offline");
    }
}

}  // namespace
}  // namespace game
