// The top of an interface: maps the portrait view's 720 x 1280 interface units onto the screen, and
// hands each frame's touches to the widgets under them. The root is scaled so that the whole
// interface is 2 world units high: an offset in units times 2 / activeHeight is its world length.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"

namespace engine {

class UiRoot : public Component {
public:
    CLONEABLE(UiRoot, Component)

    static constexpr int kUiLayer = 5;
    static constexpr int kManualWidth = 720;
    static constexpr int kManualHeight = 1280;

    static Ref<UiRoot> Instance();  // The first root of the scene, if any.
    // Every root that is awake, oldest first.
    static const std::vector<Ref<UiRoot>>& All();
    // A root on the interface layer with an orthographic camera that draws that layer over the
    // cameras of lower depth; at the top of the scene, or below `parent` (a template's own node,
    // say, so that it wakes in the template's order).
    static UiRoot& Create(std::string name = "UI Root", float cameraDepth = 10, Ref<Node> parent = {});

    // The interface's height in units, fixed when the root is created: 1280, or taller on a screen
    // that is both narrower than 9:16 and over 1280 pixels high, so that its width stays 720.
    int activeHeight() const { return activeHeight_; }
    int manualHeight() const { return kManualHeight; }
    int manualWidth() const { return kManualWidth; }
    static int ActiveHeightFor(int screenWidth, int screenHeight);

    // The visible area, in units, centred on the root.
    Vec2 VisibleSize() const;
    float PixelsPerUnit() const;
    // Screen pixels (bottom left origin) to the root's space and back.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int activeHeight_ = kManualHeight;
};

}  // namespace engine
