/*
 * Builds nodes with their widgets already set up: each function adds a child to the parent, puts a
 * component on it and fills in its fields. The larger ones start from the smaller, a scroll view
 * from MakePanel and a button from MakeSprite. All return plain references, through which the
 * caller sets whatever the arguments leave out.
 */
#include "engine/widgets/make.h"

#include "engine/scene/node.h"

namespace engine {

Node& MakePanel(Node& parent, std::string name, int depth) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Panel>().depth = depth;
    return node;
}

ScrollView& MakeScrollView(Node& parent, std::string name, int depth, Vec2 window,
                           ScrollView::Movement movement) {
    Node& node = MakePanel(parent, std::move(name), depth);
    Panel& panel = *node.Get<Panel>();
    panel.clipping = true;
    panel.baseClipRegion = {0, 0, window.x, window.y};
    ScrollView& view = node.Add<ScrollView>();
    view.movement = movement;
    return view;
}

Sprite& MakeSprite(Node& parent, std::string name, std::shared_ptr<Atlas> atlas, std::string sprite,
                   Vec2 size, Vec3 at, int depth) {
    Sprite& widget = parent.AddChild(std::move(name), at).Add<Sprite>();
    widget.atlas = std::move(atlas);
    widget.spriteName = std::move(sprite);
    // The lookup needs the atlas and name set above. A picture that is not found leaves the type
    // at its default, and a name changed later does not bring this choice round again.
    if (const AtlasSprite* found = widget.GetAtlasSprite()) {
        const bool bordered =
            found->borderLeft + found->borderRight + found->borderTop + found->borderBottom > 0;
        if (bordered) widget.type = Sprite::Type::Sliced;
    }
    widget.size = size;
    widget.depth = depth;
    return widget;
}

Label& MakeLabel(Node& parent, std::string name, std::string text, Vec2 size, float fontSize, Vec3 at,
                 int depth) {
    Label& label = parent.AddChild(std::move(name), at).Add<Label>();
    label.SetText(std::move(text));
    label.size = size;
    label.style.fontSize = fontSize;
    label.depth = depth;
    return label;
}

Button& MakeButton(Node& parent, std::string name, std::shared_ptr<Atlas> atlas, std::string sprite,
                   Vec2 size, Vec3 at, int depth) {
    // Sprite and button share one node, so the name, place and depth given here serve both.
    Sprite& look = MakeSprite(parent, std::move(name), std::move(atlas), std::move(sprite), size, at, depth);
    Button& button = look.node().Add<Button>();
    button.face = look.node().AddChild("face");
    return button;
}

}  // namespace engine
