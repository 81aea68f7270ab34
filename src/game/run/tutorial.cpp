/*
 * Turns trigger zones on the track into tutorial steps, and handles the buttons of the tutorial
 * popups. When the runner leaves a zone, it can queue a message, animate the arrow, allow or
 * forbid the helmet and, at the last zone, finish the tutorial. A zone then switches its colliders
 * off and stays quiet until OnActivate turns them on again. The saved tutorial step is shared, so
 * finishing in one zone makes the others disable themselves in Update.
 */
#include "game/run/tutorial.h"

#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/my_tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/prop_type.h"
#include "game/platform/vesk_sdk.h"
#include "game/powerups/helmet.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/run_services.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr Vec3 kArrowAnchor{0, 0, 20};  // In the camera's space.
constexpr float kArrowTravel = 5;
constexpr Vec3 kArrowParked{1000, 1000, 0};
constexpr Vec2 kArrowScroll{0, -0.035f};  // How far the arrow's texture slides over its motion.

}  // namespace

void Tutorial::Start() {
    game = Game::Instance();
    helmet = &Helmet::Instance();
    // The lookups are done once; if Game is not there yet, hasInited stays false and character and
    // trackController stay unset.
    if (!hasInited && game) {
        character = game->GetCharacter();
        trackController = TrackController::Instance();
        hasInited = true;
    }
    if (TutorialDone()) SetEnabled(false);
}

void Tutorial::Update() {
    if (TutorialDone()) SetEnabled(false);
}

bool Tutorial::TutorialDone() const {
    return PlayerInfo::Instance().tutorialStep() > 0;
}

// A restarted tutorial passes the same pieces again: their zones must fire again.
void Tutorial::OnActivate() {
    SetCollidersEnabled(true);
}

void Tutorial::SetCollidersEnabled(bool enabled) {
    // Goes through every component, since a zone may carry more than one collider.
    for (int index = 0; index < node().ComponentCount(); ++index) {
        if (auto* collider = dynamic_cast<Collider*>(&node().ComponentAt(index)))
            collider->SetEnabled(enabled);
    }
}

void Tutorial::OnTriggerExit(Collider& other) {
    // Triggers reach disabled components too; a switched-off zone stays quiet.
    if (!Enabled() || TutorialDone()) return;
    // Ignores whatever is not on the character layer, and the runner too while its collisions are
    // off.
    if ((character && character->stopColliding) || other.node().layer != Layers::Instance().Character) return;
    if (displayText)
        RunServices::Call(RunServices::Instance().queueMessage, Strings::Get(std::string_view(text)));
    if (displayMesh) StartRoutine(Arrow());
    // The setting lives on the shared helmet, so it holds after this zone until something else
    // changes it.
    if (helmet) helmet->isAllowed = allowHelmet;
    if (endTutorial) {
        Preferences::SetInt("IsNewPlayerStatus", 1);
        Preferences::SetInt("NewPlayerFirstSaveStatus", 1);
        if (trackController) trackController->IsRunningOnTutorialTrack = false;
        PlayerInfo& player = PlayerInfo::Instance();
        // Makes TutorialDone true for all zones at once.
        player.SetTutorialStep(1);
        VeskSdk::Instance().TrackEvent(
            "gt_guide", Format("guide_id,0,guide_name,handleguide,lev,{0}", player.amountOfLevel()));
    }
    SetCollidersEnabled(false);
}

Routine Tutorial::Arrow() {
    // The arrow node is looked up once and kept; without a camera or an arrow the routine ends
    // quietly.
    if (!_mesh) {
        if (const Ref<Camera> camera = Camera::Main()) _mesh = camera->node().Find("Arrow");
    }
    if (!_mesh) co_return;
    const Ref<Node> arrow = _mesh;
    // The roll by meshDir applies first, then the half turn about the vertical axis.
    arrow->SetLocalRotation(AngleAxis(180, kUp) * AngleAxis(meshDir, kForward));
    arrow->SetActive(true);
    // The arrow travels along its own up direction: with meshDir 0 it goes from (0, -5, 20) to (0,
    // 5, 20) in the camera's space.
    const Vec3 up = arrow->LocalRotation() * kUp;
    const Ref<game::Game> run = game;
    const Ref<MeshRenderer> look = arrow->Get<MeshRenderer>();
    co_await myTween::To(time, [arrow, look, up, run](float t) {
        // The tween outlives this frame, so the node is checked on each step in case it has gone.
        if (!arrow) return;
        // Outside play the arrow is moved far away while the tween runs on. If play resumes in
        // time, it reappears at the point the tween has reached.
        if (run && !run->IsInGame.Value()) {
            arrow->SetLocalPosition(kArrowParked);
            return;
        }
        arrow->SetLocalPosition(Lerp(kArrowAnchor - kArrowTravel * up, kArrowAnchor + kArrowTravel * up, t));
        if (look) look->OwnMaterial().SetVector("_MainTex_ST", Vec4(1, 1, kArrowScroll * t));
    });
    if (arrow) arrow->SetActive(false);
}

void TutorialButton::OnClick() {
    const RunServices& services = RunServices::Instance();
    if (buttonAction == ButtonAction::Ok) {
        switch (tutorialType) {
            case TutorialPopupType::Tasks1:
            case TutorialPopupType::Tasks2:
            case TutorialPopupType::ChangeLogEndGame:
                RunServices::Call(services.queuePopup, "Task_popup");
                break;
            case TutorialPopupType::Facebook:
            case TutorialPopupType::CollectFromFriends:
                RunServices::Call(services.pushScreen, "FriendsUI");
                break;
            case TutorialPopupType::Helmets:
                RunServices::Call(services.queuePopup, "HelmetPopup");
                // The free helmets are granted on the Ok click, not when the popup opens.
                PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, NUMBER_OF_FREE_HOVERBOARDS);
                break;
            case TutorialPopupType::ChangeLog: break;
            case TutorialPopupType::_notSet:
                Log::Error("tutorialType was not defined in {}", node().name);
                break;
        }
    }
    // Runs for every button action, so one other than Ok just closes the popup. After Ok, the next
    // popup or screen has been requested before this close.
    RunServices::Call(services.closePopup);
}

}  // namespace game
