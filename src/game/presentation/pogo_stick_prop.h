// The pogo stick under the runner's feet: shown while the pogo's long jump carries the runner, and
// only then, since the bound pads' jumps share the pogo's clips but are ridden on nothing.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

class PogoStickProp : public Component {
public:
    Ref<MeshRenderer> stick;

protected:
    void LateUpdate() override;
};

}  // namespace game
