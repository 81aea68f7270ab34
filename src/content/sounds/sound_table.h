// Every sound and piece of music the game names, in one table: where each is heard, whether it
// loops, and how it is made. Each is an asset under "Sounds/" and its name; the clip is known at
// once but rendered only when it is first heard, so start-up stays quick.
#pragma once

#include <span>
#include <string_view>

#include "content/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace content::sounds {

enum class ClipUse {
    Sound,      // An entry of the audio player's sound list, played by name.
    Music,      // An entry of its music list.
    OwnSource,  // Played from a source of its own by the component that holds it.
};

struct SoundClipEntry {
    std::string_view name;
    ClipUse use;
    bool loop;
    float volume;  // Of the entry or source that plays it.
    engine::synth::Mix (*make)();
};

inline constexpr std::string_view kSoundsFolder = "Sounds/";
// Where the build leaves the clips it renders ahead of time: those every launch plays at once.
inline constexpr std::string_view kRenderedFolder = "Rendered/";

// The music of the station and of each city's parts.
inline constexpr std::string_view kStationMusic = "Start_station_bg";
inline constexpr std::string_view kNewYorkMusic = "NewYork_bg";
inline constexpr std::string_view kParisMusic = "Paris_bg";
inline constexpr std::string_view kParisCanalMusic = "Paris_canal_bg";
inline constexpr std::string_view kBangkokMusic = "Bangkok_bg";
inline constexpr std::string_view kBangkokKlongMusic = "Bangkok_klong_bg";
inline constexpr std::string_view kMineMusic = "Mine_bg";

// Clips on sources of their own, for the components that carry them.
inline constexpr std::string_view kScoreTick = "score_tick";
inline constexpr std::string_view kVipSound = "vip_sound";
inline constexpr std::string_view kGuardLoop = "guard_loop";
inline constexpr std::string_view kStationSteps = "station_steps";
inline constexpr std::string_view kStationStepsLoop = "station_steps_loop";
inline constexpr std::string_view kJetpackLoop = "flypack_loop";
inline constexpr std::string_view kMagnetLoop = "magnet_loop";
inline constexpr std::string_view kTrainPass = "train_pass";
inline constexpr std::string_view kCoinBag = "coin_bag";
inline constexpr std::string_view kLevelUp = "level_up";

// Clips of things on the track, played by name.
inline constexpr std::string_view kCrocodileSnap = "crocodile_snap";
inline constexpr std::string_view kKickedFly = "kicked_fly";
inline constexpr std::string_view kMineBoom = "mine_boom";
// The collection screens' choice of a character or a board.
inline constexpr std::string_view kSelect = "ui_select";

std::span<const SoundClipEntry> SoundClips();
// Under kRenderedFolder, as Resources::Text takes it.
std::string RenderedPath(std::string_view name);
const SoundClipEntry* FindSoundClip(std::string_view name);

// Makes every clip known to the resources, unrendered.
void RegisterSounds(engine::Resources& resources);
// The clip of that name through the resources; null when the table has none.
engine::AudioClipHandle LoadSound(std::string_view name);

// The audio player with every sound and track of the table.
void BuildAudioPlayer(Node& node);
// The register of loops and jingles, with the background loop (which has no track of its own: the
// audio player plays the music) and the jingles of the run's start, unlocks and chests.
void BuildSoundManager(Node& node);

}  // namespace content::sounds
