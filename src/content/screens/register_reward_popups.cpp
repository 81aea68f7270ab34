/*
 * Adds no templates; the cast only marks the parameter as deliberately unused, so the compiler
 * stays quiet.
 */
#include "content/screens/screens.h"

namespace content {

void RegisterRewardPopups(Resources& resources) {
    (void)resources;
}

}  // namespace content
