/*
 * Checks the sound table from the names play asks for down to the samples behind them. Clips are
 * looked up by name, first without rendering; later tests ask for their samples and measure peaks,
 * rise times, tails and loop seams in 16-bit values. The station's music is also compared with a
 * direct run of its synthesiser, and its file format is tried with damaged bytes. The last tests
 * load the shared scene with the sound option on and off, and check note names and bar counts.
 * When UNDERTUBE_SOUND_OUT names a folder, the measured effects and music are written there as raw
 * samples.
 */
#include "content/sounds/sound_table.h"

#include "content/content.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "content/sounds/music_kit.h"
#include "engine/audio/audio_listener.h"
#include "engine/host/preferences.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/sound_manager.h"
#include "game/ui/collection/character_screen.h"
#include "game/ui/collection/helm_screen.h"
#include "support/app_test.h"

namespace content::sounds {
namespace {

using namespace engine;

// Clips hold one channel, so a sample count divided by this rate is a length in seconds: 1,323,000
// samples are 30 s.
constexpr int kRate = 44100;
constexpr int kFullScale = 32767;

// Every clip that the game's code or its authored objects ask for by name.
const char* const kNamedSounds[] = {
    "ChristmasGameStart",
    "mardo_Hr_death",
    "mardo_deat combo",
    "mardo_Hr_coin",
    "mardo_Hr_powerUp",
    "bmx_magnet_on",
    "bmx_magnet_off",
    "mardo_Hr_powerDown",
    "mardo_Hr_H_crash",
    "mine_loop",
    "mine_side",
    "mine_landing",
    "mardo_Hr_run_dodge",
    "mardo_Hr_run_jump",
    "mardo_Hr_superTrainers_jump",
    "mardo_Hr_run_roll",
    "mardo_Hr_landing",
    "mardo_Hr_H_land",
    "mardo_Hr_turboheadstart",
    "mardo_Hr_stumble",
    "mardo_Hr_stumble_bush",
    "mardo_Hr_stumble_side",
    "prop_fly",
    "prop_boom",
    "show_reward",
    "chilun",
    "UI_upgrades_props_line",
    "mardo_Hr_ChestOpen",
    "mardo_Hr_unlock",
    "kapai_open",
    "Get_reward_sfx",
    "lottery_sprit",
    "prop_box_fall_sfx",
};
const std::string_view kMusic[] = {kStationMusic, kNewYorkMusic, kParisMusic, kBangkokMusic, kMineMusic};

// Each sample is widened to int before its sign is dropped, so -32768 counts as 32768 and fails a
// "below full scale" check just as 32767 does. An empty clip gives 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The step from a loop's last sample round to its first, and the largest step within 10 ms on
// either side of the seam: a click would stand out from what is around it.
struct Seam {
    int step;
    int around;
};

// Expects at least `reach` samples, 441 at this rate, or the indices counted back from the end
// would run below zero.
Seam SeamOf(const std::vector<std::int16_t>& samples) {
    const std::size_t n = samples.size(), reach = kRate / 100;
    int around = 0;
    // With i = 1 this compares samples 0 and 1 at the start and the last two at the end, then
    // moves inward for 440 steps on each side. The step across the seam is left out, so it cannot
    // excuse itself.
    for (std::size_t i = 1; i < reach; ++i) {
        around = std::max(around, std::abs(samples[i] - samples[i - 1]));
        around = std::max(around, std::abs(samples[n - i] - samples[n - i - 1]));
    }
    return {std::abs(samples.front() - samples.back()), around};
}

class SoundTable : public AppTest {
protected:
    SoundTable() { RegisterSounds(Resources::Instance()); }
};

TEST_F(SoundTable, EveryNamedClipIsInThePlayersListsAndNothingIsRenderedUntilHeard) {
    const Ref<game::AudioPlayer> player = Node::Instantiate(BuildAudioPlayer).Get<game::AudioPlayer>();
    for (const char* name : kNamedSounds) {
        EXPECT_TRUE(player->GetAudioSource(name)) << name;
        // An assertion that stops the test, because the next line dereferences the entry.
        ASSERT_TRUE(FindSoundClip(name)) << name;
        EXPECT_EQ(FindSoundClip(name)->use, ClipUse::Sound) << name;
    }
    EXPECT_TRUE(player->GetAudioSource("mine_loop")->loop);
    // The collection screens sound a choice through the player too.
    for (const std::string& name : {game::CharacterScreen().selectSound, game::HelmScreen().selectSound})
        EXPECT_TRUE(player->GetAudioSource(name)) << name;
    for (const std::string_view name : kMusic) {
        ASSERT_TRUE(FindSoundClip(name)) << name;
        EXPECT_EQ(FindSoundClip(name)->use, ClipUse::Music) << name;
    }
    for (const Ref<AudioSource>& source : player->musicSrcs) {
        EXPECT_TRUE(source->loop) << source->clip->Name();
        EXPECT_EQ(source->pitch, 1) << source->clip->Name();
        // One shared volume keeps a change of track from also being a change of level.
        EXPECT_EQ(source->volume, player->musicSrcs.front()->volume) << source->clip->Name();
    }
    for (const Ref<AudioSource>& source : player->soundSrcs) {
        EXPECT_GE(source->pitch, 1) << source->clip->Name();
        EXPECT_FALSE(source->IsPlaying()) << source->clip->Name();
    }

    std::set<std::string_view> names;
    for (const SoundClipEntry& clip : SoundClips()) {
        // A set refuses a name it already holds, so `second` is false for a duplicate, which would
        // make a lookup by name ambiguous.
        EXPECT_TRUE(names.insert(clip.name).second) << "twice: " << clip.name;
        const AudioClipHandle made = LoadSound(clip.name);
        ASSERT_TRUE(made) << clip.name;
        EXPECT_EQ(made->Name(), clip.name);
        // Must be asked before anything calls Samples(), since that is what makes the clip.
        // Loading it and reading its name must not.
        EXPECT_FALSE(made->IsMade()) << clip.name;
    }
    EXPECT_FALSE(LoadSound("no such sound"));
}

// Listening by numbers: every effect is short, comes in softly, ends in silence and never clips.
TEST_F(SoundTable, EffectsAreShortSoftAndClean) {
    std::vector<std::int16_t> all;  // Every effect in turn, a quarter second apart, for listening.
    for (const SoundClipEntry& clip : SoundClips()) {
        if (clip.use == ClipUse::Music) continue;
        const std::vector<std::int16_t>& samples = LoadSound(clip.name)->Samples();
        all.insert(all.end(), samples.begin(), samples.end());
        // The added samples are zeros: 11025 of them, the quarter second of silence.
        all.resize(all.size() + kRate / 4);
        ASSERT_FALSE(samples.empty()) << clip.name;
        const float seconds = static_cast<float>(samples.size()) / kRate;
        const int peak = Peak(samples);
        EXPECT_GT(peak, kFullScale / 2) << clip.name;
        EXPECT_LT(peak, kFullScale) << clip.name;
        EXPECT_LE(seconds, 2.6f) << clip.name;

        // The time to reach half the peak: never a click.
        std::size_t rise = 0;
        while (std::abs(samples[rise]) < peak / 2) ++rise;
        // The search for `rise` stops at the loudest sample at the latest, since half the peak is
        // never above the peak. A loop need not begin or end in silence, so its seam is judged
        // instead of its rise and tail.
        if (clip.loop) {
            const Seam seam = SeamOf(samples);
            EXPECT_LE(seam.step, seam.around) << clip.name;
        } else {
            // 44100 * 2 / 1000 is 88 samples, about 2 ms.
            EXPECT_GE(rise, kRate * 2 / 1000) << clip.name;
            EXPECT_LT(std::abs(samples.front()), peak / 20) << clip.name;
            // The last 220 samples, about 5 ms. With a peak of 20000 they must all stay below 666,
            // and the first sample below 1000.
            const std::vector<std::int16_t> tail(samples.end() - kRate / 200, samples.end());
            EXPECT_LT(Peak(tail), peak / 30) << clip.name << " ends abruptly";
        }
        std::printf("%-28s %5.2f s  %s %4.1f ms  peak %5.1f%%\n", std::string(clip.name).c_str(), seconds,
                    clip.loop ? "loop" : "rise", 1000.0f * static_cast<float>(rise) / kRate,
                    100.0f * static_cast<float>(peak) / kFullScale);
    }
    if (const char* folder = std::getenv("UNDERTUBE_SOUND_OUT")) {
        // No header is written, just two bytes a sample, so whoever opens the file must be told
        // the rate, the width and the single channel.
        std::ofstream(std::string(folder) + "/effects.raw", std::ios::binary)
            .write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size() * 2));
    }
}

// The step from the loop's last sample to its first, against the steps inside it.
TEST_F(SoundTable, MusicLoopsAreLongAndSeamless) {
    for (const std::string_view name : kMusic) {
        // The clock spans the first call for the samples, because loading alone does not make
        // them.
        const auto started = std::chrono::steady_clock::now();
        const std::vector<std::int16_t>& samples = LoadSound(name)->Samples();
        const auto took = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        const float seconds = static_cast<float>(samples.size()) / kRate;
        if (const char* folder = std::getenv("UNDERTUBE_SOUND_OUT")) {
            std::ofstream(std::string(folder) + "/" + std::string(name) + ".raw", std::ios::binary)
                .write(reinterpret_cast<const char*>(samples.data()),
                       static_cast<std::streamsize>(samples.size() * 2));
        }
        EXPECT_GE(seconds, 30) << name;
        EXPECT_LT(Peak(samples), kFullScale) << name;
        EXPECT_GT(Peak(samples), kFullScale / 2) << name;

        std::vector<int> steps;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        const Seam seam = SeamOf(samples);
        // For a 30 s loop there are 1,322,999 steps and this points at index 1,321,676, leaving
        // 1,322 places above it.
        const auto high = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
        // Puts the value a full sort would place at `high` there without sorting the rest; the
        // order of `steps` is lost, but only *high is read afterwards.
        std::ranges::nth_element(steps, high);
        EXPECT_LE(seam.step, seam.around) << name;
        // The check against the neighbourhood alone would let a big seam pass beside other big
        // steps; this one holds it to the whole piece.
        EXPECT_LE(seam.step, *high) << name;
        std::printf(
            "%-18s %5.1f s, rendered in %.2f s; seam step %d, within 10 ms of it up to %d, "
            "99.9%% of all steps below %d\n",
            std::string(name).c_str(), seconds, took, seam.step, seam.around, *high);
    }
}

// The station's music, which every launch plays at once, is read as the build rendered it: the very
// samples the synthesiser makes. Bytes that are not a whole file of the game's rate are refused.
TEST_F(SoundTable, TheStationsMusicIsReadAsTheBuildRenderedIt) {
    // Without this the comparison below would prove little, as a clip synthesised on the spot
    // would match too.
    ASSERT_TRUE(Resources::Instance().File(RenderedPath(kStationMusic)));
    // Calls the synthesiser directly, past the rendered file, and converts its output to 16 bits
    // for an exact comparison.
    const std::vector<std::int16_t> made = AudioClip::ToPcm(FindSoundClip(kStationMusic)->make().Samples());
    EXPECT_EQ(LoadSound(kStationMusic)->Samples(), made);

    // Includes both ends of the 16-bit range, where a slip in sign or byte handling would show.
    const std::vector<std::int16_t> few = {0, 1, -1, 32767, -32768};
    const std::string whole = AudioClip::WritePcm(few, kRate);
    EXPECT_EQ(AudioClip::ReadPcm(whole, kRate), few);
    // In turn: nothing, the first 15 bytes, one byte short, one byte too many, and the right
    // length under a different eight-byte tag.
    for (const std::string& bytes : {std::string(), whole.substr(0, 15), whole.substr(0, whole.size() - 1),
                                     whole + "x", "UTPCM002" + whole.substr(8)}) {
        EXPECT_FALSE(AudioClip::ReadPcm(bytes, kRate)) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(AudioClip::ReadPcm(whole, 22050)) << "another rate";
}

// The shared scene brings the player, the loops and the sound option with it, and nothing sounds yet.
using SoundScene = AppTest;

TEST_F(SoundScene, TheSharedSceneHasThePlayerAndTheLoopsAndAppliesTheSoundOption) {
    for (const int option : {1, 0}) {
        // The second pass starts from a fresh launch, so the scene and player of the first cannot
        // answer for it.
        if (option == 0) Relaunch();
        content::Register();
        Preferences::SetInt("OPTION_SOUND", option);
        // Silenced before the scene loads, so with the option at 1 the volume read below can only
        // have been raised by what follows.
        AudioListener::SetVolume(0);
        Scene::Current().Load("Merge");
        const Ref<game::AudioPlayer> player = game::AudioPlayer::Instance();
        ASSERT_TRUE(player);
        EXPECT_TRUE(player->GetAudioSource("mardo_Hr_coin"));
        ASSERT_TRUE(game::SoundManager::Instance());
        ASSERT_TRUE(game::SoundManager::Instance()->ingame);
        EXPECT_FALSE(game::SoundManager::Instance()->ingame->backgroundMusic->clip);
        EXPECT_TRUE(game::SoundManager::Instance()->start);
        EXPECT_EQ(AudioListener::volume(), option);
        for (const Ref<AudioSource>& source : player->soundSrcs) EXPECT_FALSE(source->IsPlaying());
    }
}

// Notes count semitones with C4 at 60, and the octave goes with the letter before the sharp or
// flat applies. F#5 is 72 + 5 + 1 = 78, and Cb4 is 60 - 1 = 59, the same pitch as B3.
TEST_F(SoundTable, SongsAreWrittenInWholeBars) {
    EXPECT_EQ(NoteNumber("C4"), 60);
    EXPECT_EQ(NoteNumber("A4"), 69);
    EXPECT_EQ(NoteNumber("F#5"), 78);
    EXPECT_EQ(NoteNumber("Bb3"), 58);
    EXPECT_EQ(NoteNumber("Cb4"), 59);
    EXPECT_THROW(NoteNumber("H4"), std::invalid_argument);
    EXPECT_THROW(NoteNumber("C"), std::invalid_argument);

    SongWriter song(120, 4, "C | G");
    EXPECT_EQ(song.Bars(), 2);
    // Two bars of four beats at 120 a minute: 8 beats of half a second.
    EXPECT_FLOAT_EQ(song.Seconds(), 4);
    // One bar of melody against two bars of chords is refused; the line below fills both.
    EXPECT_THROW(song.Melody({}, "C5 . . . - - - -"), std::invalid_argument);
    EXPECT_NO_THROW(song.Melody({}, "C5 . . . - - - - | G4 . . . - - . ."));
}

}  // namespace
}  // namespace content::sounds
