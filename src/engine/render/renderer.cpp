#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer_gpu.h"
#include "engine/scene/app.h"
#include "engine/scene/component.h"
#include "engine/scene/shared.h"

namespace engine {
namespace {

constexpr int kViewUnitsWide = 720, kViewUnitsHigh = 1280;
constexpr int kSamples = 4;
// How far the edge blend reads around a pixel, with room to spare, and the block the part of a
// still picture that is drawn again is rounded out to.
constexpr int kEdgeBlendReach = 8;
constexpr int kPartBlock = 8;

// Cameras by depth, and in the order they were enabled at equal depths; an insertion sort, since
// there are a few and it needs no room of its own.
void SortByDepth(std::vector<const Camera*>& cameras) {
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    }
}

// Leaves out every camera that a later one hides: one that clears the whole view, colour and depth,
// draws over everything drawn before it, as a moment's own camera does over the run's.
void DropHidden(std::vector<const Camera*>& cameras) {
    const auto hidesAll = [](const Camera* camera) {
        const Rect& v = camera->viewport;
        const bool clears = camera->clear == Camera::Clear::Sky || camera->clear == Camera::Clear::SolidColor;
        return clears && v.x <= 0 && v.y <= 0 && v.x + v.width >= 1 && v.y + v.height >= 1;
    };
    for (std::size_t last = cameras.size(); last-- > 1;) {
        if (!hidesAll(cameras[last])) continue;
        cameras.erase(cameras.begin(), cameras.begin() + static_cast<std::ptrdiff_t>(last));
        return;
    }
}

// Draws the frame's colour, its edges blended, into the bound draw target with its corner at x, y;
// only within the frame's region if asked.
void BlendEdges(RendererGpu& gpu, int x, int y, bool withinRegion = false) {
    const int w = gpu.view.width, h = gpu.view.height;
    glViewport(x, y, w, h);
    if (withinRegion) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x + gpu.region.x, y + gpu.region.y, gpu.region.width, gpu.region.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const Program& program = gpu.Use(ProgramKind::EdgeBlend);
    if (program.texel >= 0)
        glUniform2f(program.texel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    if (program.origin >= 0) glUniform2i(program.origin, x, y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.targets.colour);
    gpu.DrawFullScreen();
}

// Clears the depth of what was hidden and is no longer, to farthest.
void Reveal(const std::vector<ScissorBox>& before, const std::vector<ScissorBox>& now) {
    glDepthMask(GL_TRUE);
    for (const ScissorBox& box : before) {
        if (std::ranges::find(now, box) != now.end()) continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// Where the finished view lies once the edges are blended or the samples resolved.
GLuint FinishedFramebuffer(const RendererGpu& gpu) {
    const bool resolved = gpu.targets.sampled || gpu.targets.samples > 0;
    return resolved ? gpu.targets.resolveFramebuffer : gpu.targets.drawFramebuffer;
}

void RegionScissor(const RendererGpu& gpu) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(gpu.region.x, gpu.region.y, gpu.region.width, gpu.region.height);
}

// Finishes the frame's region into the resolve target: its edges blended or its samples resolved.
// Drawn with neither, the frame is finished where it was drawn.
void FinishRegion(RendererGpu& gpu) {
    const ScissorBox& r = gpu.region;
    if (gpu.targets.sampled) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
        BlendEdges(gpu, 0, 0, true);
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
    } else if (gpu.targets.samples > 0) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.targets.drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
        glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

// The part of a still picture to draw again: what changes, with the edge blend's reach around it,
// rounded out to whole blocks and kept within the view.
ScissorBox ChangingPart(const Rect& changing, int width, int height) {
    const auto down = [](float v) {
        return static_cast<int>(std::floor((v - kEdgeBlendReach) / kPartBlock)) * kPartBlock;
    };
    const auto up = [](float v) {
        return static_cast<int>(std::ceil((v + kEdgeBlendReach) / kPartBlock)) * kPartBlock;
    };
    const int x0 = std::clamp(down(changing.x), 0, width), y0 = std::clamp(down(changing.y), 0, height);
    const int x1 = std::clamp(up(changing.x + changing.width), x0, width);
    const int y1 = std::clamp(up(changing.y + changing.height), y0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ViewPlacement PlacePortraitView(int pixelWidth, int pixelHeight) {
    ViewPlacement view{0, 0, pixelWidth, pixelHeight};
    // Only a window wider than the portrait shape is letterboxed; a taller one is filled, and the
    // interface grows to its height.
    if (static_cast<long long>(pixelWidth) * kViewUnitsHigh >
        static_cast<long long>(pixelHeight) * kViewUnitsWide) {
        view.width =
            static_cast<int>(std::lround(static_cast<double>(pixelHeight) * kViewUnitsWide / kViewUnitsHigh));
    }
    view.width = std::clamp(view.width, 1, std::max(pixelWidth, 1));
    view.height = std::clamp(view.height, 1, std::max(pixelHeight, 1));
    view.x = (pixelWidth - view.width) / 2;
    view.y = (pixelHeight - view.height) / 2;
    return view;
}

RendererGpu::RendererGpu() {
    glGenBuffers(1, &instances);
    glGenVertexArrays(1, &emptyVertexArray);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        software = software || renderer.find(cpu) != std::string::npos;
}

RendererGpu::~RendererGpu() {
    targets.Release();
    for (const auto& variants : programs) {
        for (const Program& program : variants)
            if (program.id != 0) glDeleteProgram(program.id);
    }
    glDeleteBuffers(1, &instances);
    glDeleteVertexArrays(1, &emptyVertexArray);
}

const Program& RendererGpu::Find(ProgramKind kind, ProgramVariant variant) const {
    Program& program = programs[static_cast<std::size_t>(kind)][variant.Index()];
    if (program.id != 0) return program;
    // Full-screen passes are never clipped to a band, and only widgets shine.
    const bool surface =
        kind != ProgramKind::Sky && kind != ProgramKind::Fade && kind != ProgramKind::EdgeBlend;
    const bool serves = surface ? !variant.shine || kind == ProgramKind::Ui : variant.Index() == 0;
    if (serves) program = BuildProgram(kind, variant);
    return program;
}

const Program& RendererGpu::Use(ProgramKind kind) const {
    const Program& program = Find(kind, {});
    glUseProgram(program.id);
    return program;
}

void RendererGpu::DrawFullScreen() {
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Instance() {
    return Shared<Renderer>();
}

void Renderer::HoldStill(const Camera& cover, Rect changing) {
    const std::int64_t frame = App::Current().clock.frame;
    const bool goesOn = hold_.cover == &cover && hold_.last >= frame - 1 && hold_.changing == changing;
    if (!goesOn) hold_.since = frame;
    hold_.cover = &cover;
    hold_.changing = changing;
    hold_.last = frame;
}

void Renderer::Occlude(const Camera& camera, Rect opaque, DrawStage from) {
    const std::int64_t frame = App::Current().clock.frame;
    if (occludedFrame_ != frame) occluders_.clear();
    occludedFrame_ = frame;
    occluders_.push_back({&camera, opaque, from});
}

void Renderer::Occlude(const Component& by, const Camera& camera, Rect opaque, DrawStage from) {
    Occlude(camera, opaque, from);
    occluders_.back().by = Ref<const Component>(&by, by);
    occluders_.back().saidByComponent = true;
}

void Renderer::CollectHidden(std::size_t pass) {
    FrameScratch& frame = gpu_->frame;
    frame.hidden.clear();
    frame.beneath.clear();
    if (!App::Exists() || occludedFrame_ != App::Current().clock.frame) return;
    for (const Occluder& occluder : occluders_) {
        // A cover destroyed or hidden after it spoke, at the end of the frame, hides nothing.
        if (occluder.saidByComponent && !(occluder.by && occluder.by->IsActiveAndEnabled())) continue;
        const auto by = std::ranges::find(frame.cameras, occluder.camera);
        if (by == frame.cameras.end()) continue;
        const auto at = static_cast<std::size_t>(by - frame.cameras.begin());
        if (at < pass || (at == pass && occluder.from == DrawStage{})) continue;
        // Rounded inwards: a pixel only partly covered still shows what lies beneath.
        const Rect& r = occluder.opaque;
        const int x0 = static_cast<int>(std::ceil(r.x)), y0 = static_cast<int>(std::ceil(r.y));
        const int x1 = static_cast<int>(std::floor(r.x + r.width)),
                  y1 = static_cast<int>(std::floor(r.y + r.height));
        if (x1 <= x0 || y1 <= y0) continue;
        const ScissorBox box{x0, y0, x1 - x0, y1 - y0};
        if (at == pass) {
            frame.beneath.push_back({box, occluder.from});
        } else {
            frame.hidden.push_back(box);
        }
    }
    std::ranges::sort(frame.beneath, {}, &FrameScratch::OwnCover::from);
}

bool Renderer::HeldAsBefore(std::size_t first) const {
    const RendererGpu& gpu = *gpu_;
    return drawn_.heldSince == hold_.since && drawn_.width == gpu.view.width &&
           drawn_.height == gpu.view.height && drawn_.fade == fade &&
           std::ranges::equal(drawn_.cameras, std::span(gpu.frame.cameras).subspan(first));
}

void Renderer::DrawPasses(std::size_t first, const ScissorBox* part) {
    RendererGpu& gpu = *gpu_;
    const int w = gpu.view.width, h = gpu.view.height;
    gpu.region = part ? *part : ScissorBox{0, 0, w, h};
    FrameScratch& frame = gpu.frame;
    frame.stats = {};
    passes_.clear();

    glBindFramebuffer(GL_FRAMEBUFFER, gpu.targets.drawFramebuffer);
    glViewport(0, 0, w, h);
    RegionScissor(gpu);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CW);

    for (std::size_t i = first; i < frame.cameras.size(); ++i) {
        const RenderStats before = frame.stats;
        // A cover that keeps the depth before it would test against the nearest depth made
        // beneath it, where nothing was drawn: there it is made farthest again.
        std::swap(frame.hidden, frame.shown);
        CollectHidden(i);
        if (frame.cameras[i]->clear == Camera::Clear::Nothing) Reveal(frame.shown, frame.hidden);
        DrawCameraPass(gpu, *frame.cameras[i]);
        passes_.push_back(
            {frame.stats.triangles - before.triangles, frame.stats.drawCalls - before.drawCalls});
    }

    RegionScissor(gpu);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (fade > 0) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const Program& program = gpu.Use(ProgramKind::Fade);
        const Color color = fadeColor.WithAlpha(fadeColor.a * Clamp01(fade));
        if (program.color >= 0) glUniform4f(program.color, color.r, color.g, color.b, color.a);
        gpu.DrawFullScreen();
        ++frame.stats.drawCalls;
    }
    glBindVertexArray(0);
    frame.hidden.clear();
    frame.beneath.clear();
}

void Renderer::Draw(int pixelWidth, int pixelHeight) {
    if (!gpu_) gpu_ = std::make_unique<RendererGpu>();
    RendererGpu& gpu = *gpu_;
    gpu.view = PlacePortraitView(pixelWidth, pixelHeight);
    Screen::Instance().Resize(gpu.view.width, gpu.view.height);
    Smoothing chosen = smoothing;
    if (chosen == Smoothing::Automatic) chosen = gpu.software ? Smoothing::EdgeBlend : Smoothing::Multisample;
    const bool madeAnew =
        gpu.targets.Ensure(gpu.view.width, gpu.view.height, chosen == Smoothing::Multisample ? kSamples : 0,
                           chosen == Smoothing::EdgeBlend);
    const int w = gpu.view.width, h = gpu.view.height;

    FrameScratch& frame = gpu.frame;
    frame.cameras.assign(RenderRegistry::Instance().cameras.begin(),
                         RenderRegistry::Instance().cameras.end());
    SortByDepth(frame.cameras);
    DropHidden(frame.cameras);

    // A still picture hides the cameras before the one that draws it, and once drawn whole is
    // drawn again only where it changes, if everything else is as it was.
    const auto cover = std::ranges::find(frame.cameras, hold_.cover);
    const bool held =
        App::Exists() && hold_.last == App::Current().clock.frame && cover != frame.cameras.end();
    const std::size_t first = held ? static_cast<std::size_t>(cover - frame.cameras.begin()) : 0;
    std::optional<ScissorBox> part;
    if (held && !madeAnew && HeldAsBefore(first)) part = ChangingPart(hold_.changing, w, h);
    DrawPasses(first, part ? &*part : nullptr);
    // The cover vouches for what it draws itself, beneath its picture too; those after it may draw
    // anything over it.
    const auto above = [](const std::vector<RenderStats>& passes) { return std::span(passes).subspan(1); };
    if (part && !std::ranges::equal(above(passes_), above(drawn_.passes))) {
        part.reset();
        DrawPasses(first, nullptr);
    }
    drawnInPart_ = part.has_value();

    // Finish the view into the window, between its letterbox bars: blending the edges on the way,
    // or resolving the samples first. Each full-screen copy costs a software rasteriser about as
    // much as a pass of its own. A held frame is finished into a target of our own, whose pixels
    // the next held frame keeps but where it changes.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (gpu.view.x != 0 || gpu.view.y != 0 || w != pixelWidth || h != pixelHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (gpu.targets.sampled && !held) {
        BlendEdges(gpu, gpu.view.x, gpu.view.y);
    } else {
        FinishRegion(gpu);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, FinishedFramebuffer(gpu));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, gpu.view.x, gpu.view.y, gpu.view.x + w, gpu.view.y + h,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    stats_ = frame.stats;
    drawn_.heldSince = held ? hold_.since : -1;
    drawn_.width = w;
    drawn_.height = h;
    drawn_.fade = fade;
    drawn_.cameras.assign(frame.cameras.begin() + static_cast<std::ptrdiff_t>(first), frame.cameras.end());
    drawn_.passes = passes_;
}

void Renderer::Finish() const {
    if (gpu_) glFinish();
}

Image Renderer::ReadPixels() const {
    Image image;
    if (!gpu_) return image;
    const RendererGpu& gpu = *gpu_;
    image.width = gpu.view.width;
    image.height = gpu.view.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> rows(image.pixels.size());
    if (gpu.targets.sampled && drawn_.heldSince < 0) {
        // The window's copy may be gone once it is shown: blend the edges again, into a target of
        // our own. A held frame was finished there already.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
        BlendEdges(*gpu_, 0, 0);
        glBindVertexArray(0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FinishedFramebuffer(gpu));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&rows[static_cast<std::size_t>(image.height - 1 - y) * stride], stride,
                    &image.pixels[static_cast<std::size_t>(y) * stride]);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // The view is opaque.
    return image;
}

}  // namespace engine
