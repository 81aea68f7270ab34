// A minute of the real game heard through the loopback device: the station behind the menu, a run
// played by the bot from the start button on, and what follows it. The sound must hold music and
// effects together, never clip, and every sound or music name that the game asked for on the way
// must have been there.
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "content/content.h"
#include "content/sounds/sound_table.h"
#include "drive/driver.h"
#include "engine/audio/audio_system.h"
#include "game/core/load_scene.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/audio_recycle.h"
#include "support/app_test.h"
#include "support/wav_file.h"

namespace content {
namespace {

using namespace engine;
using game::AudioPlayer;

constexpr int kRate = 44100;
constexpr int kFramesPerStep = kRate / 60;
constexpr int kFullScale = 32767;
constexpr float kMinute = 60;

class PlayMinute : public AppTest {
protected:
    // Every step of the game, the device renders that step's share of sound, and the names of the
    // effects that sound are noted.
    void Listen() {
        const std::vector<std::int16_t> frame = AudioSystem::Instance().Render(kFramesPerStep);
        heard.insert(heard.end(), frame.begin(), frame.end());
        const Ref<AudioPlayer> player = AudioPlayer::Instance();
        if (!player) return;
        for (const Ref<AudioSource>& source : player->soundSrcs)
            if (source->IsPlaying()) effects.insert(source->clip->Name());
        for (const auto& pool : player->audioSoundRecycles)
            for (const auto& item : pool->recycleItems)
                if (item->audio->IsPlaying()) effects.insert(item->audio->clip->Name());
        if (const Ref<AudioSource> track = player->currentMusicAudioSource) {
            music.insert(track->clip->Name());
            // A track that comes round to its start within one step has gone through its seam.
            if (track == lastTrack && track->IsPlaying() && track->Time() < lastTime)
                seams.push_back(Heard() - track->Time());
            lastTrack = track;
            lastTime = track->Time();
        }
    }

    float Heard() const { return static_cast<float>(heard.size() / 2) / kRate; }

    std::vector<std::int16_t> heard;  // Stereo, interleaved.
    std::set<std::string> effects, music;
    std::vector<float> seams;  // Seconds into what was heard at which a music loop went round.
    Ref<AudioSource> lastTrack;
    float lastTime = 0;
};

TEST_F(PlayMinute, TheStationAndARunHaveMusicAndEffectsThatNeverClip) {
    Register();
    ASSERT_TRUE(AudioSystem::Instance().OpenLoopback(kRate));
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) {
        Step();
        Listen();
    }
    const Ref<AudioPlayer> player = AudioPlayer::Instance();
    ASSERT_TRUE(player);
    // The steps run far faster than real time, so the music of the station and of the first city is
    // made first, as a player's device would have made it by the time it is heard.
    for (const Ref<AudioSource>& track : player->musicSrcs)
        if (track->clip->Name() == sounds::kStationMusic || track->clip->Name() == sounds::kNewYorkMusic)
            track->clip->Samples();

    std::ostringstream out;
    drive::Driver driver(*app, out);
    driver.afterStep = [this] { Listen(); };
    ASSERT_EQ(driver.Run("wait 4"), "");
    ASSERT_EQ(driver.Run("tap start"), "");
    ASSERT_EQ(driver.Run(fmt::format("bot {:.2f}", kMinute - 1 - Heard())), "");
    ASSERT_EQ(driver.Run(fmt::format("wait {:.2f}", kMinute - Heard())), "");
    ASSERT_GE(Heard(), kMinute - 0.05f);
    if (const char* folder = std::getenv("UNDERTUBE_SOUND_OUT"))
        WriteWav(std::string(folder) + "/real_minute.wav", heard, kRate);

    int peak = 0, clipped = 0;
    double power = 0;
    for (const std::int16_t s : heard) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (std::abs(static_cast<int>(s)) >= kFullScale) ++clipped;
        power += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(power / static_cast<double>(heard.size())) / kFullScale;
    EXPECT_EQ(clipped, 0);
    EXPECT_LT(peak, kFullScale * 0.95);
    EXPECT_GT(rms, 0.02) << "hardly anything heard";
    EXPECT_TRUE(music.contains("Start_station_bg"));
    EXPECT_GE(music.size(), 2u) << "the run has music of its own";
    for (const char* effect : {"mardo_Hr_coin", "mardo_Hr_run_dodge", "ChristmasGameStart"})
        EXPECT_TRUE(effects.contains(effect)) << effect;
    EXPECT_TRUE(player->unknownNames.empty()) << "asked for but missing: " << player->unknownNames.front();

    // No click where a loop goes round: the largest step between samples within 5 ms of the seam is
    // no larger than the largest in the quarter second before it.
    ASSERT_FALSE(seams.empty()) << "the run's music never went round its loop";
    for (const float seam : seams) {
        const auto at = static_cast<std::size_t>(seam * kRate);
        const auto step = [&](std::size_t i) { return std::abs(heard[2 * i] - heard[2 * i - 2]); };
        int there = 0, before = 0;
        for (std::size_t i = at - kRate / 200; i < at + kRate / 200; ++i) there = std::max(there, step(i));
        for (std::size_t i = at - kRate / 4; i < at - kRate / 200; ++i) before = std::max(before, step(i));
        EXPECT_LE(there, before) << "a click at " << seam << " s";
        std::printf("loop seam at %.3f s: largest step there %d, in the quarter second before %d\n", seam,
                    there, before);
    }

    std::string names;
    for (const std::string& name : effects) names += " " + name;
    std::printf("peak %.1f%% of full scale, %d samples clipped, RMS %.1f dBFS; music:",
                100.0 * peak / kFullScale, clipped, 20 * std::log10(rms));
    for (const std::string& track : music) std::printf(" %s", track.c_str());
    std::printf("; effects:%s\n", names.c_str());
}

}  // namespace
}  // namespace content
