/*
 * Builds the shared device description from the host's, and lowers the performance level from High
 * to Low when IsWeak says so.
 */
#include "game/core/device_info.h"

#include "engine/text/text.h"

namespace game {
namespace {

constexpr float kAssumedDpi = 300;
constexpr int kCoresThatAreNeverWeak = 4;
constexpr int kLeastGraphicsMemoryMb = 250;
constexpr int kLeastSystemMemoryMb = 512;
constexpr int kLeastRevision = 6;

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
    return Shared<DeviceInfo>();
}

DeviceInfo::DeviceInfo() {
    const Device& device = TheHost().device;
    deviceModel = device.model;
    dpi = device.dpi > 0 ? device.dpi : kAssumedDpi;
    if (IsWeak(device)) performanceLevel = PerformanceLevel::Low;
}

bool DeviceInfo::IsWeak(const Device& device) {
    // Tested first, so four cores or more pass whatever the processor text or the memory says.
    if (device.processorCount >= kCoresThatAreNeverWeak) return false;
    const std::string_view type = device.processorType;
    const std::size_t rev = type.find("rev");
    if (rev == std::string_view::npos) return true;
    // "Processor rev 3 (v7l)" leaves "3 (v7l)" here, and the part before the blank parses as 3,
    // below the least revision of 6. A text with no "rev", no blank after the number or no number
    // counts as weak.
    const std::string_view revision = Trim(type.substr(rev + 3));
    const std::size_t blank = revision.find(' ');
    if (blank == std::string_view::npos) return true;
    const std::optional<int> number = ParseInt(revision.substr(0, blank));
    if (!number) return true;
    return device.graphicsMemoryMb < kLeastGraphicsMemoryMb || device.systemMemoryMb < kLeastSystemMemoryMb ||
           device.processorCount == 1 || *number < kLeastRevision;
}

}  // namespace game
