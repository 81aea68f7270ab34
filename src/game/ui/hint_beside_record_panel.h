// Keeps the run's hint line in the middle of the view while the recording panel is away, as it is all
// through the tutorial, and in the column right of the panel while the panel is on screen, so that
// the hint never covers its buttons.
#pragma once

#include "game/prelude.h"

namespace game {

class RecordHelp;

class HintBesideRecordPanel : public Component {
public:
    Ref<RecordHelp> record;  // Looked for under the interface's root when not set.
    Vec3 middle{}, beside{};

protected:
    void LateUpdate() override;
};

}  // namespace game
