// What kind of device the game runs on, so that effects can be cut on weak ones.
#pragma once

#include <string>

#include "engine/host/host.h"
#include "game/prelude.h"

namespace game {

class DeviceInfo {
public:
    enum class PerformanceLevel { Low, Medium, High };
    enum class FormFactor { iPhone, iPad, small, medium, large, iPhone5, iPhone6, iPhone6Plus };

    // Built on first use from the host's description of the device.
    static DeviceInfo& Instance();
    DeviceInfo();

    // Weak: at most 3 cores and a processor text that gives no revision of 6 or more, or too little
    // memory, or a single core.
    static bool IsWeak(const Device& device);

    PerformanceLevel performanceLevel = PerformanceLevel::High;
    std::string deviceModel;
    float dpi = 0;
    FormFactor formFactor = FormFactor::small;  // The same on every device.
    bool isHighres = false;
};

}  // namespace game
