// The JSON value type, declared only. Members keep their order, which carries meaning in our tables
// and in server replies. Source files that read or build values include <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
