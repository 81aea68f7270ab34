/*
 * Looks its layer names up in the current scene when the shared instance is first built and keeps
 * the numbers from then on, so a scene that has these layers must be current by then.
 */
#include "game/core/layers.h"

namespace game {

Layers& Layers::Instance() {
    return Shared<Layers>();
}

void Layers::Init() {
    Instance();
}

int Layers::FindLayer(std::string_view name) {
    const int layer = Scene::Current().LayerByName(name);
    if (layer < 0) Log::Error("Could not find layer '{}'.", name);
    return layer;
}

Layers::Layers()
    : Default(FindLayer("Default")),
      HitBounceOnly(FindLayer("HitBounceOnly")),
      KeepOnHelmet(FindLayer("KeepOnHelmet")),
      _3DGUI(FindLayer("3DGUI")),
      CELEBRATION(FindLayer("CELEBRATION")),
      _2DGUI(FindLayer("2DGUI")),
      Character(FindLayer("Character")),
      LoadScreenLayer(FindLayer("LoadScreenLayer")) {}

}  // namespace game
