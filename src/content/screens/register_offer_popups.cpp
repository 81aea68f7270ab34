#include "content/screens/screens.h"

namespace content {

void RegisterOfferPopups(Resources& resources) { (void)resources; }

}  // namespace content
