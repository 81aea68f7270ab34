/*
 * Counts a caught exception in the App and logs it under the component's type and node path, or
 * under "frame loop" without a culprit.
 */
#include "engine/scene/guard.h"

#include "engine/base/type_name.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"

namespace engine {

void ReportFault(const Component* culprit, const std::exception& error) {
    ++App::Current().faults;
    const std::string where =
        culprit ? fmt::format("{} on {}", TypeName(typeid(*culprit)), culprit->node().Path()) : "frame loop";
    Log::Write(Log::Level::Fault, fmt::format("{}: {}", where, error.what()));
}

}  // namespace engine
