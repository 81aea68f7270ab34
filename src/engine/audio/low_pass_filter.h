// Muffles the audio source on its node above a cutoff, as heard through a wall. Where the device
// has no filters, high cutoffs pass and low ones turn the source down instead.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class LowPassFilter : public Component {
public:
    static constexpr float kOpen = 22000;  // Hertz: above what anyone hears.

    float cutoffFrequency = 5000;  // Hertz.

    std::unique_ptr<Component> Copy() const override { return std::make_unique<LowPassFilter>(*this); }

    // How much of the high frequencies pass, 0..1.
    float HighGain() const;
};

}  // namespace engine
