// Text in a box: wrapped, shrunk or clamped to fit it, coloured by markup, and outlined or shadowed
// so that it reads over the scene.
#pragma once

#include <string>

#include "engine/scene/clone.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Label : public Widget {
public:
    CLONEABLE(Label, Widget, onRender)

    enum class Effect { None, Shadow, Outline };

    TextStyle style;
    Effect effect = Effect::None;
    Color effectColor = kBlack;
    Vec2 effectDistance{2, 2};  // Units; a shadow falls right and down.

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Laid out afresh only when something that matters has changed.
    const TextLayout& Layout();
    Vec2 printedSize() { return Layout().printedSize; }
    float finalFontSize() { return Layout().fontSize; }
    // With ResizeFreely or ResizeHeight the box follows the text.
    void ProcessText();

    std::shared_ptr<Material> GetMaterial() const override;
    void Fill(WidgetGeometry& geometry) override;

private:
    std::string text_;
    TextLayout layout_;
    std::string laidText_;
    TextStyle laidStyle_{};
    Vec2 laidSize_{-1, -1};
};

}  // namespace engine
