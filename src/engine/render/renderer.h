// Draws the scene into the current GL context: every enabled camera in order of depth, then the
// full-screen fade. Rules never call it; the window and the driver do, between frames.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/host/image.h"

namespace engine {

class Camera;
class Component;
struct RendererGpu;
struct ScissorBox;

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
    friend bool operator==(const RenderStats&, const RenderStats&) = default;
};

// Where the 720 x 1280 portrait view lies in a drawable area of that many pixels: as large as fits,
// centred, whole pixels.
struct ViewPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};
ViewPlacement PlacePortraitView(int pixelWidth, int pixelHeight);

// Where a cover begins among its own camera's draws, by render queue and then order: those before
// it lie beneath it. By default none of them does.
struct DrawStage {
    int queue = std::numeric_limits<int>::min(), order = 0;
    friend auto operator<=>(const DrawStage&, const DrawStage&) = default;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Instance();

    // `pixels` is the whole drawable area; the portrait view is letterboxed inside it, and
    // Screen::Resize is told its size.
    void Draw(int pixelWidth, int pixelHeight);
    // What the last Draw left in the portrait view, top row first. Waits for the GPU.
    Image ReadPixels() const;
    // Waits until the GPU has drawn everything asked of it, for timing a frame.
    void Finish() const;
    const RenderStats& LastStats() const { return stats_; }

    // For a picture that stands still over the whole view but for one part, as the loading
    // screen's does while its bar fills. `cover` draws it, opaque over the whole view, so no
    // camera before it shows; and from one frame to the next what the frame shows changes only
    // within `changing`, in view pixels from the bottom left. Said again in every frame it holds
    // for. Once a frame has been drawn under it, the next is drawn and finished only around that
    // part, and the rest is shown as it was: on a software rasteriser a full-screen picture costs
    // several milliseconds a pass. A frame at another size, with other cameras, another fade, or
    // whose cameras after `cover` draw other triangles than the frame before, is drawn whole.
    void HoldStill(const Camera& cover, Rect changing);
    // For a part of the view that `camera` covers wholly and opaquely, as a popup's panel does:
    // `opaque`, in view pixels from the bottom left, drawn from `from` on. The cameras drawn before
    // it, and its own draws before `from`, do not shade there: the depth is made nearest there
    // first, so that on a software rasteriser their surfaces, their sky and the interface beneath
    // are tested out before they are shaded, where they would be shaded and painted over. Said
    // again in every frame it holds for; several may be said in one frame. Said by a component,
    // it lapses if that component is destroyed or switched off before the frame is drawn, as a
    // popup closed at the end of the frame is.
    void Occlude(const Camera& camera, Rect opaque, DrawStage from = {});
    void Occlude(const Component& by, const Camera& camera, Rect opaque, DrawStage from = {});
    // Whether the last frame was drawn only in part.
    bool LastDrawnInPart() const { return drawnInPart_; }

    // Drawn over everything: black at 1 hides the frame.
    float fade = 0;
    Color fadeColor = kBlack;
    // How edges are smoothed. Automatic takes four samples a pixel where the GPU offers them, and a
    // cheaper blend along the edges on a software rasteriser, which pays for every sample.
    enum class Smoothing { Automatic, Multisample, EdgeBlend, None };
    Smoothing smoothing = Smoothing::Automatic;

private:
    // A run of frames, each held still as the one before it.
    struct Hold {
        const Camera* cover = nullptr;
        Rect changing;
        std::int64_t since = -1, last = -1;  // Frames of the application's clock.
    };
    struct Occluder {
        const Camera* camera = nullptr;
        Rect opaque;
        DrawStage from;
        Ref<const Component> by;  // Empty where no component said it.
        bool saidByComponent = false;
    };
    // The frame last drawn, as far as a held frame must match it.
    struct Drawn {
        std::int64_t heldSince = -1;  // The hold it was drawn under, if any.
        int width = 0, height = 0;
        float fade = 0;
        std::vector<const Camera*> cameras;
        std::vector<RenderStats> passes;  // What each camera drew.
    };

    // Draws the frame's cameras from `first` on into the bound target, only within `part` if given.
    void DrawPasses(std::size_t first, const ScissorBox* part);
    bool HeldAsBefore(std::size_t first) const;
    // Lists in the frame's scratch where the pass of camera `pass` need not shade.
    void CollectHidden(std::size_t pass);

    std::unique_ptr<RendererGpu> gpu_;
    RenderStats stats_;
    Hold hold_;
    std::vector<Occluder> occluders_;
    std::int64_t occludedFrame_ = -1;  // The frame `occluders_` were said for.
    Drawn drawn_;
    std::vector<RenderStats> passes_;  // What each camera drew in this frame.
    bool drawnInPart_ = false;
};

}  // namespace engine
