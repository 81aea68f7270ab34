#include "content/sounds/demo_sounds.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/app_test.h"

namespace content::sounds {
namespace {

using namespace engine;

constexpr int kRate = 44100;

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The largest change from one frame to the next of the first channel, over [from, to).
int LargestStep(const std::vector<std::int16_t>& samples, std::size_t channels, std::size_t from,
                std::size_t to) {
    int largest = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        largest = std::max(largest, std::abs(samples[i * channels] - samples[(i - 1) * channels]));
    }
    return largest;
}

class DemoSounds : public AppTest {
protected:
    DemoSounds() {
        if (!AudioSystem::Instance().OpenLoopback(kRate)) ADD_FAILURE() << "no loopback device";
        Node::Create("ears").Add<AudioListener>();
        source = Node::Create("speaker").Add<AudioSource>();
    }

    // Plays the clip from the start and renders `seconds` of what comes out.
    std::vector<std::int16_t> Hear(AudioClipHandle clip, float seconds, bool loop = false) {
        source->clip = std::move(clip);
        source->loop = loop;
        source->Play();
        Step();
        return AudioSystem::Instance().Render(static_cast<int>(seconds * kRate));
    }

    Ref<AudioSource> source;
};

TEST_F(DemoSounds, ShortSoundsAreHeardAndNeverClip) {
    for (const AudioClipHandle& clip : {DemoChime(), DemoWhoosh()}) {
        EXPECT_LT(clip->Length(), 0.5f) << clip->Name();
        EXPECT_LT(Peak(clip->Samples()), 32767) << clip->Name();
        const std::vector<std::int16_t> heard = Hear(clip, 0.5f);
        EXPECT_GT(Peak(heard), 3000) << clip->Name();
        EXPECT_LT(Peak(heard), 32767) << clip->Name();
    }
}

TEST_F(DemoSounds, TheLoopIsLoudButUnclippedAndHasNoSeam) {
    const AudioClipHandle loop = DemoLoop();
    const std::vector<std::int16_t>& samples = loop->Samples();
    const std::size_t frames = samples.size();
    EXPECT_NEAR(loop->Length(), 2 * 4 * 60 / 128.0f, 1e-3);
    EXPECT_LT(Peak(samples), 32767);
    EXPECT_GT(Peak(samples), 20000);

    // Going from the last sample to the first is no bigger a step than the music takes anyway.
    const int inside = LargestStep(samples, 1, 1, frames);
    EXPECT_LE(std::abs(samples.front() - samples.back()), inside);

    // And so it sounds, played round through the device.
    const std::vector<std::int16_t> heard = Hear(loop, loop->Length() + 0.5f, true);
    EXPECT_LT(Peak(heard), 32767);
    const int seam = LargestStep(heard, 2, frames - 200, frames + 200);
    EXPECT_LE(seam, LargestStep(heard, 2, 1, frames - 200));
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace content::sounds
