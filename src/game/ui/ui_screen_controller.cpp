/*
 * Moves the game between full screens, using a stack of screen names and a cache of the made
 * instances. Pushes and switches meet in _ActivateScreen, which shows the new screen at once or
 * when the present top reports that it has closed; going back pops the stack. Awake also wires the
 * hooks through which the economy, platform, profile and driver code reach this controller, and
 * OnDestroy clears most of them. Focus and pause callbacks only note that the game has resumed,
 * and LateUpdate acts on it.
 */
#include "game/ui/ui_screen_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/core/application_resumed.h"
#include "game/core/drive_probe.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/version.h"
#include "game/economy/economy_screens.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/platform_screens.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/collection/character_screen_manager.h"
#include "game/ui/main_screen.h"
#include "game/ui/popups/system_popups.h"
#include "game/ui/screen_links.h"
#include "game/ui/shop_background_screen.h"
#include "game/ui/tutorial_overlay.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

constexpr const char* kFrontUI = "FrontUI";
constexpr const char* kIngameUI = "IngameUI";
constexpr const char* kPauseUI = "PauseUI";
constexpr const char* kGameoverUI = "GameoverUI";
// A banner ad is 50 density-independent pixels high.
constexpr float kBannerDips = 50;
constexpr float kDipsPerInch = 160;
constexpr float kDesktopDpi = 160;

// Held outside the component, so the flag can be read and set without a controller at hand.
struct ControllerState {
    bool isGetBtnPressed = false;
};

template <class Names>
bool Holds(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

Event<>& UIScreenController::OnApplicationResumed() {
    return ApplicationResumed();
}

bool& UIScreenController::isGetBtnPressed() {
    return Shared<ControllerState>().isGetBtnPressed;
}

Ref<UIScreenController> UIScreenController::Instance() {
    return SceneInstance<UIScreenController>();
}

void UIScreenController::LogError(std::string_view message, const Node* context) {
    if (context)
        Log::Error("{} ({})", message, context->Path());
    else
        Log::Error("{}", message);
}

void UIScreenController::Awake() {
    if (!mainCamera) mainCamera = Camera::Main();
    uiPrefabNameSuffix.clear();
    curDeviceType = DeviceType::Android;
    // At 160 dots per inch one density-independent pixel is one pixel: 160 / 160 * 50 gives 50.
    bannerHeight = kDesktopDpi / kDipsPerInch * kBannerDips;
    WireEconomy();
    // The text is walked byte by byte, so each of its characters has to be a single-byte one.
    for (const FontWeight weight : {FontWeight::Black, FontWeight::Bold}) {
        for (const char letter : text)
            Glyphs::Instance().Bitmap(weight, static_cast<char32_t>(letter),
                                      Glyphs::BucketFor(static_cast<float>(size)));
    }
    // Made now, so that the first run does not wait for it.
    if (const Ref<UIBaseScreen> ingame = _LoadScreenToCache(kIngameUI, false)) ingame->Hide();
}

void UIScreenController::Start() {
    if (LoadMenuOnStart) StartRoutine(OpenMainMenuWhenLoaded());
    UpdateTouchThresholds();
}

// A tenth of an inch before a press counts as a drag.
void UIScreenController::UpdateTouchThresholds() {
    constexpr float kInchesToDrag = 0.1f;
    // 160 * 0.1 gives 16 pixels. The dispatcher wants interface units, so at 0.5 pixels per unit
    // the threshold becomes 32; without a root it keeps its old value.
    const float pixels = kDesktopDpi > 0 ? kDesktopDpi * kInchesToDrag : 30;
    const Ref<UiRoot> ui = root ? root : UiRoot::Instance();
    if (ui && ui->PixelsPerUnit() > 0) TouchDispatch::Instance().dragThreshold = pixels / ui->PixelsPerUnit();
}

// Several of the hooks, such as pushPopup, call through `self` without testing it, so they must
// not outlive the controller. A hook of that kind added in WireEconomy has to be cleared here too.
void UIScreenController::OnDestroy() {
    EconomyScreens::Instance() = {};
    PlatformScreens::Instance() = {};
    DriveProbe& probe = DriveProbe::Instance();
    probe.screen = probe.popup = nullptr;
    probe.buttons = nullptr;
    probe.locateButton = nullptr;
    probe.guide = nullptr;
    probe.open = nullptr;
    ProfileServices& services = ProfileServices::Instance();
    services.showUnlockAnimationForCharacter = nullptr;
    services.addUnlockForCharacterToReward = nullptr;
    services.addUnlockForHelmetToReward = nullptr;
}

// The economy and the profile open popups and celebrations through these.
void UIScreenController::WireEconomy() {
    const Ref<UIScreenController> self(this);
    EconomyScreens& economy = EconomyScreens::Instance();
    economy.hasScreenController = [self] { return static_cast<bool>(self); };
    economy.pushPopup = [self](std::string_view name) { self->PushPopup(std::string(name)); };
    economy.queuePopup = [self](std::string_view name) { self->QueuePopup(std::string(name)); };
    economy.queuePopupNext = [self](std::string_view name) {
        self->QueuePopupRightAfterCurrentActivePopup(std::string(name));
    };
    economy.isPopupAlreadyQueued = [self](std::string_view name) { return self->IsPopupAlreadyQueued(name); };
    economy.queueChest = [self] { self->QueueChest(); };
    economy.checkNetwork = [self] { return self->CheckNetwork(); };
    // With an empty stack the name is an empty optional, which equals no string, so the answer is
    // false.
    economy.isPauseScreenOnTop = [self] { return self && self->GetTopScreenName() == kPauseUI; };
    economy.subscribePopupClosed = [self](Tracked* owner, std::function<void()> call) {
        // The popup's name is dropped, as the economy's callback takes none. The owner is the key
        // by which the subscription is later removed.
        if (self) self->OnPopupClosed.Subscribe(owner, [call](const std::string&) { call(); });
    };
    economy.unsubscribePopupClosed = [self](const Tracked* owner) {
        if (self) self->OnPopupClosed.Unsubscribe(owner);
    };
    CharacterScreenManager::WireEconomy();
    PlatformScreens& platform = PlatformScreens::Instance();
    // A copy of the economy's hook, so it has to come after that one is set; the same goes for
    // checkNetwork below.
    platform.pushPopup = economy.pushPopup;
    platform.closePopup = [self](std::string_view name) {
        // Closes the popup only while it is the current one; a popup of that name still waiting in
        // the queue is left alone.
        if (self && self->GetCurrentPopupName() == name) self->ClosePopup();
    };
    platform.checkNetwork = economy.checkNetwork;
    // Through whichever controller is current; a hook already set in its place stays.
    if (!Version::queueUpdatePopup())
        Version::queueUpdatePopup() = [](bool showUpdate) {
            // Set before the popup is queued, so that it is in place whenever the popup opens.
            NewUpdatePopup::ShowUpdate() = showUpdate;
            if (const Ref<UIScreenController> screens = Instance()) screens->QueuePopup("NewUpdatePopup");
        };
    RecodeManager& codes = RecodeManager::Instance();
    codes.showRedeemPopup = [self] {
        if (self) self->PushPopup("RedeemPopup");
    };
    codes.onRecodeStatusPickedUp = [](int accepted) {
        // Looked up at each call and not captured, so the hook follows whichever slide-in
        // controller is present.
        if (const Ref<UISliderInController> slider = UISliderInController::Instance())
            slider->OnRecodeStatusPickedUp(accepted == 1);
    };
    platform.noFreeViewMessage = [] {
        if (const Ref<UISliderInController> slider = UISliderInController::Instance())
            slider->OnNoFreeViewPickedUp();
    };
    ProfileServices& services = ProfileServices::Instance();
    services.showUnlockAnimationForCharacter = [self](Characters::CharacterType type, int outfit) {
        self->ShowUnlockAnimationForCharacter(type, outfit);
    };
    services.addUnlockForCharacterToReward = [self](Characters::CharacterType type, int outfit) {
        self->AddUnlockForCharacterToReward(type, outfit);
    };
    services.addUnlockForHelmetToReward = [self](Helmets::HelmType type) {
        self->AddUnlockForHelmetToReward(type);
    };

    // The driver reads the screens and reaches the buttons through the same hit test as a finger.
    DriveProbe& probe = DriveProbe::Instance();
    probe.screen = [self] { return self ? self->GetTopScreenName().value_or("") : std::string(); };
    probe.popup = [self] { return self ? self->GetCurrentPopupName() : std::string(); };
    probe.buttons = [] { return TouchDispatch::Instance().TappableButtons(); };
    // Returns an empty string on success and otherwise the reason. Popups are tried first, so a
    // name found in both folders opens the popup.
    probe.open = [self](const std::string& name) -> std::string {
        if (!self) return "no screen controller is up";
        const Resources& resources = Resources::Instance();
        if (resources.FindTemplate(std::string(kPopupsFolder) + name)) {
            self->PushPopup(name);
            return {};
        }
        if (resources.FindTemplate(std::string(kScreensFolder) + name)) {
            self->PushScreen(name);
            return {};
        }
        return "there is no screen or popup " + name;
    };
    // Gives the point to tap, or tells two failures apart: no node of that name under the root, or
    // one that exists but cannot be reached by a touch.
    probe.locateButton = [self](const std::string& name) -> std::variant<Vec2, std::string> {
        if (const std::optional<Vec2> at = TouchDispatch::Instance().TapPoint(name)) return *at;
        const Ref<Node> ui = self && self->root ? Ref<Node>(&self->root->node()) : Ref<Node>();
        if (!ui || !ui->FindDeep(name)) return "there is no button " + name;
        return name + " is hidden or covered";
    };
    // The overlay's finger first: it stands above every screen; then the menu's own.
    probe.guide = [self]() -> std::string {
        if (!self) return "";
        // Only the cache is asked, so the question never creates the overlay.
        if (auto* overlay = dynamic_cast<TutorialOverlay*>(self->GetScreenFromCache(kTutorialPanel).Get()))
            if (const Ref<Node> target = overlay->Target()) return target->name;
        constexpr const char* kMainScreen = "FrontUI";
        if (self->GetTopScreenName() != kMainScreen || !self->GetCurrentPopupName().empty()) return "";
        if (auto* menu = dynamic_cast<MainScreen*>(self->GetScreenFromCache(kMainScreen).Get()))
            if (const Ref<Node> target = menu->PointedAt()) return target->name;
        return "";
    };
}

// Until a network check is installed, the game counts as online.
bool UIScreenController::CheckNetwork() const {
    const ProfileServices& services = ProfileServices::Instance();
    return !services.hasNetwork || services.hasNetwork();
}

std::string UIScreenController::ScreenPath(const std::string& name, bool isPopup) const {
    return (isPopup ? kPopupsFolder : kScreensFolder) + name + uiPrefabNameSuffix;
}

// A template that is missing is logged and skipped: the caller gets nothing and goes on.
Ref<UIBaseScreen> UIScreenController::_LoadScreenToCache(const std::string& name, bool isPopup) {
    const std::string path = ScreenPath(name, isPopup);
    const Ref<Node> anchor = isPopup ? popupAnchor : screenAnchor;
    // Without an anchor the new screen hangs under the controller's own node.
    const Ref<Node> instance = Resources::Instance().Instantiate(path, anchor ? anchor : Ref<Node>(&node()));
    if (!instance) {
        Log::Error("No template at {}: {} skipped", path, name);
        return {};
    }
    // Inactive nodes are searched too, since a template may be stored with its screen switched
    // off.
    const Ref<UIBaseScreen> screen = instance->GetInChildren<UIBaseScreen>(Search::IncludeInactive);
    if (!screen) {
        Log::Error("The template at {} holds no screen: {} skipped", path, name);
        // The instance is removed again, or it would stay in the scene with nothing in the cache
        // leading to it.
        instance->Destroy();
        return {};
    }
    // Entered before Init, so that a lookup by name made during Init already finds the screen.
    _cachedScreens[name] = screen;
    screen->Init();
    return screen;
}

// Unlike _LoadScreenToCache, this looks in the cache first, so a panel is made once. Panels and
// screens share that cache, so their names must differ.
Ref<UIBaseScreen> UIScreenController::_LoadPanel(const std::string& name) {
    if (const Ref<UIBaseScreen> cached = GetScreenFromCache(name)) return cached;
    const std::string path = kPanelsFolder + name;
    const Ref<Node> instance =
        Resources::Instance().Instantiate(path, backgroundAnchor ? backgroundAnchor : Ref<Node>(&node()));
    if (!instance) {
        Log::Error("No template at {}", path);
        return {};
    }
    const Ref<UIBaseScreen> panel = instance->GetInChildren<UIBaseScreen>(Search::IncludeInactive);
    if (!panel) return {};
    _cachedScreens[name] = panel;
    panel->Init();
    return panel;
}

Ref<UIBaseScreen> UIScreenController::GetScreenFromCache(std::string_view name) const {
    const auto found = _cachedScreens.find(name);
    return found == _cachedScreens.end() ? Ref<UIBaseScreen>() : found->second;
}

std::optional<std::string> UIScreenController::GetTopScreenName() const {
    if (_screenStack.empty()) return std::nullopt;
    return _screenStack.back();
}

Ref<UIBaseScreen> UIScreenController::TopScreen() const {
    return _screenStack.empty() ? Ref<UIBaseScreen>() : GetScreenFromCache(_screenStack.back());
}

void UIScreenController::PushScreen(const std::string& name) {
    if (name.empty()) return;
    const ScreenLinks& run = ScreenLinks::Instance();
    // Pausing needs a run in which the player is still alive; otherwise the request is dropped
    // without a message.
    if (name == kPauseUI && (!run.GameExists() || run.IsDead())) return;
    // The run's interface cannot be pushed over the pause screen. SwitchScreen has no such check
    // and can go from one to the other.
    if (name == kIngameUI && GetTopScreenName() == kPauseUI) return;
    _ActivateScreen(name);
}

void UIScreenController::SwitchScreen(const std::string& name) {
    _ActivateScreen(name);
}

// The returned screen is empty when the name has no template, and also when the screen is still to
// be made after the top has closed. An empty result therefore does not always mean failure.
Ref<UIBaseScreen> UIScreenController::_ActivateScreen(const std::string& name) {
    const Ref<UIBaseScreen> cached = GetScreenFromCache(name);
    if (cached) {
        // Whatever lies between the last time it was shown and the present top goes.
        const auto last = std::find(_screenStack.rbegin(), _screenStack.rend(), name);
        if (last != _screenStack.rend()) {
            // Turns the reverse position into an index. For a stack A, B, C, D and the name A the
            // distance is 3, so the index is 4 - 1 - 3 = 0 and the top is 3; B and C are erased,
            // and D stays as the top that is hidden below.
            const auto index =
                static_cast<std::ptrdiff_t>(_screenStack.size()) - 1 - (last - _screenStack.rbegin());
            const auto top = static_cast<std::ptrdiff_t>(_screenStack.size()) - 1;
            if (index < top) _screenStack.erase(_screenStack.begin() + index + 1, _screenStack.begin() + top);
        }
        // Already on top: it is shown again and the stack keeps its length.
        if (GetTopScreenName() == name) {
            _ShowScreen(name, *cached);
            return cached;
        }
    }
    // A screen without a template leaves the present one as it is.
    if (!cached && !Resources::Instance().FindTemplate(ScreenPath(name, false))) {
        Log::Error("No template at {}: {} skipped", ScreenPath(name, false), name);
        return {};
    }
    const Ref<UIBaseScreen> top = TopScreen();
    // With no top there is nothing to wait for, so the screen is made and shown in this call.
    if (!top) {
        const Ref<UIBaseScreen> screen = cached ? cached : _LoadScreenToCache(name, false);
        if (!screen) return {};
        _screenStack.push_back(name);
        _ShowScreen(name, *screen);
        return screen;
    }
    // Made only when its turn comes: another switch before the top has hidden takes the turn, and a
    // screen made early would stand live, unseen, over whatever is shown instead, taking its touches.
    const Ref<UIScreenController> self(this);
    // Set before TryHide, so that a hide which ends at once still finds it. A later switch
    // replaces it, and only the last name asked for opens. Until it runs, the stack still names
    // the old screen as the top.
    top->Closed = [self, name] {
        // The cache is asked again, because the screen may have been made while the top was
        // closing.
        const Ref<UIBaseScreen> screen = self->GetScreenFromCache(name)
                                             ? self->GetScreenFromCache(name)
                                             : self->_LoadScreenToCache(name, false);
        if (!screen) return;
        self->_screenStack.push_back(name);
        self->_ShowScreen(name, *screen);
    };
    top->TryHide();
    return cached;
}

// The background is settled before the screen appears, and listeners hear of the change only after
// Show. Message text belongs to the run, so the other screens hide it.
void UIScreenController::_ShowScreen(const std::string& name, UIBaseScreen& screen) {
    _SetBackground(name);
    screen.Show();
    OnChangedScreen(name);
    if (name != kIngameUI && messageHelper) messageHelper->DisableShowLabel();
}

void UIScreenController::_SetBackground(const std::string& name) {
    // The run's camera comes in with the shared scene, after the interface wakes: without it the
    // world went on being drawn, unseen, beneath every full screen's picture.
    if (!mainCamera) mainCamera = Camera::Main();
    if (Holds(_screenNamesWithoutBackground, name)) {
        // Taken from the cache only: a panel that was never made needs no hiding.
        if (const Ref<UIBaseScreen> panel = GetScreenFromCache(kBackgroundPanel)) panel->Hide();
        if (mainCamera) mainCamera->SetEnabled(true);
        return;
    }
    const Ref<UIBaseScreen> panel = _LoadPanel(kBackgroundPanel);
    // Chosen before Show, so that the panel has the right setting when it appears.
    ShopBackgroundScreen::one() = !Holds(_screenNamesWithBackground2, name);
    if (panel) panel->Show();
    if (mainCamera) mainCamera->SetEnabled(false);
}

void UIScreenController::BackToPrevious() {
    _BackToPreviousScreen();
}

void UIScreenController::_BackToPreviousScreen() {
    // The last screen is never popped: with a single entry the call is logged and nothing changes.
    if (_screenStack.size() < 2) {
        LogError("Tried to remove the only screen in the stack. You dun goofed.", &node());
        return;
    }
    // Copied, because pop_back destroys the string that back() refers to.
    const std::string popped = _screenStack.back();
    _screenStack.pop_back();
    // The return does not wait for this hide to finish, unlike _ActivateScreen: the screen beneath
    // is shown in the same call.
    if (const Ref<UIBaseScreen> leaving = GetScreenFromCache(popped)) leaving->TryHide();
    const std::string& name = _screenStack.back();
    if (const Ref<UIBaseScreen> screen = GetScreenFromCache(name)) screen->Show();
    _SetBackground(name);
    if (name != kIngameUI && messageHelper) messageHelper->DisableShowLabel();
}

void UIScreenController::ShowMainMenu() {
    StartRoutine(OpenMainMenuWhenLoaded());
}

// The condition is tested before the first wait, so with the scene already loaded the menu opens
// without losing a frame.
Routine UIScreenController::OpenMainMenuWhenLoaded() {
    while (!LoadScene::finished()) co_await NextFrame{};
    _ActivateScreen(kFrontUI);
}

void UIScreenController::GoToMainMenuFromGame(Ref<Node>) {
    StartRoutine(ReturnToMenuFromGame());
}

Routine UIScreenController::ReturnToMenuFromGame() {
    const ScreenLinks& run = ScreenLinks::Instance();
    if (run.GameExists()) {
        // The trial and the tasks are told that the run is over before the run itself is left.
        if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->End();
        TasksManager::Instance().SetInRun(false);
        if (run.leaveRunForMenu) run.leaveRunForMenu();
    }
    // Two frames pass between leaving the run and opening the menu, and also when there was no run
    // to leave.
    co_await NextFrame{};
    co_await NextFrame{};
    _ActivateScreen(kFrontUI);
}

void UIScreenController::GameOverTriggered() {
    // With the game-over screen on top a repeated call ends here, so it does not complete the run
    // a second time.
    if (GetTopScreenName() == kGameoverUI) return;
    PlayerInfo::Instance().RunCompleted();
    TasksManager::Instance().SetInRun(false);
    _ActivateScreen(kGameoverUI);
}

void UIScreenController::OnApplicationFocus(bool focused) {
    _gameIsFocused = focused;
    // While this flag is set, a change of focus is only recorded: no save, no resume and no change
    // of the clock.
    if (isGetBtnPressed()) return;
    // The system may end an app in the background without further notice, so progress is saved on
    // the way out.
    if (!focused) PlayerInfo::Instance().SaveIfDirty();
    if (focused) _isApplicationResuming = true;
    // Only a live run has its clock stopped and started here; under any other top screen the time
    // scale is left alone.
    if (GetTopScreenName() == kIngameUI && !ScreenLinks::Instance().IsDead()) Time::SetScale(focused ? 1 : 0);
}

// A return to the game may bring both this call and the focus call. Both raise the same flag, so
// together they make one resume in LateUpdate.
void UIScreenController::OnApplicationPause(bool paused) {
    if (isGetBtnPressed()) return;
    if (paused)
        PlayerInfo::Instance().SaveIfDirty();
    else
        _isApplicationResuming = true;
}

void UIScreenController::LateUpdate() {
    // Reads and clears the flag in one step, so each resume is handled once.
    if (!std::exchange(_isApplicationResuming, false)) return;
    const ScreenLinks& run = ScreenLinks::Instance();
    if (GetTopScreenName() == kIngameUI && !run.IsDead() && run.IsIntroEnd()) {
        // Asked on its own line, so the call is made even while a recording is going on.
        const bool fromRecordingGuide = run.takeGuideRecorded && run.takeGuideRecorded();
        if (!fromRecordingGuide && !VeskSdk::Instance().IsRecording()) PushScreen(kPauseUI);
    }
    // Raised after the pause screen has been requested, and on every resume, whether or not a run
    // is on.
    OnApplicationResumed()();
}

}  // namespace game
