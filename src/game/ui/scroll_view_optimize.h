// A list's scroll view that does its frame work only while a finger drags it: the drag's start
// switches the component on and the drag's end switches it off again. Presses and drags still reach
// it while it is off; only the fling and the bars wait for the next drag.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "game/prelude.h"

namespace game {

class ScrollViewOptimize : public ScrollView {
public:
    Ref<Node> panelTrans;  // The clipping panel the list scrolls in.
    float originPanelY = 0;

protected:
    void Start() override;

private:
    void DragStarted();
    void DragFinished();
};

}  // namespace game
