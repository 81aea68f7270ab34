/*
 * Holds the table of clips and turns it into assets and scene components. RegisterSounds has to
 * run first: it gives the resources a loader for each row, under the path that LoadSound later
 * asks for. BuildAudioPlayer and BuildSoundManager then fetch clips by name and hand them to the
 * components. Samples come late, from a file rendered by the build if one can be read, and
 * otherwise from the row's `make` function.
 */
#include "content/sounds/sound_table.h"

#include <array>
#include <string>

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/host/files.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/jingles.h"
#include "game/presentation/power_loops.h"
#include "game/presentation/sound_manager.h"
#include "game/run/revive.h"

namespace content::sounds {
namespace {

using C = ClipUse;
namespace e = effects;
namespace m = music;

// One level for all music, well under the effects, which stand out above it.
constexpr float kMusic = 0.4f;
constexpr float kLoud = 0.95f;
constexpr float kEffect = 0.85f;
constexpr float kQuiet = 0.6f;

// The name is the key throughout: it forms the asset path, names the clip and is what
// FindSoundClip compares, so it must be unique and renamed wherever it is typed out. A row's `use`
// decides which of the audio player's lists it joins, if either.
constexpr std::array kClips = {
    // The run.
    SoundClipEntry{"ChristmasGameStart", C::Sound, false, kLoud, e::RunStart},
    SoundClipEntry{"mardo_Hr_death", C::Sound, false, kLoud, e::Death},
    SoundClipEntry{"mardo_deat combo", C::Sound, false, kLoud, e::Revive},
    SoundClipEntry{"mardo_Hr_coin", C::Sound, false, kQuiet, e::Coin},
    SoundClipEntry{"mardo_Hr_powerUp", C::Sound, false, kEffect, e::PowerUp},
    SoundClipEntry{"mardo_Hr_powerDown", C::Sound, false, kEffect, e::PowerDown},
    SoundClipEntry{"bmx_magnet_on", C::Sound, false, kEffect, e::MagnetOn},
    SoundClipEntry{"bmx_magnet_off", C::Sound, false, kEffect, e::MagnetOff},
    SoundClipEntry{"mardo_Hr_H_crash", C::Sound, false, kLoud, e::BoardCrash},
    SoundClipEntry{"mine_loop", C::Sound, true, kQuiet, e::MineLoop},
    SoundClipEntry{"mine_side", C::Sound, false, kEffect, e::MineSide},
    SoundClipEntry{"mine_landing", C::Sound, false, kEffect, e::MineLanding},
    // The runner.
    SoundClipEntry{"mardo_Hr_run_dodge", C::Sound, false, kEffect, e::Dodge},
    SoundClipEntry{"mardo_Hr_run_jump", C::Sound, false, kEffect, e::Jump},
    SoundClipEntry{"mardo_Hr_superTrainers_jump", C::Sound, false, kEffect, e::SuperJump},
    SoundClipEntry{"mardo_Hr_run_roll", C::Sound, false, kEffect, e::Roll},
    SoundClipEntry{"mardo_Hr_landing", C::Sound, false, kEffect, e::Landing},
    SoundClipEntry{"mardo_Hr_H_land", C::Sound, false, kEffect, e::BoardLanding},
    SoundClipEntry{"mardo_Hr_turboheadstart", C::Sound, false, kLoud, e::TurboHeadstart},
    SoundClipEntry{"mardo_Hr_stumble", C::Sound, false, kEffect, e::Stumble},
    SoundClipEntry{"mardo_Hr_stumble_bush", C::Sound, false, kEffect, e::StumbleBush},
    SoundClipEntry{"mardo_Hr_stumble_side", C::Sound, false, kEffect, e::StumbleSide},
    // Menus and rewards.
    SoundClipEntry{"prop_fly", C::Sound, false, kQuiet, e::PropFly},
    SoundClipEntry{"prop_boom", C::Sound, false, kEffect, e::PropBoom},
    SoundClipEntry{"show_reward", C::Sound, false, kLoud, e::ShowReward},
    SoundClipEntry{"chilun", C::Sound, false, kQuiet, e::SliderGear},
    SoundClipEntry{"UI_upgrades_props_line", C::Sound, false, kEffect, e::UpgradeLine},
    SoundClipEntry{"mardo_Hr_ChestOpen", C::Sound, false, kLoud, e::ChestOpen},
    SoundClipEntry{"mardo_Hr_unlock", C::Sound, false, kLoud, e::Unlock},
    SoundClipEntry{"kapai_open", C::Sound, false, kEffect, e::CardFlip},
    SoundClipEntry{"Get_reward_sfx", C::Sound, false, kLoud, e::GetReward},
    SoundClipEntry{"lottery_sprit", C::Sound, false, kEffect, e::LotterySpin},
    SoundClipEntry{"prop_box_fall_sfx", C::Sound, false, kEffect, e::BoxFall},
    // Things on the track.
    SoundClipEntry{kCrocodileSnap, C::Sound, false, kEffect, e::CrocodileSnap},
    SoundClipEntry{kKickedFly, C::Sound, false, kEffect, e::KickedFly},
    SoundClipEntry{kMineBoom, C::Sound, false, kLoud, e::MineBoom},
    // The collection screens' choice, played by name.
    SoundClipEntry{kSelect, C::Sound, false, kEffect, e::Select},
    // Music.
    SoundClipEntry{kStationMusic, C::Music, true, kMusic, m::Station},
    SoundClipEntry{kNewYorkMusic, C::Music, true, kMusic, m::NewYork},
    SoundClipEntry{kParisMusic, C::Music, true, kMusic, m::Paris},
    SoundClipEntry{kParisCanalMusic, C::Music, true, kMusic, m::ParisCanal},
    SoundClipEntry{kBangkokMusic, C::Music, true, kMusic, m::Bangkok},
    SoundClipEntry{kBangkokKlongMusic, C::Music, true, kMusic, m::BangkokKlong},
    SoundClipEntry{kMineMusic, C::Music, true, kMusic, m::Mine},
    // On sources of their own.
    SoundClipEntry{kScoreTick, C::OwnSource, false, 0.3f, e::ScoreTick},
    SoundClipEntry{kVipSound, C::OwnSource, false, kLoud, e::VipChime},
    SoundClipEntry{kGuardLoop, C::OwnSource, true, kQuiet, e::GuardLoop},
    SoundClipEntry{kStationSteps, C::OwnSource, false, kQuiet, e::Footsteps},
    SoundClipEntry{kStationStepsLoop, C::OwnSource, true, kQuiet, e::FootstepsLoop},
    SoundClipEntry{kJetpackLoop, C::OwnSource, true, 0.4f, e::JetpackLoop},
    SoundClipEntry{kMagnetLoop, C::OwnSource, true, 0.4f, e::MagnetLoop},
    SoundClipEntry{kTrainPass, C::OwnSource, false, kEffect, e::TrainPass},
    SoundClipEntry{kCoinBag, C::OwnSource, false, kEffect, e::CoinBag},
    SoundClipEntry{kLevelUp, C::OwnSource, false, kLoud, e::LevelUp},
};

// Registering and loading both build the key here, so they cannot drift apart: "mine_loop" becomes
// "Sounds/mine_loop".
std::string PathOf(std::string_view name) {
    return std::string(kSoundsFolder) + std::string(name);
}

// Goes through LoadSound, so the clips must have been registered by now.
game::AudioPlayer::AudioClipInfo EntryOf(const SoundClipEntry& clip) {
    game::AudioPlayer::AudioClipInfo entry;
    entry.Clip = LoadSound(clip.name);
    // One pitch and one level for every play: a pitch below 1 would be cut at the clip's length.
    entry.minPitch = entry.maxPitch = 1;
    // Least and greatest are equal, so the level is the table's own and does not vary between
    // plays.
    entry.minVolume = entry.maxVolume = clip.volume;
    entry.loop = clip.loop;
    return entry;
}

}  // namespace

std::span<const SoundClipEntry> SoundClips() {
    return kClips;
}

// An exact match, case and spaces included, found by walking the table. The pointer is into the
// constant table, so it stays valid and the caller must not free it.
const SoundClipEntry* FindSoundClip(std::string_view name) {
    for (const SoundClipEntry& clip : kClips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::string RenderedPath(std::string_view name) {
    return std::string(kRenderedFolder) + std::string(name);
}

void RegisterSounds(engine::Resources& resources) {
    for (const SoundClipEntry& clip : kClips) {
        // The loader runs after this loop has moved on, so it captures copies: the function
        // pointer and a string that owns its text.
        const auto make = clip.make;
        const std::string name(clip.name);
        resources.Add<engine::AudioClip>(PathOf(clip.name), [make, name] {
            // Read, where the build rendered the clip, on the thread that would have made it.
            std::optional<std::filesystem::path> rendered = Resources::Instance().File(RenderedPath(name));
            // The second stage, which yields the samples. It takes copies again, since it can run
            // after the loader has returned. The path was looked up in the first stage, so only
            // reading and decoding, or synthesis, are left for here.
            return std::make_shared<engine::AudioClip>(name, engine::synth::kRate, 1, [make, rendered] {
                if (rendered) {
                    // There are three ways to fall through to synthesis: no rendered file was
                    // found, it could not be read, or ReadPcm refused its bytes at this rate. A
                    // bad file therefore costs time, not the sound.
                    const std::optional<std::string> bytes = ReadFile(*rendered);
                    if (auto pcm =
                            bytes ? engine::AudioClip::ReadPcm(*bytes, engine::synth::kRate) : std::nullopt)
                        return std::move(*pcm);
                }
                // Runs the row's function from scratch. The seeds are fixed numbers in the
                // effects, not drawn at random.
                return engine::AudioClip::ToPcm(make().Samples());
            });
        });
    }
}

engine::AudioClipHandle LoadSound(std::string_view name) {
    return Resources::Instance().Load<engine::AudioClip>(PathOf(name));
}

// Rows marked OwnSource join neither list; their components load the clip themselves, as
// FlybackLoop does below. The lists keep the table's order.
void BuildAudioPlayer(Node& node) {
    auto& player = node.Add<game::AudioPlayer>();
    for (const SoundClipEntry& clip : kClips) {
        if (clip.use == ClipUse::Sound) player.sounds.push_back(EntryOf(clip));
        if (clip.use == ClipUse::Music) player.musics.push_back(EntryOf(clip));
    }
}

// Names typed out here must match the table letter for letter: a slip still compiles and leaves
// the component with a null clip. The start, unlock, chest and revive clips are also in the audio
// player's sound list, so they can be reached both ways.
void BuildSoundManager(Node& node) {
    node.Add<game::SoundManager>();
    node.AddChild("IngameLoop").Add<game::IngameLoop>();
    node.AddChild("StartSound").Add<game::StartSound>().startSound = LoadSound("ChristmasGameStart");
    node.AddChild("UnlockSound").Add<game::UnlockSound>().unlockSound = LoadSound("mardo_Hr_unlock");
    node.AddChild("ChestOpenSound").Add<game::ChestOpenSound>().chestOpenSound =
        LoadSound("mardo_Hr_ChestOpen");
    node.AddChild("ChestShowSound").Add<game::ChestShowSound>().chestRewardShowSound =
        LoadSound("show_reward");
    // Given no clip, like IngameLoop above.
    node.AddChild("TopMenuLoop").Add<game::TopMenuLoop>();
    node.AddChild("FlybackLoop").Add<game::FlybackLoop>().flypackLoop = LoadSound(kJetpackLoop);
    node.AddChild("MagnetLoop").Add<game::MagnetLoop>().magnetLoop = LoadSound(kMagnetLoop);
    // The clip here is the one made by `e::Revive`, whatever its name suggests.
    node.AddChild("ReviveLoop").Add<game::ReviveLoop>().reviveSound = LoadSound("mardo_deat combo");
}

}  // namespace content::sounds
