/*
 * Takes the box through waiting, standing on the menu and leaving again, step by step in Update.
 * Hidden, it is parked overhead while `time` runs down over a quiet main menu; then it returns to
 * `originPos`, plays its fall and waits for a tap, which opens the video popup. Screen changes
 * steer it through `time` and `canReDrop`, which Update acts on, while an intro run hides it at
 * once. Start records the box's place, so it has to run before the first drop.
 */
#include "game/platform/free_view_box.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/host/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/platform/app_counter.h"
#include "game/platform/platform_screens.h"
#include "game/presentation/audio_player.h"
#include "game/run/game.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr const char* kMainMenu = "FrontUI";
constexpr const char* kPopup = "WatchVideoPopup";

bool VideosLeft() {
    return PlayerInfo::Instance().watchFreeVideoTime() > 0;
}

// The main menu on top, with nothing over it.
bool MenuIsQuiet() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->GetTopScreenName() == kMainMenu && screens->IsPopupQueueEmpty();
}

}  // namespace

void FreeViewBox::Awake() {
    _screenNames = {"CoinsUI_shop", "UpgradesUI_shop", "CharacterScreen", "HelmScreen"};
}

void FreeViewBox::OnEnable() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) {
        screens->OnChangedScreen.Unsubscribe(this, &FreeViewBox::OnChangedScreen);
        screens->OnChangedScreen.Subscribe(this, &FreeViewBox::OnChangedScreen);
    }
}

void FreeViewBox::OnDisable() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->OnChangedScreen.Unsubscribe(this, &FreeViewBox::OnChangedScreen);
}

void FreeViewBox::Start() {
    if (!anim) anim = node().Get<ClipPlayer>();
    game = Game::Instance();
    // Read before Park moves the node; the other way round the box would "drop" to its parking
    // place.
    originPos = node().Position();
    Park();
    if (game) game->OnIntroRun.Subscribe(this, &FreeViewBox::OnIntroRun);
    time = wait;
    StopParticleSystem();
}

void FreeViewBox::Park() {
    node().SetPosition(kUp * kParkHeight);
}

void FreeViewBox::OnIntroRun() {
    // The subscription made in Start outlasts OnDisable, so this can be called on a disabled box.
    if (!Enabled()) return;
    isShow = false;
    if (anim) anim->Stop();
    StopParticleSystem();
    Park();
    time = wait;
}

void FreeViewBox::OnChangedScreen(std::string screenName) {
    if (!Enabled()) return;
    if (std::find(_screenNames.begin(), _screenNames.end(), screenName) != _screenNames.end()) {
        // With the default interval, ten seconds on these screens take the box away; going from
        // one listed screen to another starts the ten seconds afresh.
        canReDrop = true;
        time = interval;
    } else if (screenName == kMainMenu) {
        // Back on the menu a box still standing stays, and a hidden one drops without sitting
        // through `wait` again.
        canReDrop = false;
        time = 0;
    }
}

void FreeViewBox::PlayParticleSystem() {
    if (ps) ps->Play();
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("prop_box_fall_sfx", true);
}

void FreeViewBox::StopParticleSystem() {
    if (ps) ps->Stop();
}

void FreeViewBox::OnClick() {
    // Update looks for taps on a standing box without asking about the screens, so that check is
    // made here.
    if (!MenuIsQuiet()) return;
    PostAppCounter("into_game_box");
    PlatformScreens::Instance().Push(kPopup);
}

void FreeViewBox::Update() {
    const float delta = Time::Delta();
    if (canReDrop) {
        if (time > 0) time -= delta;
        if (time <= 0) {
            canReDrop = false;
            isShow = false;
            if (anim) anim->Stop();
            Park();
            time = wait;
            StopParticleSystem();
        }
    }
    if (isShow) {
        if (VideosLeft()) {
            if (TappedOnBox()) OnClick();
            return;
        }
        // None left today: gone until the scene is loaded again.
        Park();
        if (anim) anim->Stop();
        StopParticleSystem();
        SetEnabled(false);
        return;
    }
    // A failed check pauses the countdown and does not reset it: with a `wait` of 3, two quiet
    // seconds and then a popup leave one second to go.
    if (PlayerInfo::Instance().tutorialStep() <= 2 || !VideosLeft() || !LoadScene::finished() || !game ||
        !game->IsInTopMenu.Value() || !MenuIsQuiet())
        return;
    if (time > 0) time -= delta;
    if (time > 0) return;
    isShow = true;
    node().SetPosition(originPos);
    if (anim) {
        anim->Play("Box_fall");
        anim->CrossFadeQueued("Prop_box_Alert");
    }
}

void FreeViewBox::OnClipEvent(const ClipEvent& event, ClipState&) {
    if (event.function == "PlayParticleSystem") PlayParticleSystem();
}

bool FreeViewBox::TappedOnBox() const {
    constexpr float kReach = 500;
    if (!Input::PointerWentDown()) return false;
    const std::optional<Touch>& touch = Input::CurrentTouch();
    // Without the hit test, pressing a widget in front of the box would open the popup too.
    if (!touch || touch->fromKeyboard || TouchDispatch::Instance().HitTest(touch->position)) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(touch->position);
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray.origin, ray.direction, kReach, kAllLayers, QueryTriggers::Collide);
    // The collider may sit on a child of the box, hence IsWithin and not a comparison of nodes.
    return hit && hit->collider && hit->collider->node().IsWithin(node());
}

}  // namespace game
