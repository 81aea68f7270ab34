/*
 * Looks up a material's named values, all stored as Vec4, and returns the caller's fallback for a
 * name never set.
 */
#include "engine/render/material.h"

namespace engine {

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
    const auto found = properties_.find(property);
    return found == properties_.end() ? fallback : found->second;
}

// SetFloat stores 0.5 as (0.5, 0, 0, 0), so x holds the number.
float Material::GetFloat(std::string_view property, float fallback) const {
    const auto found = properties_.find(property);
    return found == properties_.end() ? fallback : found->second.x;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    const auto found = properties_.find(property);
    if (found == properties_.end()) return fallback;
    const Vec4 value = found->second;
    return {value.x, value.y, value.z, value.w};
}

}  // namespace engine
