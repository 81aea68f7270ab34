// The log. Lines go to the App's log sink, or to standard error when there is no App.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error, Fault };  // A fault is an exception caught by the frame loop.

void Write(Level level, std::string_view line);
void WriteToStandardError(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace engine::Log
