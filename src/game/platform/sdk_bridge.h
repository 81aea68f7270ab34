// The native side of the SDK: static operations called by name with boxed arguments, answering
// synchronously. A phone port binds the platform's class; the desktop binds a stand-in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using SdkValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;
using SdkArguments = std::vector<SdkValue>;

class SdkBridge {
public:
    virtual ~SdkBridge() = default;

    // The platform's start-up; false when it failed, which leaves the game without a bridge.
    virtual bool OnCreate() = 0;
    // One native operation. An operation the bridge does not know answers nothing.
    virtual SdkValue Call(std::string_view operation, const SdkArguments& arguments) = 0;
};

}  // namespace game
