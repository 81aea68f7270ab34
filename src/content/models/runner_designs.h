// The thirteen runners and the guard, each a body that every outfit shares (head, face, hands) and
// one set of clothes, hair and shoes per outfit. Outfit 0 is the character's own look; the others
// follow the outfit catalogue's order.
#pragma once

#include <span>
#include <string_view>

#include "content/models/figure_kit.h"

namespace content {

struct RunnerDesign {
    std::string_view key;  // the character's model name
    Proportions proportions;
    int looks;  // the base look and its outfits
    void (*body)(Figure&);
    void (*outfit)(Figure&, int look);
};

// In character order, slick first.
std::span<const RunnerDesign> RunnerDesigns();
// Null for a name no runner has.
const RunnerDesign* FindRunnerDesign(std::string_view key);
const RunnerDesign& GuardDesign();

// The designs, split by where they come from.
void AddStreetRunners(std::vector<RunnerDesign>& designs);
void AddCostumeRunners(std::vector<RunnerDesign>& designs);

}  // namespace content
