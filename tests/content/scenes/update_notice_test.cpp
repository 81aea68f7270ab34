#include "content/content.h"
#include "content/scenes/scenes.h"
#include "engine/host/host.h"
#include "engine/host/http.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/widgets/widgets.h"
#include "game/core/load_scene.h"
#include "game/core/strings.h"
#include "game/core/version.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/ui_screen_controller.h"
#include "support/app_test.h"

namespace content {
namespace {

// Publishes a version through the remote configuration, as the platform would.
class PublishingBridge : public SdkBridge {
public:
    explicit PublishingBridge(std::string published) : published_(std::move(published)) {}
    bool OnCreate() override { return true; }
    SdkValue Call(std::string_view operation, const SdkArguments&) override {
        if (operation == "getRemoteConfigString") return published_;
        return {};
    }

private:
    std::string published_;
};

// A network that is there but never answers: the check only asks whether there is one.
class QuietNetwork : public HttpTransport {
public:
    void Send(std::shared_ptr<HttpRequest>) override {}
    void Poll() override {}
};

class UpdateNotice : public AppTest {
protected:
    Ref<Node> Launch(const std::string& published) {
        TheHost().http = std::make_shared<QuietNetwork>();
        VeskSdk::Instance().SetBridge(std::make_shared<PublishingBridge>(published));
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        Step(2);
        drawingTheMenu = InterfaceCameras();
        Wait(Version::kCheckDelay);
        return Scene::Current().Top().FindDeep("Notice");
    }

    // Each camera on the interface's layer draws every widget, blended edges and all.
    static int InterfaceCameras() {
        return static_cast<int>(std::ranges::count_if(
            RenderRegistry::Instance().cameras,
            [](const Camera* camera) { return camera->cullingMask >> UiRoot::kUiLayer & 1u; }));
    }

    int drawingTheMenu = 0;  // Once the loading screen has gone, before the check.
};

TEST_F(UpdateNotice, AppearsForANewerVersionAndOpensTheUpdatePopup) {
    std::vector<bool> asked;
    Version::queueUpdatePopup() = [&](bool showUpdate) { asked.push_back(showUpdate); };
    const Ref<Node> notice = Launch("9.9.9");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    // The menu was drawn once while the check was pending; the notice is drawn over it.
    EXPECT_EQ(drawingTheMenu, 1);
    EXPECT_EQ(InterfaceCameras(), 2);
    const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint("UpdateNotice");
    ASSERT_TRUE(at);
    Input::Instance().Press(*at);
    Step();
    Input::Instance().Release(*at);
    Step(2);
    EXPECT_EQ(asked, std::vector<bool>{true});
}

// Over a popup or a run the notice would cover their buttons, and open its popup mid-run.
TEST_F(UpdateNotice, ShowsOnlyOnTheMenuWithNothingOverIt) {
    const Ref<Node> notice = Launch("9.9.9");
    ASSERT_TRUE(notice);
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    ASSERT_TRUE(screens);
    ASSERT_TRUE(TouchDispatch::Instance().TapPoint("UpdateNotice"));

    screens->QueuePopup("NewUpdatePopup");
    Wait(0.5f);
    ASSERT_EQ(screens->GetCurrentPopupName(), "NewUpdatePopup");
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("UpdateNotice"));
    EXPECT_EQ(InterfaceCameras(), 1);

    screens->ClosePopup();
    Wait(0.5f);
    EXPECT_TRUE(TouchDispatch::Instance().TapPoint("UpdateNotice"));
    EXPECT_EQ(InterfaceCameras(), 2);

    screens->PushScreen("CharacterScreen");
    Wait(0.5f);
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("UpdateNotice"));
    EXPECT_TRUE(notice->ActiveSelf()) << "still pending, for when the menu is back";
}

// Its title may not wrap: a word broken over two lines in so small a button reads as a fault.
TEST_F(UpdateNotice, ItsTitleStandsOnOneLineInEveryLanguage) {
    Register();
    for (const char* language : {"english", "chinese", "chinese_traditional", "japanese"}) {
        Strings::SetLanguage(language);
        Node& parent = Node::Create("Parent");
        BuildUpdateNotice(parent);
        const std::string title = Strings::Get(LanguageKey::UI_POPUP_NEWUPDATE_TITLE);
        int found = 0;
        for (const Ref<Label>& label : parent.GetAllInChildren<Label>(Search::IncludeInactive)) {
            if (label->text() != title) continue;
            ++found;
            EXPECT_EQ(label->Layout().lines.size(), 1u) << language;
            EXPECT_TRUE(label->Layout().fits) << language;
        }
        EXPECT_EQ(found, 1) << language;
        parent.Destroy();
        Step();
    }
}

TEST_F(UpdateNotice, StaysAwayWhenTheVersionIsCurrent) {
    EXPECT_FALSE(Launch(TheHost().version));
    EXPECT_EQ(drawingTheMenu, 1);
    EXPECT_EQ(InterfaceCameras(), 1);
}

}  // namespace
}  // namespace content
