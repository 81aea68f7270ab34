// A small sprite set and a root, for tests of the widget kit.
#pragma once

#include <memory>

#include "engine/widgets/widgets.h"
#include "support/app_test.h"

class KitTest : public AppTest {
protected:
    KitTest();

    static std::shared_ptr<engine::Atlas> MakeAtlas();

    engine::Node& AddPanel(engine::Node& parent, const std::string& name, int depth);
    engine::Sprite& AddSprite(engine::Node& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 size, engine::Vec3 at = {}, int depth = 0);
    engine::Label& AddLabel(engine::Node& parent, const std::string& text, engine::Vec2 size, float fontSize,
                            engine::Vec3 at = {}, int depth = 0);
    engine::Button& AddButton(engine::Node& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec3 at = {}, int depth = 0);

    // A finger on the screen, in pixels; each call is one frame.
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Release();
    void Tap(engine::Vec2 at);

    engine::UiRoot* root = nullptr;
    std::shared_ptr<engine::Atlas> atlas;
    engine::Vec2 finger{};
};
