/*
 * Builds the triangles that widgets hand to their panel, and works out a widget's rectangle, world
 * corners and inherited alpha from its node and those above.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/node.h"
#include "engine/widgets/panel.h"

namespace engine {

void WidgetGeometry::Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color) {
    // The geometry may already hold other shapes, so indices are offset by the vertices present.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // uv run down the picture from its top left corner, as the renderer reads them.
    const Vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    // Positions grow upward but uv grow downward, so the bottom corners take uvMax.y.
    const Vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        Vertex vertex;
        vertex.position = Vec3(corners[i], 0);
        vertex.normal = Vec3(0, 0, -1);
        vertex.color = color;
        vertex.uv = uvs[i];
        vertices.push_back(vertex);
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
}

// Unlike in Quad, uv go to the points as given, and the order of the points sets the winding.
void WidgetGeometry::Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color32 color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec2 points[3] = {a, b, c};
    const Vec2 uvs[3] = {uvA, uvB, uvC};
    for (int i = 0; i < 3; ++i) {
        Vertex vertex;
        vertex.position = Vec3(points[i], 0);
        vertex.normal = Vec3(0, 0, -1);
        vertex.color = color;
        vertex.uv = uvs[i];
        vertices.push_back(vertex);
        indices.push_back(first + static_cast<std::uint32_t>(i));
    }
}

Rect Widget::LocalRect() const {
    // Size 100 x 100 with pivot 0,1 gives y from -100 to 0, so the widget hangs below its node.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    const Rect r = LocalRect();
    const Node& n = node();
    return {n.TransformPoint({r.x, r.y, 0}), n.TransformPoint({r.x, r.y + r.height, 0}),
            n.TransformPoint({r.x + r.width, r.y + r.height, 0}), n.TransformPoint({r.x + r.width, r.y, 0})};
}

float Widget::FinalAlpha() const {
    float result = color.a;
    // The panel check comes after a parent's widget is counted, so a widget on the panel's own
    // node still counts. Alpha 0.5 under a widget of 0.5 and a panel of 0.8 gives 0.2.
    for (Ref<Node> at = node();;) {
        if (const Ref<Panel> panel = at->Get<Panel>()) return result * panel->FinalAlpha();
        at = at->Parent();
        if (!at) return result;
        if (const Ref<Widget> widget = at->Get<Widget>()) result *= widget->color.a;
    }
}

Ref<Panel> Widget::GetPanel() const {
    return node().GetInParent<Panel>();
}

}  // namespace engine
