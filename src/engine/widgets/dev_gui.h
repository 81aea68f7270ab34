// Immediate-mode drawing for developer tools: what a component asks for in its Update is drawn that
// frame and is gone the next unless asked for again, so a tool's whole interface is the code of one
// function. Rectangles are in screen pixels from the top left corner, as measured on a screenshot.
//
//     void Counter::Update() {
//         DevGui::Label({10, 10, 200, 30}, Format("{0} frames", ++frames));
//         if (DevGui::Button({10, 50, 80, 40}, "Reset")) frames = 0;
//     }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Atlas;
class Button;
class Label;
class Node;
class Sprite;

class DevGui : public Component {
public:
    static constexpr float kTextPixels = 18;

    // Text at the top left of the rectangle.
    static void Label(const Rect& pixels, std::string_view text, Color color = kWhite);
    // A box with its text in the middle. True once after a tap on it ends; the tap reaches nothing
    // under it.
    static bool Button(const Rect& pixels, std::string_view text);

    // What is on the screen now, for tests: the texts of the labels and of the buttons, in the
    // order they were asked for.
    static std::vector<std::string> ShownLabels();
    static std::vector<std::string> ShownButtons();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Item {
        Node* node = nullptr;
        engine::Label* label = nullptr;
        Sprite* box = nullptr;
        engine::Button* button = nullptr;
        bool clicked = false;
    };

    static DevGui& Get();
    Item& Next(std::vector<Item>& items, std::size_t& used, bool button);
    void Place(Item& item, const Rect& pixels) const;
    void StartFrame();
    static std::vector<std::string> Shown(const std::vector<Item>& items, std::size_t used);

    Node* panel_ = nullptr;
    std::shared_ptr<Atlas> atlas_;
    std::vector<Item> labels_, buttons_;
    std::size_t labelsUsed_ = 0, buttonsUsed_ = 0;
    std::int64_t frame_ = -1;
};

}  // namespace engine
