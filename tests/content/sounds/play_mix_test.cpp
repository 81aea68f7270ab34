// A minute of play heard through the loopback device: the station's music, a run in two cities with
// the runner's and the pickups' sounds over it, a death, a revive and the way back to the menu.
#include <cmath>
#include <cstdlib>

#include "content/sounds/sound_table.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/audio_recycle.h"
#include "game/presentation/character_audio.h"
#include "support/app_test.h"
#include "support/wav_file.h"

namespace content::sounds {
namespace {

using namespace engine;
using game::AudioPlayer;

constexpr int kRate = 44100;
constexpr int kFramesPerStep = kRate / 60;
constexpr int kFullScale = 32767;

// Root mean square of the left channel over [from, to) seconds, relative to full scale.
double Rms(const std::vector<double>& signal, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += signal[i] * signal[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

double Decibels(double ratio) {
    return 20 * std::log10(ratio);
}

class PlayMix : public AppTest {
protected:
    PlayMix() {
        RegisterSounds(Resources::Instance());
        if (!AudioSystem::Instance().OpenLoopback(kRate)) ADD_FAILURE() << "no loopback device";
        Node::Create("ears").Add<AudioListener>();
        Node::Instantiate(BuildSoundManager, "SoundManager");
        player = Node::Instantiate(BuildAudioPlayer, "AudioPlayer").Get<AudioPlayer>();
        runner = Node::Create("runner").Add<game::CharacterAudio>();
        Step();
    }

    // Steps the game a frame at a time and keeps what the device plays.
    void Run(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 60); ++i) {
            Step();
            const std::vector<std::int16_t> frame = AudioSystem::Instance().Render(kFramesPerStep);
            heard.insert(heard.end(), frame.begin(), frame.end());
        }
    }

    // The minute. With `effects` off every sound is muted and only the music is heard, ducks and all.
    void PlayTheMinute(bool effects) {
        // Music waits for its making, which these frames, stepped far faster than real time, would
        // outrun; made first, both renderings hear it from its first frame.
        for (const Ref<AudioSource>& music : player->musicSrcs) music->clip->Samples();
        if (!effects) {
            for (const Ref<AudioSource>& source : player->soundSrcs) source->mute = true;
            for (const auto& pool : player->audioSoundRecycles) {
                for (const auto& item : pool->recycleItems) item->audio->mute = true;
            }
        }
        player->PlayMusic(kStationMusic, 1);
        Run(4);
        player->PlaySound("chilun", true);
        Run(1);
        player->PlayMusic(kNewYorkMusic, 0.5f, 0.5f, 0.5f);
        Run(0.5f);
        player->PlaySound("ChristmasGameStart", 0.5f, 1, 1);
        Run(1.5f);
        // 7 s to 49 s: running.
        int coin = 0;
        static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
        for (int tenth = 70; tenth < 490; ++tenth) {
            const float now = static_cast<float>(tenth) / 10;
            if (tenth % 23 == 0) runner->Jumped(tenth > 300 && tenth < 400);
            if (tenth % 23 == 8) runner->Landed(false, tenth > 150 && tenth < 250, tenth % 2 == 0);
            if (tenth % 11 == 3) runner->ChangedTrack({0, 0, now * 150});
            if (tenth % 50 == 27) runner->Rolled();
            if (tenth % 40 < 12 && tenth % 2 == 0) {
                player->PlaySound("mardo_Hr_coin",
                                  std::pow(2.0f, static_cast<float>(kSteps[coin % 11]) / 12) * 0.5f,
                                  Vec3{0, 0, now * 150});
                ++coin;
            } else if (tenth % 40 >= 12) {
                coin = 0;
            }
            if (tenth == 150) player->PlaySound("mardo_Hr_powerUp", true);
            if (tenth == 200) runner->Stumbled("Bush");
            if (tenth == 250) player->PlaySound("mardo_Hr_powerDown", true);
            if (tenth == 300) player->PlaySound("bmx_magnet_on", true);
            if (tenth == 320) player->PlayMusic(kParisMusic, 0.5f, 0.5f, 0.5f);
            if (tenth == 360) runner->Stumbled("Side");
            if (tenth == 400) player->PlaySound("bmx_magnet_off", true);
            if (tenth == 420) runner->TurboHeadstartInput();
            if (tenth == 450) player->PlaySound("mardo_Hr_H_crash", true);
            Run(0.1f);
        }
        player->PlaySound("mardo_Hr_death", true);
        Run(3);
        player->PlaySound("mardo_deat combo", 0.5f, 0.5f, 1.5f);
        Run(4);
        player->PlayMusic(kStationMusic, 1);
        Run(4);
    }

    std::vector<double> Left() const {
        std::vector<double> left(heard.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = heard[2 * i] / double{kFullScale};
        return left;
    }

    Ref<AudioPlayer> player;
    Ref<game::CharacterAudio> runner;
    std::vector<std::int16_t> heard;
};

TEST_F(PlayMix, AMinuteOfPlayHasMusicWithEffectsAboveItAndNeverClips) {
    PlayTheMinute(true);
    const std::vector<std::int16_t> both = std::exchange(heard, {});
    ASSERT_EQ(both.size(), static_cast<std::size_t>(60 * kRate * 2));
    if (const char* folder = std::getenv("UNDERTUBE_SOUND_OUT"))
        WriteWav(std::string(folder) + "/play_minute.wav", both, kRate);

    Relaunch();
    RegisterSounds(Resources::Instance());
    ASSERT_TRUE(AudioSystem::Instance().OpenLoopback(kRate));
    Node::Create("ears").Add<AudioListener>();
    Node::Instantiate(BuildSoundManager, "SoundManager");
    player = Node::Instantiate(BuildAudioPlayer, "AudioPlayer").Get<AudioPlayer>();
    runner = Node::Create("runner").Add<game::CharacterAudio>();
    Step();
    PlayTheMinute(false);
    const std::vector<double> music = Left();
    heard = both;
    const std::vector<double> mixed = Left();

    int peak = 0, clipped = 0;
    for (const std::int16_t s : both) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (std::abs(static_cast<int>(s)) >= kFullScale) ++clipped;
    }
    EXPECT_EQ(clipped, 0);
    EXPECT_LT(peak, kFullScale * 0.95);

    // The effects alone are what the two renderings differ by. Where an effect sounds (a 50 ms window
    // in which it is louder than 1% of full scale) it stands above the music of the same window.
    std::vector<double> effects(mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i) effects[i] = mixed[i] - music[i];
    double effectPower = 0, musicPower = 0;
    int windows = 0;
    for (double at = 7; at + 0.05 < 49; at += 0.05) {
        const double effect = Rms(effects, at, at + 0.05);
        if (effect < 0.01) continue;
        effectPower += effect * effect;
        const double under = Rms(music, at, at + 0.05);
        musicPower += under * under;
        ++windows;
    }
    ASSERT_GT(windows, 100);
    const double musicLevel = Rms(music, 7, 49);
    const double over = Decibels(std::sqrt(effectPower / musicPower));
    EXPECT_GT(musicLevel, 0.02) << "the music is hardly heard";
    EXPECT_GT(over, 6);
    std::printf(
        "peak %.1f%% of full scale, %d samples clipped; music %.1f dBFS; effects %.1f dB above the music "
        "where they sound (%d windows of 50 ms)\n",
        100.0 * peak / kFullScale, clipped, Decibels(musicLevel), over, windows);
}

// Round each loop's seam on the device: the step there is no larger than the steps just before.
TEST_F(PlayMix, EveryMusicLoopGoesRoundItsSeamWithoutAClick) {
    for (const std::string_view name :
         {kStationMusic, kNewYorkMusic, kParisMusic, kBangkokMusic, kMineMusic}) {
        player->PlayMusic(name);
        const Ref<AudioSource> track = player->currentMusicAudioSource;
        ASSERT_TRUE(track && track->clip->Name() == name);
        const float length = track->clip->Length();
        track->SetTime(length - 0.5f);
        track->Play();
        heard.clear();
        Run(1);
        const std::vector<double> left = Left();
        const auto seamAt = static_cast<std::size_t>(0.5 * kRate);
        const auto step = [&](std::size_t i) { return std::abs(left[i] - left[i - 1]); };
        double seam = 0, before = 0;
        for (std::size_t i = seamAt - 220; i < seamAt + 220; ++i) seam = std::max(seam, step(i));
        for (std::size_t i = seamAt - 11025; i < seamAt - 220; ++i) before = std::max(before, step(i));
        EXPECT_GT(before, 0) << name;
        EXPECT_LE(seam, before) << name;
        std::printf("%-18s largest step at the seam %.4f, in the 0.25 s before it %.4f\n",
                    std::string(name).c_str(), seam, before);
        track->Stop();
        Step();
    }
}

}  // namespace
}  // namespace content::sounds
