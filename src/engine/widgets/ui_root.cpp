/*
 * Sets up the root of an interface with its camera, and converts between screen pixels, interface
 * units and world space. Awake fixes the height in units and scales the node to match; the
 * conversions all rest on that height and the current screen size. Awake and OnDestroy also keep
 * the shared list of roots.
 */
#include "engine/widgets/ui_root.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/shared.h"
#include "engine/widgets/touch_dispatch.h"

namespace engine {

namespace {

struct Roots {
    std::vector<Ref<UiRoot>> all;
};

}  // namespace

Ref<UiRoot> UiRoot::Instance() {
    return SceneInstance<UiRoot>();
}

// Returns the live list, not a copy: a root that wakes or is destroyed while a caller loops over
// it changes the list under that loop.
const std::vector<Ref<UiRoot>>& UiRoot::All() {
    std::vector<Ref<UiRoot>>& all = Shared<Roots>().all;
    std::erase_if(all, [](const Ref<UiRoot>& root) { return !root; });
    return all;
}

void UiRoot::OnDestroy() {
    std::erase_if(Shared<Roots>().all,
                  [this](const Ref<UiRoot>& root) { return !root || root.Get() == this; });
}

UiRoot& UiRoot::Create(std::string name, float cameraDepth, Ref<Node> parent) {
    // In interface units. The camera stays close in world terms, since lit models in the interface
    // are fogged by their distance from the eye.
    constexpr float kCameraDistance = 1000;
    Node& top = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
    top.layer = kUiLayer;
    UiRoot& root = top.Add<UiRoot>();
    Node& eye = top.AddChild("Camera", {0, 0, -kCameraDistance});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1;
    // The eye's offset is scaled by the root, but clip planes are world lengths and need
    // converting. At a height of 1280 the eye is 1.5625 away and the far plane 3.125, which puts
    // the interface midway.
    const float worldPerUnit = 2.0f / static_cast<float>(root.activeHeight());
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = 1u << kUiLayer;
    camera.depth = cameraDepth;
    camera.nearClip = kCameraDistance * 0.01f * worldPerUnit;
    camera.farClip = kCameraDistance * 2 * worldPerUnit;
    return root;
}

int UiRoot::ActiveHeightFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= kManualHeight) return kManualHeight;
    // Taller than 16:9: the height grows so that the full 720 units of width fit.
    if (static_cast<long long>(screenHeight) * 9 <= static_cast<long long>(screenWidth) * 16)
        return kManualHeight;
    // 1080 x 2400 gives 2400 * 720 / 1080 = 1600 units, rounded down where it does not divide
    // evenly.
    return static_cast<int>(static_cast<long long>(screenHeight) * kManualWidth / screenWidth);
}

void UiRoot::Awake() {
    activeHeight_ = ActiveHeightFor(Screen::Width(), Screen::Height());
    node().layer = kUiLayer;
    node().SetLocalScale(2.0f / static_cast<float>(activeHeight_));
    Shared<Roots>().all.emplace_back(*this);
}

void UiRoot::Update() {
    TouchDispatch::Instance().Step(*this);
}

// A 1080 x 2400 screen has 1600 units of height, so 1.5 pixels to a unit and a visible width of
// 720.
float UiRoot::PixelsPerUnit() const {
    return static_cast<float>(Screen::Height()) / static_cast<float>(activeHeight_);
}

Vec2 UiRoot::VisibleSize() const {
    return Vec2(static_cast<float>(Screen::Width()) / PixelsPerUnit(), static_cast<float>(activeHeight_));
}

// The root's origin is the middle of the screen: on 1080 x 2400, pixel 0,0 becomes -360,-800.
Vec2 UiRoot::ScreenToLocal(Vec2 screen) const {
    const Vec2 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    return (screen - centre) / PixelsPerUnit();
}

Vec2 UiRoot::LocalToScreen(Vec2 local) const {
    const Vec2 centre(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    return local * PixelsPerUnit() + centre;
}

Vec3 UiRoot::ScreenToWorld(Vec2 screen) const {
    const Vec2 local = ScreenToLocal(screen);
    return node().TransformPoint(Vec3(local, 0));
}

// Depth in the root's space is dropped, which loses nothing on screen as the camera is
// orthographic.
Vec2 UiRoot::WorldToScreen(Vec3 world) const {
    return LocalToScreen(Vec2(node().InverseTransformPoint(world)));
}

}  // namespace engine
