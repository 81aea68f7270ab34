/*
 * Advances a texture offset every frame and writes it to the renderer's material, while the
 * renderer's visibility follows the flight's active flag.
 */
#include "game/powerups/jet_pack_cloud.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/flypack.h"

namespace game {

namespace {

// Keeps the tiling in x and y, and sets the vertical offset to 0.
void SetOffset(Material& material, float x) {
    const Vec4 st = material.GetVector("_MainTex_ST", Vec4(1, 1, 0, 0));
    material.SetVector("_MainTex_ST", Vec4(st.x, st.y, x, 0));
}

}  // namespace

void JetPackCloud::Awake() {
    if (!cloudRenderer) cloudRenderer = node().Get<MeshRenderer>();
    if (!cloudRenderer) return;
    offset_ = startOffset;
    SetOffset(cloudRenderer->OwnMaterial(), offset_);
    cloudRenderer->SetEnabled(false);
}

void JetPackCloud::Update() {
    if (!cloudRenderer) return;
    const Ref<Flypack> flight = Flypack::Instance();
    const bool flying = flight && flight->isActive;
    if (cloudRenderer->Enabled() != flying) cloudRenderer->SetEnabled(flying);
    // Wraps at one width, so 0.9 plus a step of 0.2 gives 0.1; it advances while hidden too.
    offset_ = std::fmod(offset_ + Time::Delta() * scrollSpeed, 1.0f);
    SetOffset(cloudRenderer->OwnMaterial(), offset_);
}

}  // namespace game
