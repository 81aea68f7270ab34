// The edge between the frame loop and the code it calls. An exception ends that one call and is
// logged as a fault; the game goes on. Only a FatalError passes through.
#pragma once

#include <exception>

#include "engine/base/errors.h"
#include "engine/scene/component.h"

namespace engine {

// `culprit` is named in the log; it may be null.
void ReportFault(const Component* culprit, const std::exception& error);

template <class Call>
void Guarded(const Component* culprit, Call&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}

template <class Call>
void Guarded(const Component& culprit, Call&& call) {
    Guarded(&culprit, call);
}

}  // namespace engine
