#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/synth.h"
#include "support/app_test.h"

#include <chrono>
#include <future>
#include <thread>

namespace engine {
namespace {

constexpr int kRate = 44100;

// One second of a sine at `frequency` and half of full scale.
AudioClipHandle Sine(float frequency, float seconds = 1) {
    synth::Mix mix(seconds, kRate);
    synth::Tone tone{.frequency = frequency, .duration = seconds, .volume = 0.5f};
    tone.envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    mix.Add(tone, 0);
    return mix.ToClip("sine");
}

float Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0
                           : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())) / 32768);
}

int Crossings(const std::vector<std::int16_t>& stereo) {
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2) crossings += (stereo[i - 2] < 0) != (stereo[i] < 0);
    return crossings;
}

// Nobody opens a device: sources keep their own time and say nothing.
using SilentAudio = AppTest;

TEST_F(SilentAudio, SourcesPlayOnByTheirOwnClock) {
    AudioSource& source = Node::Create("speaker").Add<AudioSource>();
    source.Play();  // No clip: nothing happens.
    EXPECT_FALSE(source.IsPlaying());
    source.clip = Sine(440, 0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step();
    EXPECT_EQ(source.Time(), 0);
    Wait(0.25f);
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    EXPECT_NEAR(source.TimeSamples(), kRate / 4, 50);

    source.Pause();
    Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    source.UnPause();
    Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());  // Ran out.

    source.loop = true;
    source.pitch = 2;
    source.Play();
    Wait(0.3f);  // Twice as fast, from the frame after the request: 0.57 s into a clip of 0.5.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 2 * 17 * kFrame - 0.5f, 1e-3);
    source.SetTimeSamples(kRate / 10);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-4);
    source.Stop();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    AudioListener::SetVolume(0);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_TRUE(log.empty());
}

class LoopbackAudio : public AppTest {
protected:
    LoopbackAudio() : ears(Node::Create("ears")), speaker(Node::Create("speaker")) {
        if (!AudioSystem::Instance().OpenLoopback(kRate)) ADD_FAILURE() << "no loopback device";
        ears.Add<AudioListener>();
        source = speaker.Add<AudioSource>();
        source->clip = Sine(440);
        source->loop = true;
    }

    // The level of a tenth of a second, once this frame's changes have reached the device. The
    // device takes up changes between blocks and smooths them, so a block is let pass first.
    float Level() {
        Step();
        AudioSystem::Instance().Render(kSettle);
        return Rms(AudioSystem::Instance().Render(kRate / 10));
    }

    static constexpr int kSettle = 2048;
    static constexpr float kLevelSeconds = static_cast<float>(kSettle + kRate / 10) / kRate;

    Node& ears;
    Node& speaker;
    Ref<AudioSource> source;
};

TEST_F(LoopbackAudio, VolumeMuteMasterVolumePauseAndStopReachTheDeviceOnceAFrame) {
    source->Play();
    const float full = Level();
    EXPECT_GT(full, 0.1f);

    source->volume = 0.5f;
    EXPECT_NEAR(Rms(AudioSystem::Instance().Render(kRate / 10)), full, 0.01f);  // Not before the frame.
    EXPECT_NEAR(Level(), full / 2, 0.01f);

    struct Case {
        const char* what;
        std::function<void()> set, reset;
    };
    const std::vector<Case> silencers = {
        {"mute", [this] { source->mute = true; }, [this] { source->mute = false; }},
        {"master volume", [] { AudioListener::SetVolume(0); }, [] { AudioListener::SetVolume(1); }},
        {"pause", [this] { source->Pause(); }, [this] { source->UnPause(); }},
    };
    for (const Case& c : silencers) {
        c.set();
        EXPECT_LT(Level(), 0.001f) << c.what;
        c.reset();
        EXPECT_NEAR(Level(), full / 2, 0.01f) << c.what;
    }
    source->Stop();
    EXPECT_LT(Level(), 0.001f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LoopbackAudio, AClipThatRunsOutStopsAndSeekingMovesThePlayhead) {
    source->loop = false;
    source->SetTime(0.5f);
    source->Play();
    EXPECT_GT(Level(), 0.1f);
    EXPECT_NEAR(source->Time(), 0.5f + kLevelSeconds, 0.03f);
    for (int i = 0; i < 3; ++i) Level();  // Past the end of the clip, about 1.08 s in.
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Level(), 0.001f);

    source->Play();
    Level();
    source->SetTime(0.2f);
    Level();
    EXPECT_NEAR(source->Time(), 0.2f + kLevelSeconds, 0.03f);
}

TEST_F(LoopbackAudio, PitchLowPassAndDistanceShapeWhatIsHeard) {
    source->Play();
    const float full = Level();
    const int crossings = Crossings(AudioSystem::Instance().Render(kRate / 10));
    EXPECT_NEAR(crossings, 88, 2);  // 440 Hz over a tenth of a second.
    source->pitch = 2;
    Level();
    EXPECT_NEAR(Crossings(AudioSystem::Instance().Render(kRate / 10)), 2 * crossings, 4);
    source->pitch = 1;

    source->clip = Sine(8000);
    source->Play();
    const float highs = Level();
    LowPassFilter& filter = speaker.Add<LowPassFilter>();
    filter.cutoffFrequency = 300;
    EXPECT_LT(Level(), highs * 0.5f);
    filter.cutoffFrequency = LowPassFilter::kOpen;
    EXPECT_NEAR(Level(), highs, 0.01f);
    source->clip = Sine(440);
    source->Play();

    // Linear roll-off: full within the near distance, nothing past the far one, unless the
    // source is not placed at all.
    source->spatialBlend = 1;
    source->rolloff = Rolloff::Linear;
    source->minDistance = 2;
    source->maxDistance = 20;
    speaker.SetPosition({0, 0, 1});
    EXPECT_NEAR(Level(), full, 0.02f);
    speaker.SetPosition({0, 0, 11});
    EXPECT_LT(Level(), full * 0.7f);
    speaker.SetPosition({0, 0, 30});
    EXPECT_LT(Level(), 0.001f);
    source->spatialBlend = 0;
    EXPECT_NEAR(Level(), full, 0.02f);
    EXPECT_EQ(app->faults, 0);
}

TEST(Synth, EnvelopesAndTheLimiterKeepTheirBounds) {
    const synth::Envelope envelope{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_FLOAT_EQ(envelope.Level(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.Level(0.1f, 1), 1);
    EXPECT_FLOAT_EQ(envelope.Level(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.Level(1.1f, 1), 0.25f);
    EXPECT_FLOAT_EQ(envelope.Level(0.05f, 0.05f), 0.5f);  // Let go during the attack.
    EXPECT_FLOAT_EQ(envelope.Level(0.15f, 0.05f), 0.25f);
    EXPECT_FLOAT_EQ(envelope.Level(0.3f, 0.05f), 0);

    // Three loud tones at once, far over full scale, come out just under the ceiling.
    synth::Mix mix(0.5f);
    for (const float frequency : {220.0f, 330.0f, 440.0f})
        mix.Add({.frequency = frequency, .duration = 0.4f, .volume = 0.9f}, 0);
    EXPECT_GT(mix.Peak(), 1.5f);
    mix.Limit(0.89f);
    EXPECT_LE(mix.Peak(), 0.89f);
    EXPECT_GT(mix.Peak(), 0.8f);
    EXPECT_EQ(synth::NoteFrequency(69), 440);
    EXPECT_NEAR(synth::NoteFrequency(57), 220, 1e-3);
}

// The limiter as a whole buffer of gains, eased back then forth, twice round a loop: what a long
// mix, limited a block at a time, must give to the last bit.
std::vector<float> LimitedWhole(std::vector<float> samples, float ceiling, bool looped) {
    const auto n = static_cast<long>(samples.size());
    std::vector<float> gain(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        gain[i] = std::abs(samples[i]) > ceiling ? ceiling / std::abs(samples[i]) : 1.0f;
    const auto ease = [&](float step, bool forward) {
        for (int pass = 0; pass < (looped ? 2 : 1); ++pass) {
            for (long k = 0; k < n; ++k) {
                const long i = forward ? k : n - 1 - k;
                long before = forward ? i - 1 : i + 1;
                if (before < 0 || before >= n) {
                    if (!looped) continue;
                    before = (before + n) % n;
                }
                float& g = gain[static_cast<std::size_t>(i)];
                g = std::min(g, gain[static_cast<std::size_t>(before)] + step);
            }
        }
    };
    ease(1 / (0.003f * static_cast<float>(synth::kRate)), false);
    ease(4 / static_cast<float>(synth::kRate), true);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::clamp(samples[i] * gain[i], -ceiling, ceiling);
    return samples;
}

// A music loop is limited a block at a time, so that making it does not hold a second buffer as long
// as itself; every sample comes out as the whole buffer's gains would have it. Loud hits fall at the
// loop's very end and start, where a looped limiter carries its gain round, across the blocks'
// edges, close together and far apart.
TEST(Synth, ALongMixIsLimitedAsTheWholeBufferWouldBe) {
    synth::Mix loud(20);
    const int rate = synth::kRate;
    loud.Add({.frequency = 200, .duration = 20, .volume = 0.3f}, 0);  // Quiet, all through.
    for (const float at :
         {0.1f, 0.7f, 1.4860f, 1.4861f, 1.55f, 3.0f, 4.459f, 8.0f, 8.05f, 8.1f, 12.3f, 19.5f}) {
        loud.Add({.frequency = 110 + at * 20, .duration = 0.08f, .volume = 1.6f + at * 0.1f}, at, true);
    }
    // Far over full scale just before the loop's end: its gain is still recovering as the loop starts
    // again.
    loud.Add({.frequency = 90, .duration = 0.03f, .volume = 6}, 19.8f);
    // A burst that starts just past the first block's end: the gain falls ahead of it in that block.
    loud.Add({.wave = synth::Wave::Noise, .duration = 0.01f, .envelope = {.attack = 0.0001f}, .volume = 3},
             65616.0f / static_cast<float>(rate));
    for (int beat = 0; beat < 40; ++beat)
        loud.Add({.wave = synth::Wave::Noise, .duration = 0.03f, .volume = 0.95f}, 0.5f * beat + 0.25f);
    for (const bool looped : {true, false}) {
        synth::Mix mix = loud;
        const std::vector<float> whole = LimitedWhole(mix.Samples(), 0.89f, looped);
        mix.Limit(0.89f, looped);
        ASSERT_EQ(mix.Samples().size(), whole.size());
        long differ = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differ += mix.Samples()[i] != whole[i];
        EXPECT_EQ(differ, 0) << (looped ? "looped" : "once");
        EXPECT_LE(mix.Peak(), 0.89f);
        EXPECT_LT(std::abs(mix.Samples()[static_cast<std::size_t>(0.75f * rate)]),
                  std::abs(loud.Samples()[static_cast<std::size_t>(0.75f * rate)]));
    }
}

TEST_F(LoopbackAudio, ASourceThatWaitsForItsClipHoldsNoFrameAndStartsOnceItIsMade) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::vector<std::int16_t> tone = Sine(440)->Samples();
    source->clip = std::make_shared<AudioClip>("slow", kRate, 1, [released, tone] {
        released.wait();  // As long as the test likes: a long track being made.
        return tone;
    });
    source->waitForClip = true;
    source->Play();
    for (int frame = 0; frame < 3; ++frame) EXPECT_LT(Level(), 0.001f) << "silent while being made";
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->clip->IsReady());
    release.set_value();
    for (int frame = 0; frame < 100 && !source->clip->IsReady(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(Level(), 0.1f);
}

// A clip made on first use is made once, whether it is read first or prepared ahead on a thread.
TEST(AudioClipMaking, AClipIsMadeOnceWhenFirstReadOrPrepared) {
    for (const bool prepare : {false, true}) {
        int made = 0;
        const AudioClip clip("later", 100, 2, [&made] {
            ++made;
            return std::vector<std::int16_t>(201, 7);
        });
        EXPECT_EQ(clip.Name(), "later");
        EXPECT_FALSE(clip.IsMade());
        if (prepare) clip.Prepare();
        EXPECT_EQ(clip.Frames(), 100);  // An odd sample out of a pair is dropped.
        EXPECT_FLOAT_EQ(clip.Length(), 1);
        EXPECT_TRUE(clip.IsMade());
        clip.Prepare();
        EXPECT_EQ(clip.Samples().size(), 200u);
        EXPECT_EQ(made, 1);
    }
}

}  // namespace
}  // namespace engine
