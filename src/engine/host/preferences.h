// Small values kept between launches. Changes are handed to the writer's thread at the end of the
// frame that made them, and are on the disk once the application has paused or quit.
// A key that is missing, or holds another type, reads as the fallback.
#pragma once

#include <string>
#include <string_view>

namespace engine::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace engine::Preferences
