/*
 * Keeps the shared registry's list of drawables: each adds its raw pointer when enabled and must
 * take it out when disabled.
 */
#include "engine/render/drawable.h"

#include "engine/render/render_registry.h"
#include "engine/scene/shared.h"

namespace engine {

RenderRegistry& RenderRegistry::Instance() {
    return Shared<RenderRegistry>();
}

void Drawable::OnEnable() {
    RenderRegistry::Instance().drawables.push_back(this);
}

void Drawable::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::Instance().drawables, this);
}

}  // namespace engine
