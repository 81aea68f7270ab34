// The one owner of every screen and popup. Callers name them ("FrontUI", "CelebrationPopup"); the
// controller builds the template of that name on first use, keeps the instance, and decides what is
// shown: screens on a stack whose top is shown, popups in a queue whose head has focus, a shared
// background behind full screens, and the tutorial overlay. It also saves the profile when the
// application leaves the foreground, and pauses a run when it comes back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/celebration_reward.h"
#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class UiRoot;
}  // namespace engine

namespace game {

class UIBaseScreen;
class UIMessageHelper;

// The game-over screen, which the popup logic hands back to after the chest celebrations.
class ChestResultReceiver {
public:
    virtual ~ChestResultReceiver() = default;
    virtual void SetupAfterChest() = 0;
};

class UIScreenController : public Component {
public:
    enum class DeviceType { Android, iPhone, iPad, iPhoneX };

    static constexpr const char* kScreensFolder = "Prefabs/screens/";
    static constexpr const char* kPopupsFolder = "Prefabs/popups/";
    static constexpr const char* kPanelsFolder = "Prefabs/Screens/";
    static constexpr const char* kBackgroundPanel = "NotebookPanel";
    static constexpr const char* kTutorialPanel = "TutorialPanel";
    static constexpr const char* iPadNameSuffix = "_ipad";
    static constexpr const char* iPhoneXNameSuffix = "_iphoneX";

    Ref<Node> backgroundAnchor;
    Ref<Node> screenAnchor;
    Ref<Node> popupAnchor;
    Ref<Node> superPopupAnchor;
    Ref<UiRoot> root;
    bool LoadMenuOnStart = false;
    bool doSaveAndDelayRemainingPopups = false;
    bool ignoreLastPopupClosed = false;
    Ref<UIMessageHelper> messageHelper;
    // Letters rasterised in both weights at creation, so that the first screens do not wait for them.
    std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int size = 16;  // Pixels per em.
    Ref<Camera> mainCamera;
    std::string uiPrefabNameSuffix;
    float bannerHeight = 0;  // Screen pixels of a banner ad.
    DeviceType curDeviceType = DeviceType::Android;

    Event<> OnLastPopupClosed;
    Event<std::string> OnPopupClosed;
    Event<std::string> OnPopupShown;
    Event<std::string> OnChangedScreen;
    static Event<>& OnApplicationResumed();

    // True while a run's intro plays: focus and pause changes are then ignored.
    static bool& isGetBtnPressed();

    static Ref<UIScreenController> Instance();
    static bool isInstanced() { return static_cast<bool>(Instance()); }

    // Screens.
    void PushScreen(const std::string& name);
    void SwitchScreen(const std::string& name);
    void BackToPrevious();
    void ShowMainMenu();
    void GoToMainMenuFromGame(Ref<Node> caller = {});
    void GameOverTriggered();
    std::optional<std::string> GetTopScreenName() const;
    Ref<UIBaseScreen> GetScreenFromCache(std::string_view name) const;
    const std::vector<std::string>& screenStack() const { return _screenStack; }

    // Popups.
    void QueuePopup(const std::string& name);
    void PushPopup(const std::string& name);
    void QueuePopupRightAfterCurrentActivePopup(const std::string& name);
    // Closes the head, whatever the name.
    void ClosePopup(const std::string& name = {});
    // Closes that popup wherever it stands in the queue, and nothing if it is not there.
    void CloseOwnPopup(const std::string& name) { _RemovePopup(name); }
    void CloseActivePopups(const std::string& name);
    void CloseAllPopups();
    void SaveAndDelayPopups();
    void RequeueDelayedPopups();
    void QueueChest();
    std::string GetCurrentPopupName() const;
    bool IsPopupAlreadyQueued(std::string_view name) const;
    bool IsPopupQueueEmpty() const { return _popupQueue.empty(); }
    bool isShowingPopup() const { return !_popupQueue.empty(); }
    const std::vector<std::string>& popupQueue() const { return _popupQueue; }
    const std::vector<std::string>& delayedPopups() const { return _delayedPopups; }

    bool CheckNetwork() const;
    bool GameIsFocused() const { return _gameIsFocused; }
    void ActivateAnchors(bool active);
    static void LogError(std::string_view message, const Node* context = nullptr);

    // Unlock celebrations and the payout of one celebrated reward.
    void ShowUnlockAnimationForCharacter(Characters::CharacterType characterType, int themeIndex);
    void ShowUnlockAnimationForHelmet(Helmets::HelmType helmType);
    void AddUnlockForCharacterToReward(Characters::CharacterType characterType, int themeIndex);
    void AddUnlockForHelmetToReward(Helmets::HelmType helmType);
    void PayoutCelebrationReward(const CelebrationReward& reward);

    // The tutorial overlay: a finger pointing at a button moved into the overlay.
    void ReadyTutorial();
    void ShowTutorial(Ref<Node> target, Vec3 offset, float angle);
    void HideTutorial();

    // A golden text that rises from a point of the world and fades, above every popup.
    void SpawnCollectText(Vec3 position, const std::string& text);
    // Lays the clip camera of `target` out again as a centred column, popup-wide or screen-wide.
    void RecalculateViewportRectForClipCamera(Ref<Node> target, bool isPopup);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    std::string ScreenPath(const std::string& name, bool isPopup) const;
    Ref<UIBaseScreen> _LoadScreenToCache(const std::string& name, bool isPopup);
    Ref<UIBaseScreen> _LoadPanel(const std::string& name);
    Ref<UIBaseScreen> TopScreen() const;
    Ref<UIBaseScreen> _ActivateScreen(const std::string& name);
    void _ShowScreen(const std::string& name, UIBaseScreen& screen);
    void _SetBackground(const std::string& name);
    void _BackToPreviousScreen();
    void _ActivateNextPopup(const std::string& parentName);
    void _QueuePopup(const std::string& name);
    void _PushPopup(const std::string& name);
    void _RemovePopup(const std::string& name);
    void PopupClosed(const std::string& name);
    void WireEconomy();
    Routine OpenMainMenuWhenLoaded();
    Routine ReturnToMenuFromGame();
    Routine FloatCollectText(Ref<Node> label);
    void UpdateTouchThresholds();

    std::map<std::string, Ref<UIBaseScreen>, std::less<>> _cachedScreens;
    std::vector<std::string> _delayedPopups;
    bool _gameIsFocused = true;
    bool _isApplicationResuming = false;
    bool _popupActive = false;
    std::vector<std::string> _popupQueue;
    std::vector<std::string> _screenNamesWithoutBackground{"FrontUI", "IngameUI"};
    std::vector<std::string> _screenNamesWithBackground2{"CoinsUI_shop", "CharacterScreen", "HelmScreen",
                                                         "UpgradesUI_shop", "RankScreen"};
    std::vector<std::string> _screenStack;
};

}  // namespace game
