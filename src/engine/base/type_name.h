// Readable names of C++ types, for logs.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The name without its outermost namespace: "Character", "Characters::Model".
std::string TypeName(const std::type_info& type);

}  // namespace engine
