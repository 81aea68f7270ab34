// Anything an interface draws: a rectangle with a pivot, a colour and a depth, which fills in its
// own triangles. The nearest panel above it gathers and draws it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Panel;

// Triangles in the widget's local space, before its panel applies alpha and pose.
struct WidgetGeometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Corners from the bottom left, going clockwise. uv are in the picture's terms, 0,0 its top left
    // corner and y growing down its rows, as textures are sampled.
    void Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color32 color);
    bool Empty() const { return indices.empty(); }
};

class Widget : public Component {
public:
    int depth = 0;  // Within its panel, higher is drawn later, over lower, and is hit first.
    Color color = kWhite;
    Vec2 pivot{0.5f, 0.5f};  // 0,0 is the bottom left corner, 1,1 the top right.
    Vec2 size{100, 100};     // Interface units.

    float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    float width() const { return size.x; }
    float height() const { return size.y; }

    // The rectangle in the node's space, placed by the pivot.
    Rect LocalRect() const;
    // The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // Alpha times that of every widget above it, up to and including its panel's.
    float FinalAlpha() const;
    Ref<Panel> GetPanel() const;

    // The size at which the picture maps one of its pixels to a unit of the atlas.
    virtual Vec2 NaturalSize() const { return size; }
    void MakePixelPerfect() { size = NaturalSize(); }

    // What the panel draws: a material (one batch key) and triangles; nothing to skip the widget.
    virtual std::shared_ptr<Material> GetMaterial() const { return nullptr; }
    // A second pass over the same triangles, such as a shine.
    virtual std::shared_ptr<Material> SecondMaterial() const { return nullptr; }
    virtual void Fill(WidgetGeometry& geometry) = 0;

    // Called each time the widget is drawn, with the material in use.
    Event<Material&> onRender;

    // The draw order, within the transparent queue, that the widget was last drawn with; -1 if it
    // has not been drawn. Something that must sort against the widget can take its place from this.
    int drawOrder() const { return drawOrder_; }

private:
    friend class Panel;
    int drawOrder_ = -1;
};

}  // namespace engine
