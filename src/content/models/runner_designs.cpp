/*
 * Joins the two sets of designs into one table, sorts it into character order on first use and
 * looks designs up by key. The guard stays out of that table, so loops over the runners never meet
 * him; he is tried only once every runner has missed.
 */
#include "content/models/runner_designs.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

// The character keys in their enumeration's order.
constexpr std::array<std::string_view, 13> kOrder = {"slick",  "clown",    "strong",    "spike", "zorin",
                                                     "frank",  "lee",      "turtlefok", "nijia", "darcy",
                                                     "venice", "explorer", "valmira"};

std::vector<RunnerDesign> MakeDesigns() {
    std::vector<RunnerDesign> designs;
    AddStreetRunners(designs);
    AddCostumeRunners(designs);
    const auto rank = [](const RunnerDesign& design) {
        // A key that kOrder lacks gets rank 13 and sorts after all the listed ones; "slick" gets
        // 0.
        return std::find(kOrder.begin(), kOrder.end(), design.key) - kOrder.begin();
    };
    std::sort(designs.begin(), designs.end(),
              [&rank](const RunnerDesign& a, const RunnerDesign& b) { return rank(a) < rank(b); });
    return designs;
}

}  // namespace

std::span<const RunnerDesign> RunnerDesigns() {
    // Plain data that never changes once made: a constant table, not state.
    static const std::vector<RunnerDesign> designs = MakeDesigns();
    return designs;
}

const RunnerDesign* FindRunnerDesign(std::string_view key) {
    for (const RunnerDesign& design : RunnerDesigns())
        if (design.key == key) return &design;
    // Like the table, the guard is a function static, so either pointer stays valid until the
    // program exits.
    if (key == GuardDesign().key) return &GuardDesign();
    return nullptr;
}

}  // namespace content
