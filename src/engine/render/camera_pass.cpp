// One camera's pass: clear, sky, collect, cull, sort, then draw in runs.
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer_gpu.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Vec4 kUnscaledUv{1, 1, 0, 0};  // The texture as its coordinates give it.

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

// A skinned vertex is a blend of its bones' placings of it, so it lies within the box around the
// mesh's box as each bone places it.
Bounds WorldBounds(const DrawItem& item) {
    const Bounds& local = item.mesh->LocalBounds();
    if (!item.bones || item.bones->empty()) return local.Transformed(item.matrix);
    Bounds all = local.Transformed(item.bones->front());
    for (const Mat4& bone : *item.bones) {
        const Bounds placed = local.Transformed(bone);
        all.Encapsulate(placed.min);
        all.Encapsulate(placed.max);
    }
    return all;
}

// How one camera sees, worked out once for its pass. Everything is drawn relative to the camera,
// so that float precision is spent near it.
struct View {
    const Camera& camera;
    const RenderSettings& settings;
    Rect rect;
    ScissorBox box;
    Vec3 eye, forward;
    Mat4 viewProjection;
    Vec3 bend;    // Sideways, down, start; none in an orthographic view, which has no horizon.
    Color blend;  // The scene-wide "_BlendColor", for the surfaces that have none of their own.

    View(const Camera& camera, const RendererGpu& gpu)
        : camera(camera),
          settings(RenderSettings::Instance()),
          rect(camera.PixelRect()),
          box(Intersect(gpu.region, rect)),
          eye(camera.node().Position()),
          forward(camera.node().Rotation() * kForward),
          viewProjection(camera.ProjectionMatrix() *
                         glm::inverse(Compose({}, camera.node().Rotation(), Vec3(1)))),
          bend(camera.orthographic ? Vec3(0) : Vec3(settings.distort, settings.distortStart)),
          blend(settings.GetGlobalColor("_BlendColor")) {}
};

bool Banded(const Material& material) {
    return material.HasProperty("_ClipUp") || material.HasProperty("_ClipDown");
}

// A shine's material carries its switch; every other widget has none.
bool Shines(const Material& material) {
    return material.HasProperty("_IsOpenFlowLight");
}

// A shine at rest is all discarded: its draw is skipped rather than shaded.
bool ShineRests(const Material& material) {
    return Shines(material) && material.GetFloat("_IsOpenFlowLight") <= 0.5f;
}

// The sky is drawn after the opaque surfaces, at the far plane and tested against their depth, so
// that it colours only the pixels they left. On a software rasteriser that spares most of a
// full-screen pass.
void DrawSky(RendererGpu& gpu, const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glScissor(view.box.x, view.box.y, view.box.width, view.box.height);
    const Program& program = gpu.Use(ProgramKind::Sky);
    Uniform(program.inverseViewProjection, glm::inverse(view.viewProjection));
    Uniform(program.skyTop, view.settings.skyTop);
    Uniform(program.skyHorizon, view.settings.skyHorizon);
    if (program.skyOffset >= 0) glUniform1f(program.skyOffset, view.settings.skyOffset);
    gpu.DrawFullScreen();
    ++gpu.frame.stats.drawCalls;
}

void Clear(const View& view) {
    const Camera& camera = view.camera;
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case Camera::Clear::Sky:
        case Camera::Clear::SolidColor: {
            const Color background =
                camera.clear == Camera::Clear::Sky ? view.settings.skyHorizon : camera.background;
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::Clear::Nothing: break;
    }
}

// Sets the depth of a part of the view, within the camera's box.
void ClearDepth(const ScissorBox& box, float depth, const View& view) {
    const ScissorBox within =
        Intersect(view.box, {static_cast<float>(box.x), static_cast<float>(box.y),
                             static_cast<float>(box.width), static_cast<float>(box.height)});
    if (within.width <= 0 || within.height <= 0) return;
    glDepthMask(GL_TRUE);
    glClearDepthf(depth);
    glScissor(within.x, within.y, within.width, within.height);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glScissor(view.box.x, view.box.y, view.box.width, view.box.height);
}

// Makes the depth nearest where a cover lies, this camera's own or a later one's, so that every
// surface and the sky drawn with a depth test fail it there before they are shaded.
void HideCovered(const FrameScratch& frame, const View& view) {
    for (const ScissorBox& box : frame.hidden) ClearDepth(box, 0, view);
    for (const FrameScratch::OwnCover& cover : frame.beneath) ClearDepth(cover.box, 0, view);
}

// The camera's own draws beneath its covers are tested against the depth made nearest there, those
// that test none at a depth between, and untouched elsewhere; as each cover begins, its part is
// made farthest again for whatever is drawn over it.
class Beneath {
public:
    Beneath(const FrameScratch& frame, const View& view) : covers_(frame.beneath), view_(view) {}

    // Whether the draw lies beneath a cover still to come. True in `began` if a cover began with
    // it, which leaves the scissor box the camera's and the depth writable.
    bool Before(const QueuedDraw& draw, bool& began) {
        const DrawStage stage{draw.queue, draw.item->order};
        began = false;
        while (next_ < covers_.size() && !(stage < covers_[next_].from)) {
            ClearDepth(covers_[next_++].box, 1, view_);
            began = true;
        }
        return next_ < covers_.size();
    }
    // Tests a surface that tests no depth of its own against the covers, without writing any.
    static void TestAgainstCovers() {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDepthRangef(0.5f, 0.5f);  // Nearer than nothing drawn, farther than a cover.
    }
    static void Stop() { glDepthRangef(0, 1); }

private:
    const std::vector<FrameScratch::OwnCover>& covers_;
    const View& view_;
    std::size_t next_ = 0;
};

// Fills the queue with what the camera sees, in drawing order.
void CollectAndSort(FrameScratch& frame, const View& view) {
    const Camera& camera = view.camera;
    frame.list.Clear();
    frame.layers.clear();
    frame.drawables = RenderRegistry::Instance().drawables;  // In case collecting enables anything.
    for (Drawable* drawable : frame.drawables) {
        const int layer = drawable->node().layer;
        if (!(camera.cullingMask >> layer & 1u) || !drawable->IsActiveAndEnabled()) continue;
        drawable->Collect(camera, frame.list);
        frame.layers.resize(frame.list.Items().size(), layer);
    }
    const CullView cull{Frustum(view.viewProjection), view.forward,
                        camera.orthographic ? nullptr : &view.settings};
    // With the fog ending short of the far clip, whatever lies farther than the far clip in any
    // direction is wholly fogged, though the frustum's corners reach past it: such a thing is not
    // drawn. The track's pieces waiting far below it are, to a camera looking down at the start.
    const RenderSettings& settings = view.settings;
    const float fogged =
        !camera.orthographic && settings.fog && settings.fogEnd <= camera.farClip ? camera.farClip : 0.0f;
    frame.queued.clear();
    const std::vector<DrawItem>& items = frame.list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!item.mesh || !item.material || item.mesh->TriangleCount() == 0) continue;
        const Bounds world = WorldBounds(item);
        const Bounds relative{world.min - view.eye, world.max - view.eye};
        const float limit = camera.layerCullDistances[static_cast<std::size_t>(frame.layers[i])];
        if (!cull.Sees(relative, limit > 0 ? std::min(limit, camera.farClip) : 0)) continue;
        if (fogged > 0 && DistanceTo(relative) > fogged) continue;
        frame.queued.push_back({&item, item.material->renderQueue, item.material->blend != Blend::Opaque,
                                glm::length(relative.Center()), static_cast<std::uint32_t>(i)});
    }
    SortForDrawing(frame.queued);
}

void BindView(const Program& program, const View& view) {
    const RenderSettings& settings = view.settings;
    glUseProgram(program.id);
    Uniform(program.viewProjection, view.viewProjection);
    Uniform(program.forward, view.forward);
    Uniform(program.distort, view.bend);
    const Camera& camera = view.camera;
    const bool own = camera.ownLight != Vec3(0);
    Uniform(program.sunDirection,
            Normalized(own ? camera.node().Rotation() * camera.ownLight : settings.sunDirection));
    Uniform3(program.sunColor, settings.sunColor);
    Uniform3(program.ambient, camera.ownShade.a > 0 ? camera.ownShade : settings.ambient);
    Uniform(program.fog, Vec3(settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f));
    Uniform(program.viewport, Vec4(view.rect.x, view.rect.y, view.rect.width, view.rect.height));
}

void BindMaterial(RendererGpu& gpu, const Program& program, const Material& material, const View& view) {
    // Glows and effects tint through "_MainColor" and "_TintColor" as well as "_Color"; a surface
    // fading in or out, through its blend colour.
    Uniform(program.color, material.color() * material.GetColor("_MainColor") *
                               material.GetColor("_TintColor") *
                               material.GetColor("_BlendColor", view.blend));
    Uniform3(program.emission, material.GetColor("_Emission", kClear));
    // Added light fades to nothing in the fog rather than to the fog's colour.
    Uniform3(program.fogColor, material.blend == Blend::Additive ? kBlack : view.settings.fogColor);
    if (program.clipBand >= 0) {
        Uniform(program.clipBand, Vec4(material.GetFloat("_ClipDown", -1), material.GetFloat("_ClipUp", 1),
                                       material.GetFloat("_ClipSharpness", 0), 0));
    }
    if (program.flowLight >= 0) {
        const float shine = ShineRests(material) ? 1.0f : 2.0f;
        glUniform2f(program.flowLight, shine, material.GetFloat("_FlowLightOffset"));
    }
    glActiveTexture(GL_TEXTURE0);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, Upload(*material.texture, gpu.context));
    Uniform(program.uvTransform, material.GetVector("_MainTex_ST", kUnscaledUv));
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

// The end of the run of copies of one mesh and material that begins at `first`.
std::size_t RunEnd(const std::vector<QueuedDraw>& queued, std::size_t first) {
    const DrawItem& item = *queued[first].item;
    std::size_t last = first + 1;
    if (item.bones) return last;
    while (last < queued.size()) {
        const DrawItem& next = *queued[last].item;
        if (next.mesh != item.mesh || next.material != item.material || next.bones ||
            !SameClip(next.clip, item.clip))
            break;
        ++last;
    }
    return last;
}

// One matrix per draw, uploaded at once; runs of one mesh and material become one instanced draw.
void DrawQueued(RendererGpu& gpu, const View& view) {
    FrameScratch& frame = gpu.frame;
    frame.instances.clear();
    for (const QueuedDraw& draw : frame.queued)
        frame.instances.push_back(draw.item->bones ? Mat4(1) : RelativeTo(draw.item->matrix, view.eye));
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.instances.size() * sizeof(Mat4)),
                 frame.instances.data(), GL_STREAM_DRAW);

    const Material* boundMaterial = nullptr;
    const Program* boundProgram = nullptr;
    ScissorBox boundScissor = view.box;
    bool skyDrawn = view.camera.clear != Camera::Clear::Sky;
    Beneath beneath(frame, view);
    bool testedBeneath = false;  // The bound material's depth state is the covers' instead.
    for (std::size_t first = 0, last = 0; first < frame.queued.size(); first = last) {
        last = RunEnd(frame.queued, first);
        const DrawItem& item = *frame.queued[first].item;
        const Material& material = *item.material;
        bool began = false;
        const bool underCover = beneath.Before(frame.queued[first], began) && !material.depthTest;
        if (began) {
            boundScissor = view.box;
            boundMaterial = nullptr;
        }
        if (testedBeneath && !underCover) {
            Beneath::Stop();
            testedBeneath = false;
            boundMaterial = nullptr;
        }
        const ProgramKind kind = ProgramFor(material.shader, item.bones != nullptr);
        if (kind == ProgramKind::Sky) continue;  // The sky is the camera's clear, not a surface.
        if (kind == ProgramKind::Ui && ShineRests(material)) continue;
        // What follows may let the sky show through: draw it before.
        if (!skyDrawn && (frame.queued[first].blended || !material.depthWrite || !material.depthTest)) {
            if (testedBeneath) Beneath::Stop();  // The sky keeps to the far plane.
            testedBeneath = false;
            DrawSky(gpu, view);
            skyDrawn = true;
            boundScissor = view.box;
            boundProgram = nullptr;
        }
        const Program& program = gpu.Find(kind, {Banded(material), material.texture != nullptr,
                                                 kind == ProgramKind::Ui && Shines(material)});
        if (&program != boundProgram) {
            BindView(program, view);
            boundProgram = &program;
            boundMaterial = nullptr;
        }
        if (&material != boundMaterial) {
            BindMaterial(gpu, program, material, view);
            boundMaterial = &material;
            if (underCover) Beneath::TestAgainstCovers();
            testedBeneath = underCover;
        } else if (underCover && !testedBeneath) {
            Beneath::TestAgainstCovers();
            testedBeneath = true;
        }
        const Rect& rect = view.rect;
        const ScissorBox scissor = item.clip
                                       ? Intersect(view.box, {rect.x + item.clip->x, rect.y + item.clip->y,
                                                              item.clip->width, item.clip->height})
                                       : view.box;
        if (scissor.width <= 0 || scissor.height <= 0) continue;
        if (!(scissor == boundScissor)) {
            glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
            boundScissor = scissor;
        }
        if (item.bones && program.bones >= 0) {
            const std::size_t count = std::min<std::size_t>(item.bones->size(), kMaxBones);
            frame.bones.resize(count);
            for (std::size_t b = 0; b < count; ++b) frame.bones[b] = RelativeTo((*item.bones)[b], view.eye);
            glUniformMatrix4fv(program.bones, static_cast<GLsizei>(count), GL_FALSE, &frame.bones[0][0][0]);
        }
        const GpuMesh& mesh = Upload(*item.mesh, gpu.context, gpu.instances);
        if (mesh.indexCount == 0) continue;
        glBindVertexArray(mesh.vao);
        BindInstances(gpu.instances, first);
        const auto copies = static_cast<GLsizei>(last - first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, copies);
        ++frame.stats.drawCalls;
        frame.stats.triangles += item.mesh->TriangleCount() * copies;
    }
    if (testedBeneath) Beneath::Stop();
    if (!skyDrawn) DrawSky(gpu, view);
    glBindVertexArray(0);
}

}  // namespace

void DrawCameraPass(RendererGpu& gpu, const Camera& camera) {
    const View view(camera, gpu);
    if (view.box.width <= 0 || view.box.height <= 0) return;
    glViewport(static_cast<GLint>(std::lround(view.rect.x)), static_cast<GLint>(std::lround(view.rect.y)),
               static_cast<GLsizei>(std::lround(view.rect.width)),
               static_cast<GLsizei>(std::lround(view.rect.height)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.box.x, view.box.y, view.box.width, view.box.height);
    Clear(view);
    HideCovered(gpu.frame, view);
    CollectAndSort(gpu.frame, view);
    DrawQueued(gpu, view);
}

}  // namespace engine
