/*
 * Sends a line to the current App's log sink if it has one, and otherwise to standard error.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/scene/app.h"

namespace engine::Log {

void Write(Level level, std::string_view line) {
    if (App::Exists() && App::Current().host.log) {
        App::Current().host.log(level, line);
    } else {
        WriteToStandardError(level, line);
    }
}

void WriteToStandardError(Level level, std::string_view line) {
    // Indexed by the value of Level, so the order must match the enum's.
    constexpr const char* kLabels[] = {"info", "warning", "error", "fault"};
    std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], line).c_str(), stderr);
}

}  // namespace engine::Log
