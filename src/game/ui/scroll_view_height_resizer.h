// Fits a list to the height of the screen: on a screen taller than the layout's 1280 units, the
// list's clipping panel, its scroll bar and the box that catches its drags grow by the extra height,
// and boxes above and below the list can keep drags there from reaching it. The fixed content above
// and below the list takes `_staticObjectsHeight`; the list gets the rest.
//
// The resizer's node stands at the bottom of the screen: the drag box and the blockers are placed
// up from there, in the root's units.
#pragma once

#include "game/prelude.h"

namespace engine {
class Panel;
}  // namespace engine

namespace game {

class ScrollViewHeightResizer : public Component {
public:
    static constexpr const char* kTopBlocker = "TopScrollBlocker";
    static constexpr const char* kBottomBlocker = "BottomScrollBlocker";

    Ref<Node> _scrollBar;       // Holds the list's ScrollBar.
    Ref<Node> _scrollCollider;  // A unit TouchArea, sized by the node's scale.
    Ref<Panel> _scrollPanel;    // The clipping panel.
    Ref<Node> _grid;            // Holds the rows.
    float _staticObjectsHeight = 0;
    float _centerOffset = 0;
    bool _addTopCollider = false;
    bool _addBottomcollider = false;
    float _zDepth = 0;       // Nearer the camera (lower) is hit first.
    bool rearrange = false;  // Lay out again on the next frame.
    bool isCalculated = false;

    float Height() const { return _staticObjectsHeight; }
    void SetHeight(float height) { _staticObjectsHeight = height; }
    // The panel's clip region and position once laid out.
    Vec4 clipping();
    Vec3 scrollPanelPosition();

    void RearrangeWidgets();

protected:
    void Start() override;
    void Update() override;

private:
    void AddBlocker(const char* name, float height, float y, float width);
};

}  // namespace game
