#include "engine/base/ref.h"

#include <deque>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// Like the heap, the slots belong to the process: a Ref may outlive the App that made its target.
struct Slots {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> free;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slot_ = &slots.all.emplace_back(0);
    } else {
        slot_ = slots.free.back();
        slots.free.pop_back();
    }
    generation_ = *slot_;
}

Tracked::~Tracked() {
    Expire();
    TheSlots().free.push_back(slot_);
}

void Tracked::Expire() {
    if (IsAlive()) ++*slot_;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyRefError("used an empty Ref<" + name + ">");
}

}  // namespace engine
