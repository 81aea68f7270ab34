/*
 * Holds independent helpers for dates, node paths, masking, digits, weighted draws and points on a
 * circle. The mask is the one value they share; AliasMethod builds its tables in the constructor,
 * and next() then only reads them.
 */
#include "game/core/utils.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace game {
namespace {

struct Masking {
    int value = -1;  // Drawn on first use.
};

}  // namespace

DateTime Utils::StringToDateTime(std::string_view text, DateTime fallback) {
    if (text.empty()) return fallback;
    // The device's form is the invariant one on every platform we build for.
    return DateTime::Parse(text).value_or(fallback);
}

std::string Utils::GetLongName(Ref<Node> node) {
    if (!node) return "";
    return GetLongName(node->Parent()) + "/" + node->name;
}

std::string Utils::GetLongNameList(const std::vector<Ref<Component>>& components) {
    std::vector<std::string> names;
    for (const Ref<Component>& component : components)
        names.push_back(component ? GetLongName(Ref<Node>(component->node())) : "");
    return Join(names, ", ");
}

int Utils::EncryptDecryptXORValue(int value) {
    int& mask = Shared<Masking>().value;
    // Drawing from 1 keeps the mask from being 0, which would change nothing. With mask 5, 12
    // becomes 9 and 9 becomes 12 again; a masked value means nothing to another process.
    if (mask < 0) mask = Random::Range(1, std::numeric_limits<int>::max());
    return value ^ mask;
}

int Utility::NumberOfDigits(int number) {
    // Widening first matters for the lowest int, whose magnitude does not fit an int.
    long long magnitude = std::llabs(static_cast<long long>(number));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

AliasMethod::AliasMethod(std::vector<double> prob, RandomSource& rand)
    : probability(prob.size()), alias(prob.size()), length(static_cast<int>(prob.size())), rand_(rand) {
    if (prob.empty()) throw std::out_of_range("Probability vector must be nonempty.");
    std::vector<double> scaled(prob.size());
    std::vector<int> small, large;
    for (int i = 0; i < length; ++i) {
        scaled[i] = prob[i] * length;
        (scaled[i] < 1 ? small : large).push_back(i);
    }
    // Each pass tops up one short column from a tall one. Weights 0.75 and 0.25 scale to 1.5 and
    // 0.5: column 1 keeps 0.5 and takes alias 0, column 0 drops to 1, so index 0 comes up with 1/2
    // + 1/4 = 0.75.
    while (!small.empty() && !large.empty()) {
        const int less = small.back(), more = large.back();
        small.pop_back();
        large.pop_back();
        probability[less] = scaled[less];
        alias[less] = more;
        scaled[more] -= 1 - probability[less];
        (scaled[more] < 1 ? small : large).push_back(more);
    }
    for (const int i : large) probability[i] = 1;
    // When the weights sum to 1, only rounding can leave a short column here, so it counts as
    // full.
    for (const int i : small) probability[i] = 1;
}

int AliasMethod::next() {
    const int column = rand_.Range(0, length);
    const double coin = rand_.Unit();
    return coin < probability[column] ? column : alias[column];
}

Vec3 CalcCircularPoint::CalcCenterOffset(int index) const {
    // With 4 copies, radius 2 and axis Z, index 1 lies a quarter turn on, at about (0, 2, 0).
    const float angle =
        static_cast<float>(index) * std::numbers::pi_v<float> * 2 / static_cast<float>(_copyCount);
    const float c = std::cos(angle) * _radius, s = std::sin(angle) * _radius;
    switch (_axis) {
        case Axis::X: return {0, c, s};
        case Axis::Y: return {c, 0, s};
        case Axis::Z: return {c, s, 0};
    }
    return {};
}

}  // namespace game
