#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/scene/node.h"
#include "engine/scene/shared.h"

namespace engine {
namespace {

constexpr int kViewUnitsWide = 720, kViewUnitsHigh = 1280;
constexpr int kSamples = 4;

void Uniform(GLint at, Color c) {
    if (at >= 0) glUniform4f(at, c.r, c.g, c.b, c.a);
}

void Uniform3(GLint at, Color c) {
    if (at >= 0) glUniform3f(at, c.r, c.g, c.b);
}

void Uniform(GLint at, Vec3 v) {
    if (at >= 0) glUniform3f(at, v.x, v.y, v.z);
}

void Uniform(GLint at, Vec4 v) {
    if (at >= 0) glUniform4f(at, v.x, v.y, v.z, v.w);
}

void Uniform(GLint at, const Mat4& m) {
    if (at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, &m[0][0]);
}

Mat4 RelativeTo(Mat4 matrix, Vec3 origin) {
    matrix[3] -= Vec4(origin, 0);
    return matrix;
}

struct ScissorBox {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScissorBox&, const ScissorBox&) = default;
};

ScissorBox Intersect(const ScissorBox& a, const Rect& b) {
    const int x0 = std::max(a.x, static_cast<int>(std::floor(b.x)));
    const int y0 = std::max(a.y, static_cast<int>(std::floor(b.y)));
    const int x1 = std::min(a.x + a.width, static_cast<int>(std::ceil(b.x + b.width)));
    const int y1 = std::min(a.y + a.height, static_cast<int>(std::ceil(b.y + b.height)));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

ViewPlacement PlacePortraitView(int pixelWidth, int pixelHeight) {
    ViewPlacement view{0, 0, pixelWidth, pixelHeight};
    if (static_cast<long long>(pixelWidth) * kViewUnitsHigh >
        static_cast<long long>(pixelHeight) * kViewUnitsWide) {
        view.width =
            static_cast<int>(std::lround(static_cast<double>(pixelHeight) * kViewUnitsWide / kViewUnitsHigh));
    } else {
        view.height =
            static_cast<int>(std::lround(static_cast<double>(pixelWidth) * kViewUnitsHigh / kViewUnitsWide));
    }
    view.width = std::clamp(view.width, 1, std::max(pixelWidth, 1));
    view.height = std::clamp(view.height, 1, std::max(pixelHeight, 1));
    view.x = (pixelWidth - view.width) / 2;
    view.y = (pixelHeight - view.height) / 2;
    return view;
}

// What one camera draws this frame. Kept between frames so that its vectors keep their room.
struct Renderer::Frame {
    DrawList list;
    std::vector<int> layers;  // Of each item in `list`.
    std::vector<QueuedDraw> queued;
    std::vector<Mat4> instances;
    ScissorBox cameraBox;
    RenderStats stats;
};

struct Renderer::Gpu {
    std::shared_ptr<int> context = std::make_shared<int>(0);
    std::array<Program, static_cast<std::size_t>(ProgramKind::Count)> programs;
    GLuint instances = 0;
    GLuint emptyVertexArray = 0;
    GLuint white = 0;
    FrameTargets targets;
    ViewPlacement view;
    bool software = false;  // A rasteriser on the CPU, where every sample costs.
    Frame frame;

    Gpu() {
        for (int kind = 0; kind < static_cast<int>(ProgramKind::Count); ++kind)
            programs[static_cast<std::size_t>(kind)] = BuildProgram(static_cast<ProgramKind>(kind));
        glGenBuffers(1, &instances);
        glGenVertexArrays(1, &emptyVertexArray);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
            software = software || renderer.find(cpu) != std::string::npos;
    }

    ~Gpu() {
        targets.Release();
        for (const Program& program : programs) glDeleteProgram(program.id);
        glDeleteBuffers(1, &instances);
        glDeleteVertexArrays(1, &emptyVertexArray);
        glDeleteTextures(1, &white);
    }

    const Program& Use(ProgramKind kind) const {
        const Program& program = programs[static_cast<std::size_t>(kind)];
        glUseProgram(program.id);
        return program;
    }
};


Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Instance() {
    return Shared<Renderer>();
}

void Renderer::Draw(int pixelWidth, int pixelHeight) {
    if (!gpu_) gpu_ = std::make_unique<Gpu>();
    Gpu& gpu = *gpu_;
    gpu.view = PlacePortraitView(pixelWidth, pixelHeight);
    Screen::Instance().Resize(gpu.view.width, gpu.view.height);
    Smoothing chosen = smoothing;
    if (chosen == Smoothing::Automatic) chosen = gpu.software ? Smoothing::EdgeBlend : Smoothing::Multisample;
    gpu.targets.Ensure(gpu.view.width, gpu.view.height, chosen == Smoothing::Multisample ? kSamples : 0,
                       chosen == Smoothing::EdgeBlend);

    glBindFramebuffer(GL_FRAMEBUFFER, gpu.targets.drawFramebuffer);
    glViewport(0, 0, gpu.view.width, gpu.view.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CW);

    std::vector<Camera*> cameras = RenderRegistry::Instance().cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Frame& frame = gpu.frame;
    frame.stats = {};
    for (const Camera* camera : cameras) DrawCamera(frame, *camera);

    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, gpu.view.width, gpu.view.height);
    if (fade > 0) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const Program& program = gpu.Use(ProgramKind::Fade);
        Uniform(program.color, fadeColor.WithAlpha(fadeColor.a * Clamp01(fade)));
        glBindVertexArray(gpu.emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++frame.stats.drawCalls;
    }

    // Resolve the samples or blend the edges, then copy the view into the window between its
    // letterbox bars.
    const int w = gpu.view.width, h = gpu.view.height;
    if (gpu.targets.sampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        const Program& program = gpu.Use(ProgramKind::EdgeBlend);
        if (program.texel >= 0)
            glUniform2f(program.texel, 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.targets.colour);
        glBindVertexArray(gpu.emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.targets.drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, w, h, gpu.view.x, gpu.view.y, gpu.view.x + w, gpu.view.y + h, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    stats_ = frame.stats;
}

void Renderer::DrawCamera(Frame& frame, const Camera& camera) {
    Gpu& gpu = *gpu_;
    const RenderSettings& settings = RenderSettings::Instance();
    const Rect rect = camera.PixelRect();
    frame.cameraBox = Intersect({0, 0, gpu.view.width, gpu.view.height}, rect);
    const ScissorBox& box = frame.cameraBox;
    if (box.width <= 0 || box.height <= 0) return;
    glViewport(static_cast<GLint>(std::lround(rect.x)), static_cast<GLint>(std::lround(rect.y)),
               static_cast<GLsizei>(std::lround(rect.width)), static_cast<GLsizei>(std::lround(rect.height)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);

    // Everything is drawn relative to the camera, so that float precision is spent near it.
    const Vec3 eye = camera.node().Position();
    const Quat turn = camera.node().Rotation();
    const Mat4 view = glm::inverse(Compose({}, turn, Vec3(1)));
    const Mat4 viewProjection = camera.ProjectionMatrix() * view;
    const Vec3 forward = turn * kForward;

    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case Camera::Clear::Sky:
        case Camera::Clear::SolidColor: {
            const Color background =
                camera.clear == Camera::Clear::Sky ? settings.skyHorizon : camera.background;
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::Clear::Nothing: break;
    }
    if (camera.clear == Camera::Clear::Sky) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        const Program& program = gpu.Use(ProgramKind::Sky);
        Uniform(program.inverseViewProjection, glm::inverse(viewProjection));
        Uniform(program.skyTop, settings.skyTop);
        Uniform(program.skyHorizon, settings.skyHorizon);
        if (program.skyOffset >= 0) glUniform1f(program.skyOffset, settings.skyOffset);
        glBindVertexArray(gpu.emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++frame.stats.drawCalls;
    }

    // Collect, cull and sort.
    frame.list.Clear();
    frame.layers.clear();
    const std::vector<Drawable*> drawables = RenderRegistry::Instance().drawables;
    for (Drawable* drawable : drawables) {
        const int layer = drawable->node().layer;
        if (!(camera.cullingMask >> layer & 1u) || !drawable->IsActiveAndEnabled()) continue;
        drawable->Collect(camera, frame.list);
        frame.layers.resize(frame.list.Items().size(), layer);
    }
    const CullView cull{Frustum(viewProjection), forward, &settings};
    frame.queued.clear();
    const std::vector<DrawItem>& items = frame.list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.mesh || !item.material || item.mesh->indices.empty()) continue;
        const Bounds world = item.bones ? Bounds{} : item.mesh->LocalBounds().Transformed(item.matrix);
        const Bounds relative{world.min - eye, world.max - eye};
        if (!item.bones) {
            const float limit = camera.layerCullDistances[static_cast<std::size_t>(frame.layers[i])];
            if (!cull.Sees(relative, limit > 0 ? std::min(limit, camera.farClip) : 0)) continue;
        }
        const Vec3 centre = item.bones ? Vec3((*item.bones)[0][3]) - eye : relative.Center();
        frame.queued.push_back({&item, item.material->renderQueue, item.material->blend != Blend::Opaque,
                                glm::length(centre), static_cast<std::uint32_t>(i)});
    }
    SortForDrawing(frame.queued);

    // One matrix per draw, uploaded at once; runs of one mesh and material become one instanced draw.
    frame.instances.clear();
    for (const QueuedDraw& draw : frame.queued)
        frame.instances.push_back(draw.item->bones ? Mat4(1) : RelativeTo(draw.item->matrix, eye));
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.instances.size() * sizeof(Mat4)),
                 frame.instances.data(), GL_STREAM_DRAW);

    const Material* bound = nullptr;
    ProgramKind boundKind = ProgramKind::Count;
    ScissorBox boundScissor = box;
    std::vector<Mat4> bones;
    for (std::size_t first = 0; first < frame.queued.size();) {
        const DrawItem& item = *frame.queued[first].item;
        std::size_t last = first + 1;
        if (!item.bones) {
            while (last < frame.queued.size()) {
                const DrawItem& next = *frame.queued[last].item;
                if (next.mesh != item.mesh || next.material != item.material || next.bones ||
                    !SameClip(next.clip, item.clip))
                    break;
                ++last;
            }
        }
        const Material& material = *item.material;
        const ProgramKind kind = ProgramFor(material.shader);
        if (kind == ProgramKind::Sky) {  // The sky is the camera's clear, not a surface.
            first = last;
            continue;
        }
        const Program& program = gpu.programs[static_cast<std::size_t>(kind)];
        if (kind != boundKind) {
            glUseProgram(program.id);
            Uniform(program.viewProjection, viewProjection);
            Uniform(program.forward, forward);
            Uniform(program.distort, Vec3(settings.distort, settings.distortStart));
            Uniform(program.sunDirection, Normalized(settings.sunDirection));
            Uniform3(program.sunColor, settings.sunColor);
            Uniform3(program.ambient, settings.ambient);
            Uniform(program.fog, Vec3(settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f));
            Uniform(program.viewport, Vec4(rect.x, rect.y, rect.width, rect.height));
            boundKind = kind;
            bound = nullptr;
        }
        if (&material != bound) {
            bound = &material;
            // Glows and effects tint through "_MainColor" and "_TintColor" as well as "_Color".
            Uniform(program.color, material.color() * material.GetColor("_MainColor") * material.GetColor("_TintColor"));
            Uniform3(program.emission, material.GetColor("_Emission", kClear));
            // Added light fades to nothing in the fog rather than to the fog's colour.
            Uniform3(program.fogColor, material.blend == Blend::Additive ? kBlack : settings.fogColor);
            const bool banded = material.HasProperty("_ClipUp") || material.HasProperty("_ClipDown");
            Uniform(program.clipBand,
                    Vec4(material.GetFloat("_ClipDown", -1), material.GetFloat("_ClipUp", 1),
                         material.GetFloat("_ClipSharpness", 0), banded ? 1.0f : 0.0f));
            glActiveTexture(GL_TEXTURE0);
            if (material.texture)
                glBindTexture(GL_TEXTURE_2D, Upload(*material.texture, gpu.context));
            else
                glBindTexture(GL_TEXTURE_2D, gpu.white);
            if (program.textured >= 0) glUniform1i(program.textured, material.texture ? 1 : 0);
            material.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(material.depthWrite ? GL_TRUE : GL_FALSE);
            material.cullBack ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
            switch (material.blend) {
                case Blend::Opaque: glDisable(GL_BLEND); break;
                case Blend::Alpha:
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case Blend::Additive:
                    glEnable(GL_BLEND);
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                    break;
            }
        }
        const ScissorBox scissor = item.clip
                                       ? Intersect(box, Rect{rect.x + item.clip->x, rect.y + item.clip->y,
                                                             item.clip->width, item.clip->height})
                                       : box;
        if (scissor.width <= 0 || scissor.height <= 0) {
            first = last;
            continue;
        }
        if (!(scissor == boundScissor)) {
            glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
            boundScissor = scissor;
        }
        if (program.skinned >= 0) glUniform1i(program.skinned, item.bones ? 1 : 0);
        if (item.bones) {
            const std::size_t count = std::min<std::size_t>(item.bones->size(), kMaxBones);
            bones.resize(count);
            for (std::size_t b = 0; b < count; ++b) bones[b] = RelativeTo((*item.bones)[b], eye);
            if (program.bones >= 0)
                glUniformMatrix4fv(program.bones, static_cast<GLsizei>(count), GL_FALSE, &bones[0][0][0]);
        }
        const GpuMesh& mesh = Upload(*item.mesh, gpu.context, gpu.instances);
        glBindVertexArray(mesh.vao);
        BindInstances(gpu.instances, first);
        const auto copies = static_cast<GLsizei>(last - first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, copies);
        ++frame.stats.drawCalls;
        frame.stats.triangles += item.mesh->TriangleCount() * copies;
        first = last;
    }
    glBindVertexArray(0);
}

void Renderer::Finish() const {
    if (gpu_) glFinish();
}

Image Renderer::ReadPixels() const {
    Image image;
    if (!gpu_) return image;
    const Gpu& gpu = *gpu_;
    image.width = gpu.view.width;
    image.height = gpu.view.height;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> rows(image.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.targets.resolveFramebuffer);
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
