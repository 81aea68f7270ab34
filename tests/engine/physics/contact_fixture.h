// Builds small worlds of boxes and triggers, and writes down every contact they report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "support/app_test.h"

namespace engine {

// Writes "who enters other" and "who exits other" into a shared list.
class ContactLog : public Component, public TriggerListener {
public:
    explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}

    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        lines_.push_back(node().name + " enters " + other.node().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        lines_.push_back(node().name + " exits " + other.node().name);
    }

private:
    std::vector<std::string>& lines_;
};

class ContactTest : public AppTest {
protected:
    Node& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        Node& node = Node::Create(name);
        node.SetPosition(position);
        auto& box = node.Add<BoxCollider>();
        box.SetSize(size);
        box.isTrigger = trigger;
        return node;
    }

    Node& Listening(Node& node) {
        node.Add<ContactLog>(contacts);
        return node;
    }

    // An upright runner with its foot at its origin.
    CharacterController& Runner(Vec3 position, float radius = 2, float height = 8) {
        Node& node = Node::Create("runner");
        node.SetPosition(position);
        auto& controller = node.Add<CharacterController>();
        controller.SetRadius(radius);
        controller.SetHeight(height);
        controller.SetCenter({0, height / 2, 0});
        controller.stepOffset = 1.5f;
        return controller;
    }

    std::vector<std::string> contacts;
};

}  // namespace engine
