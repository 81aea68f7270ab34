#include "game/ui/hint_beside_record_panel.h"

#include "engine/widgets/ui_root.h"
#include "game/platform/record_help.h"

namespace game {

void HintBesideRecordPanel::LateUpdate() {
    // The run's screen may be laid after the interface's root: looked for until it is there.
    if (!record) {
        if (const Ref<UiRoot> root = UiRoot::Instance())
            record = root->node().GetInChildren<RecordHelp>(Search::IncludeInactive);
    }
    const bool panelShown = record && record->IsActive && record->node().ActiveSelf();
    const Vec3 at = panelShown ? beside : middle;
    if (node().LocalPosition() != at) node().SetLocalPosition(at);
}

}  // namespace game
