/*
 * Drives shader values, drawing order and colours for screens and scenes. A shine runs as a cycle:
 * Sweep moves the band one step for each draw or frame, RestThenSweep waits out the pause, and
 * PlayOnceAgain starts the next pass. The sprite mapping is worked out once in Start, the theme
 * writes its colours in Awake and its shader globals again on resuming, renderers follow their
 * widget's order in LateUpdate, and the gradient strip is baked when Initialize is called.
 */
#include "game/presentation/scene_effects.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/application_resumed.h"
#include "game/core/delay_invoke.h"
#include "game/core/shaders.h"

namespace game {

void FlowLight::PlayOnceAgain() {
    mUvAdd = 0;
    mIsPlaying = true;
}

// The band moves by steps, not by time. With the default speed of 0.02 and limit of 0.9 a pass
// takes about 45 calls, so its length depends on how often the widget draws or the mesh updates.
void FlowLight::Sweep(Material& material) {
    const Shaders& names = Shaders::Instance();
    if (!mIsPlaying) {
        material.SetFloat(names.IsOpenFlowLight, 0);
        return;
    }
    mUvAdd += mUvSpeed;
    // mUvStart shifts only what the shader sees; the end of the pass is tested on mUvAdd alone.
    material.SetFloat(names.FlowLightOffset, mUvAdd + mUvStart);
    material.SetFloat(names.IsOpenFlowLight, 1);
    if (mUvAdd >= mUvXMax) {
        // Cleared before the rest begins, so calls during the rest take the early return above and
        // RestThenSweep is asked for once per pass.
        mIsPlaying = false;
        material.SetFloat(names.IsOpenFlowLight, 0);
        RestThenSweep();
    }
}

void EffectFlowLightForTex::Awake() {
    Widget* widget = nullptr;
    if (const Ref<UiTexture> texture = node().Get<UiTexture>()) {
        texture->SetMaterial(mCurMaterial);
        widget = &*texture;
    } else if (const Ref<Sprite> sprite = node().Get<Sprite>()) {
        // Sweep writes its offset into the material, so the sprite gets a copy of its own and does
        // not share its band with others using the same mCurMaterial.
        sprite->shineMaterial = mCurMaterial ? mCurMaterial->Copy() : nullptr;
        widget = &*sprite;
    }
    if (!widget) return;
    widget->onRender.Subscribe(this, [this](Material& material) { Sweep(material); });
    PlayOnceAgain();
}

void EffectFlowLightForTex::RestThenSweep() {
    // The widget may be gone by the time the rest is over.
    DelayInvoke::delayDo(
        [self = Ref<EffectFlowLightForTex>(this)] {
            if (self) self->PlayOnceAgain();
        },
        mTimeInteval, false);
}

void EffectFlowLoightForMesh::Awake() {
    // Update sweeps whatever SharedMaterial returns, so the copy keeps this mesh's offset out of
    // mCurMaterial.
    if (render && mCurMaterial) render->SetSharedMaterial(mCurMaterial->Copy());
    PlayOnceAgain();
}

void EffectFlowLoightForMesh::Update() {
    if (render && render->SharedMaterial()) Sweep(*render->SharedMaterial());
}

namespace {

Routine RestOnMesh(Ref<EffectFlowLoightForMesh> shine, float seconds) {
    co_await Seconds{seconds};
    if (shine) shine->PlayOnceAgain();
}

}  // namespace

void EffectFlowLoightForMesh::RestThenSweep() {
    StartRoutine(RestOnMesh(Ref<EffectFlowLoightForMesh>(this), mTimeInteval));
}

void FlowLightForSprite::Start() {
    const Ref<Sprite> sprite = node().Get<Sprite>();
    // The rates go into the sprite's shine material, so that must be set before this runs;
    // EffectFlowLightForTex sets it in its Awake.
    if (!sprite || !sprite->shineMaterial || !sprite->atlas || !sprite->atlas->texture()) return;
    const AtlasSprite* part = sprite->GetAtlasSprite();
    if (!part) return;
    const Texture& page = *sprite->atlas->texture();
    const float width = static_cast<float>(page.Width()), height = static_cast<float>(page.Height());
    if (width <= 0 || height <= 0) return;
    Material& shine = *sprite->shineMaterial;
    shine.SetFloat("_WidthRate", static_cast<float>(part->width) / width);
    shine.SetFloat("_HeightRate", static_cast<float>(part->height) / height);
    shine.SetFloat("_OffsetXRate", static_cast<float>(part->x) / width);
    // Flips the vertical origin: on a page 100 high, a part at y 10 with height 30 gives (100 - 10
    // - 30) / 100 = 0.6, measured from the opposite edge.
    shine.SetFloat("_OffsetYRate",
                   (height - static_cast<float>(part->y) - static_cast<float>(part->height)) / height);
    shine.texture = sprite->atlas->texture();
}

void RenderQueueModifier::Start() {
    // Gathered once, so renderers added below this node later are not reordered.
    _renderers = node().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
}

void RenderQueueModifier::LateUpdate() {
    if (!m_target) return;
    const Ref<Panel> panel = m_target->GetPanel();
    if (!panel) return;
    // The widget's batch is the one whose widgets, counted in drawing order, include it.
    const std::vector<Ref<Widget>> widgets = panel->Widgets();
    const auto found = std::find(widgets.begin(), widgets.end(), m_target);
    if (found == widgets.end()) return;
    const int index = static_cast<int>(found - widgets.begin());
    int batch = 0, counted = 0;
    for (const PanelBatch& each : panel->BuildBatches()) {
        // With batches of 3 and 2 widgets, index 2 stops in batch 0 (2 < 3), while index 3 passes
        // it and stops in batch 1 (3 < 5).
        counted += each.widgets;
        if (index < counted) break;
        ++batch;
    }
    const int offset = m_type == RenderType::FRONT ? 2 : m_type == RenderType::MID ? 1 : -2;
    const int queue = panel->DrawOrder(batch) + offset;
    // The renderers are touched only when the order changes, though the batch is looked up every
    // frame.
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (const Ref<MeshRenderer>& renderer : _renderers)
        if (renderer) renderer->order = queue;
}

// The sky's colours are set again at every return of the application to the foreground.
void OnlyOneTheme::Awake() {
    ApplicationResumed().Subscribe(this, &OnlyOneTheme::ApplyGlobalColours);
    const Shaders& names = Shaders::Instance();
    if (glowGold) {
        glowGold->SetColor(names.MainColor, glowGoldColor);
        glowGold->SetFloat(names.Falloff, glowGoldFalloff);
    }
    if (!cameraCulling)
        cameraCulling = Scene::Current().Top().GetInChildren<CameraCulling>(Search::IncludeInactive);
    // One falloff value serves both the gold material and the culling distance of transparent
    // effects, so changing it moves both.
    if (cameraCulling) cameraCulling->SetTransparentFXCullingDistance(glowGoldFalloff);
    RenderSettings::Instance().fogColor = fogColor;
    ApplyGlobalColours();
    if (const Ref<Camera> main = Camera::Main()) main->background = fogGradientBottom;
}

// Writes shader globals only. The fog colour, the gold material and the camera background are set
// in Awake and are not repeated on resuming.
void OnlyOneTheme::ApplyGlobalColours() {
    const Shaders& names = Shaders::Instance();
    RenderSettings& settings = RenderSettings::Instance();
    settings.SetGlobalColor(names.SkyGradientTopColor, fogGradientTop);
    settings.SetGlobalColor(names.SkyGradientBottomColor, fogGradientBottom);
    settings.SetGlobalColor(names.FogSilhouetteColor, fogSilhouetteColor);
    settings.SetGlobalFloat(names.SkyGradientOffset, fogGradientOffset);
}

void OnlyOneTheme::OnDestroy() {
    // Pairs with the subscription in Awake, which would otherwise still name this component after
    // it is gone.
    ApplicationResumed().Unsubscribe(this);
}

// Times outside the keys take the nearest end colour, and a gradient without keys is white. The
// keys must be in order of time, since the search stops at the first key not earlier than the time
// asked for. For keys at 0 and 0.5, time 0.25 blends them half and half.
Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    if (time <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].first) continue;
        const auto& [t0, c0] = keys[i - 1];
        const auto& [t1, c1] = keys[i];
        const float t = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
        return {c0.r + (c1.r - c0.r) * t, c0.g + (c1.g - c0.g) * t, c0.b + (c1.b - c0.b) * t,
                c0.a + (c1.a - c0.a) * t};
    }
    return keys.back().second;
}

std::shared_ptr<Texture> TwoGradientToTexture::Initialize() {
    // A width of zero or less still gives one pixel, which takes the first gradient's start; the
    // checks on half avoid dividing by zero there.
    const int width = std::max(pixelWidth, 1);
    Image image(width, 1);
    const float half = static_cast<float>(width - 1) * 0.5f;
    for (int x = 0; x < width; ++x) {
        const float at = static_cast<float>(x);
        // At width 64 half is 31.5: pixel 31 reads the first gradient at about 0.98, pixel 32 the
        // second at about 0.02, and pixel 63 the second at 1.
        const Color color = at / static_cast<float>(width) < 0.5f
                                ? firstGradient.Evaluate(half > 0 ? at / half : 0)
                                : secondGradient.Evaluate(half > 0 ? (at - half) / half : 0);
        const Color32 bytes = Color32::From(color);
        std::uint8_t* pixel = image.At(x, 0);
        pixel[0] = bytes.r;
        pixel[1] = bytes.g;
        pixel[2] = bytes.b;
        pixel[3] = bytes.a;
    }
    gradientTexture = std::make_shared<Texture>(std::move(image));
    return gradientTexture;
}

}  // namespace game
