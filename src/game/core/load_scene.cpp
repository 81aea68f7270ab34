/*
 * Loads the "Merge" scene and the city scenes in the background while a progress bar covers the
 * wait. The Loading routine runs in three passes: it waits until the loads are built, allows
 * activation and waits until they are done, then runs the bar to its end. Throughout, the main
 * camera draws no layers, and its mask is put back at the end or on destruction. The finished and
 * loading flags are shared state, so they outlive the component.
 */
#include "game/core/load_scene.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/global_init.h"
#include "game/core/strings.h"

namespace game {
namespace {

struct LoadState {
    bool finished = false;
    bool loading = false;
};

double SecondsSinceStart() {
    return App::Current().clock.real;
}

}  // namespace

bool& LoadScene::finished() {
    return Shared<LoadState>().finished;
}

bool LoadScene::InProgress() {
    return Shared<LoadState>().loading;
}

void LoadScene::OnEnable() {
    ShowBar(0);
    if (loadingLbl) loadingLbl->SetText(Strings::Get(LanguageKey::START_APP_LOADING));
}

void LoadScene::Start() {
    StartRoutine(Loading());
}

void LoadScene::OnDestroy() {
    ShowSceneBehind();
}

// Called again on each frame of the load because a main camera may appear only later; until one is
// found, the next call tries again. Once one is held the early return matters: a second exchange
// would save the emptied mask over the real one.
void LoadScene::HideSceneBehind() {
    HoldPictureStill();
    if (hiddenCamera_) return;
    hiddenCamera_ = Camera::Main();
    if (!hiddenCamera_) return;
    hiddenLayers_ = std::exchange(hiddenCamera_->cullingMask, 0u);
}

void LoadScene::HoldPictureStill() {
    const Ref<UiRoot> root = node().GetInParent<UiRoot>();
    const Ref<Camera> camera = root ? root->node().GetInChildren<Camera>() : Ref<Camera>();
    if (!barFrame || !camera) return;
    // Starts inverted, so the first corner sets both bounds.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : barFrame->WorldCorners()) {
        const Vec2 screen = root->WorldToScreen(corner);
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    Renderer::Instance().HoldStill(*camera, {low.x, low.y, high.x - low.x, high.y - low.y});
}

// Clears hiddenCamera_ as it restores, so the second call, from OnDestroy, does nothing after a
// completed load.
void LoadScene::ShowSceneBehind() {
    if (const Ref<Camera> camera = std::exchange(hiddenCamera_, nullptr)) camera->cullingMask = hiddenLayers_;
}

void LoadScene::ShowBar(float value) {
    if (slider) slider->SetValue(value);
}

template <class Arrived>
void LoadScene::Advance(std::vector<Ref<SceneLoad>>& pending, Arrived arrived) {
    // Loads that have arrived count as 1 each and pending ones add their fraction: of 4 loads with
    // 3 pending at 0.5, sum is 1 + 1.5 = 2.5. The index runs backwards so that erasing an entry
    // does not shift those still to be visited.
    sum = static_cast<float>(len - static_cast<int>(pending.size()));
    for (std::size_t i = pending.size(); i-- > 0;) {
        sum += pending[i]->progress;
        progress += 1;
        if (arrived(*pending[i])) {
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            isDone -= 1;
        }
    }
    // The display catches up faster while the loads are ahead of it, so it never runs backwards.
    displayProgress +=
        progress < static_cast<int>(sum * kStepsPerScene) ? static_cast<int>(pending.size()) : 1;
    ShowBar(static_cast<float>(displayProgress) / static_cast<float>(toProgress));
}

Routine LoadScene::Loading() {
    Log::Info("LoadStart:{}", SecondsSinceStart());
    Shared<LoadState>().loading = true;
    const Ref<GlobalInit> config = GlobalInit::Instance();
    Scene& scene = Scene::Current();
    ao = scene.LoadAsync("Merge");
    // Holds the built scene back, so that activation can wait until the other loads are built too.
    ao->allowSceneActivation = false;
    aoList.push_back(ao);
    ShowBar(0);
    HideSceneBehind();
    co_await EndOfFrame{};

    if (config->debug) {
        ao = scene.LoadAsync(config->cityScenename);
        aoList.push_back(ao);
    } else {
        for (const std::string& city : config->citiesScenename) {
            ao = scene.LoadAsync(city);
            ao->allowSceneActivation = false;
            aoList.push_back(ao);
            HideSceneBehind();
            co_await EndOfFrame{};
        }
    }

    len = static_cast<int>(aoList.size());
    isDone = len;
    progress = displayProgress = 0;
    toProgress = len * kStepsPerScene;
    sum = 0;
    // Advance erases from the list it is given, so each pass works on a copy and aoList keeps
    // every load for the activation below.
    std::vector<Ref<SceneLoad>> building = aoList;
    while (isDone > 0) {
        Advance(building, [](const SceneLoad& load) { return load.progress >= kBuilt; });
        HideSceneBehind();
        co_await EndOfFrame{};
    }

    for (std::size_t i = aoList.size(); i-- > 0;) aoList[i]->allowSceneActivation = true;
    // The first pass counted isDone down to 0. The progress counters are not reset, so the bar
    // carries on from where it stood.
    isDone = len;
    std::vector<Ref<SceneLoad>> activating = aoList;
    while (isDone > 0) {
        Advance(activating, [](const SceneLoad& load) { return load.isDone; });
        HideSceneBehind();
        co_await EndOfFrame{};
    }

    aoList.clear();
    // Runs until the display has passed toProgress, so the bar gets at least its full value even
    // when the loads finished ahead of it.
    while (displayProgress <= toProgress) {
        displayProgress += kFinishingStep;
        ShowBar(static_cast<float>(displayProgress) / static_cast<float>(toProgress));
        HideSceneBehind();
        co_await EndOfFrame{};
    }
    ShowSceneBehind();
    Log::Info("LoadEnd:{}", SecondsSinceStart());
    finished() = true;
    Shared<LoadState>().loading = false;
    co_await EndOfFrame{};

    node().Destroy();
    if (background) background->SetMainTexture(nullptr);
}

}  // namespace game
