/*
 * Exercises the looping music, the jingles that duck it, the pool of one-shot players and the
 * score count-up, on a small scene built afresh for each test. The fixture hangs the loops under
 * one manager, and the tests drive them either directly or by selecting a loop state and then
 * switching the sound on or off. Fades and pauses run over simulated time, so a test waits between
 * an action and its check. The master volume and the sound option are shared by everything, not
 * held by one loop.
 */
#include "engine/audio/audio_listener.h"
#include "engine/host/preferences.h"
#include "game/presentation/ingame_loop.h"
#include "game/presentation/jingles.h"
#include "game/presentation/power_loops.h"
#include "game/presentation/score_counter_sound_player.h"
#include "game/presentation/sound_manager.h"
#include "support/app_test.h"

namespace game {
namespace {

constexpr int kRate = 44100;

// Makes a mono clip of one constant sample value. Only its length matters here: 0.5 seconds gives
// 22050 samples.
AudioClipHandle Clip(std::string name, float seconds) {
    return std::make_shared<AudioClip>(
        std::move(name), kRate, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate), 1000));
}

// A manager with the background loop and a start jingle under it, as the shared scene has them.
class SoundLoops : public AppTest {
protected:
    SoundLoops() {
        run = Clip("run", 8);
        menu = Clip("menu", 8);
        // The clips are assigned inside the callback, so they are in place when the background
        // loop starts; the first test expects it to be playing this clip already.
        Node::Instantiate([this](Node& node) {
            node.Add<SoundManager>();
            IngameLoop& background = node.AddChild("IngameLoop").Add<IngameLoop>();
            background.bgclip = run;
            background.menuMusicVolume = 0.1f;
            node.AddChild("StartSound").Add<StartSound>().startSound = Clip("start", 1);
            node.AddChild("TopMenuLoop").Add<TopMenuLoop>().topmenuLoop = menu;
            node.AddChild("FlybackLoop").Add<FlybackLoop>().flypackLoop = Clip("flypack", 2);
            node.AddChild("MagnetLoop").Add<MagnetLoop>().magnetLoop = Clip("magnet", 2);
        });
        manager = SoundManager::Instance();
        loop = manager->ingame;
    }

    bool Muffled() const { return loop->node().Get<LowPassFilter>()->Enabled(); }

    AudioClipHandle run, menu;
    Ref<SoundManager> manager;
    Ref<IngameLoop> loop;
};

TEST_F(SoundLoops, TheBackgroundLoopPlaysFromCreationAndTheSoundOptionSetsTheMasterVolume) {
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->backgroundMusic->IsPlaying());
    EXPECT_TRUE(loop->backgroundMusic->loop);
    EXPECT_EQ(loop->backgroundMusic->clip, run);
    EXPECT_EQ(AudioListener::volume(), 1);

    // Start-up silences everything; a loop made with the option off keeps it silent.
    Preferences::SetInt("OPTION_SOUND", 0);
    // Zeroed by hand, so the second loop shows that it does not raise the volume, and the third
    // that it lifts it from 0 to 1.
    AudioListener::SetVolume(0);
    Node::Create("another").Add<IngameLoop>();
    EXPECT_EQ(AudioListener::volume(), 0);
    Preferences::SetInt("OPTION_SOUND", 1);
    Node::Create("and another").Add<IngameLoop>();
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(SoundLoops, TheMenuMuffledAndQuieterOnlyOnceARunHasPlayed) {
    // A stop before any run leaves the volume at 0.3 and the filter off. Only the stop after Play
    // drops to the menu volume of 0.1.
    loop->Stop();
    EXPECT_FLOAT_EQ(loop->musicVolume, 0.3f);
    EXPECT_FALSE(Muffled());
    loop->Play();
    loop->Stop();
    EXPECT_FLOAT_EQ(loop->backgroundMusic->volume, 0.1f);
    EXPECT_TRUE(Muffled());
    // Moves the track away from its beginning, so that position 0 after the next Play proves a
    // restart.
    Wait(1);
    loop->Play();  // From the second run on, the track starts over.
    EXPECT_EQ(loop->backgroundMusic->TimeSamples(), 0);
    EXPECT_FALSE(Muffled());
    EXPECT_FLOAT_EQ(loop->backgroundMusic->volume, 0.3f);
}

TEST_F(SoundLoops, AJingleDucksTheLoopAndItComesBackAtTheRunVolume) {
    loop->Play();
    // Leaves the loop at the menu volume, so the final 0.3 shows that the jingle brings back the
    // run volume and not the level it interrupted.
    loop->Stop();
    manager->start->Play();
    const Ref<StartSound> start = manager->node().GetInChildren<StartSound>();
    EXPECT_TRUE(start->startSource->IsPlaying());
    EXPECT_EQ(start->startSource->spatialBlend, 0.5f);
    EXPECT_TRUE(loop->infading);
    // The fade down is over by now, and infading is true only during that phase, not through the
    // silence after it.
    Wait(0.6f);
    EXPECT_EQ(loop->backgroundMusic->volume, 0);
    EXPECT_FALSE(loop->infading);
    Wait(1 + 2.1f);
    EXPECT_FLOAT_EQ(loop->backgroundMusic->volume, 0.3f);
}

TEST_F(SoundLoops, AClipSwapDuringTheFadeDownWaitsForTheEndOfThePause) {
    loop->StartRoutine(loop->MusicFader(1, 1));
    Wait(0.2f);
    // Asks for the menu clip 0.2 seconds in, while the volume is still falling. The request is
    // held: the old clip is still there at 0.7 seconds and the new one is in place by 1.7.
    manager->topmenu->Play();
    EXPECT_EQ(loop->backgroundMusic->clip, run);
    Wait(0.5f);
    EXPECT_EQ(loop->backgroundMusic->clip, run);
    Wait(1);
    EXPECT_EQ(loop->backgroundMusic->clip, menu);

    // Swapped at once outside the fade-down, and not started over when it is the clip already.
    Wait(2);
    manager->topmenu->Stop();
    EXPECT_EQ(loop->backgroundMusic->clip, run);
    Wait(1);
    // Asking for the current clip must not rewind it, so after a second of play the position is
    // still above 0.9.
    loop->ChangeAudioClip(run);
    EXPECT_GT(loop->backgroundMusic->Time(), 0.9f);
}

TEST_F(SoundLoops, TheManagerKeepsOneOfEachLoopAndPlaysTheSelectedOne) {
    // These are the one-shot players, not the loops: the list starts at five and grows on demand,
    // as the pool test below shows.
    EXPECT_EQ(manager->_soundList.size(), 5u);
    EXPECT_TRUE(manager->start);
    EXPECT_FALSE(manager->unlock);
    manager->BackgroundSoundChange(false);  // Nothing selected: nothing happens.
    manager->SetLoopState(LoopType::start);
    // Selecting none does not clear the selection, so the start jingle remains current.
    manager->SetLoopState(LoopType::none);
    EXPECT_EQ(manager->currentSound, manager->start);
    // The argument says whether to stop: false plays the selected loop and true silences it.
    manager->BackgroundSoundChange(false);
    const Ref<StartSound> start = manager->node().GetInChildren<StartSound>();
    EXPECT_TRUE(start->startSource->IsPlaying());
    manager->BackgroundSoundChange(true);
    EXPECT_FALSE(start->startSource->IsPlaying());

    // A second manager does not take over.
    Node::Create("second").Add<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), manager);
}

TEST_F(SoundLoops, TheJetpackLoopDucksTheRunsTrackToHalfAndGivesItBackAndTheMagnetHumsAtItsOwnPitch) {
    loop->Play();
    // Read before the jetpack starts, because its loop changes this very field, for example from
    // 0.3 to 0.15.
    const float full = loop->ingameMusicVolume;
    manager->SetLoopState(LoopType::flypack);
    manager->BackgroundSoundChange(false);
    const Ref<FlybackLoop> jetpack = manager->node().GetInChildren<FlybackLoop>();
    EXPECT_TRUE(jetpack->flypackSource->IsPlaying());
    EXPECT_TRUE(jetpack->flypackSource->loop);
    EXPECT_FLOAT_EQ(loop->ingameMusicVolume, full / 2);
    Wait(6);
    EXPECT_NEAR(loop->musicVolume, full / 2, 1e-3f) << "back up after the pause, to the halved level";
    manager->BackgroundSoundChange(true);
    EXPECT_FALSE(jetpack->flypackSource->IsPlaying());
    // The target level is restored at once, while the level actually played needs the following
    // wait to climb back.
    EXPECT_FLOAT_EQ(loop->ingameMusicVolume, full);
    Wait(4);
    EXPECT_NEAR(loop->musicVolume, full, 1e-3f);

    manager->SetLoopState(LoopType::magnet);
    const Ref<MagnetLoop> magnet = manager->node().GetInChildren<MagnetLoop>();
    // The pitch is held to a range and not to one value, so several starts are sampled.
    for (int i = 0; i < 5; ++i) {
        manager->BackgroundSoundChange(false);
        EXPECT_TRUE(magnet->magnetSource->IsPlaying());
        EXPECT_GE(magnet->magnetSource->pitch, 0.8f);
        EXPECT_LE(magnet->magnetSource->pitch, 1.1f);
        manager->BackgroundSoundChange(true);
        EXPECT_FALSE(magnet->magnetSource->IsPlaying());
    }
}

TEST_F(SoundLoops, OneShotPlayersAreReusedByNameAndGrowToFiftyWhenAllAreBusy) {
    const AudioClipHandle ding = Clip("ding", 0.5f);
    const std::shared_ptr<SoundInfo> first =
        manager->PlayAudioClip(ding, Rolloff::Linear, 0.5f, 0.5f, 1, 1, {1, 2, 3});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "ding");
    EXPECT_EQ(first->gameObject->name, "ding");
    EXPECT_EQ(first->gameObject->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(first->audioSource->IsPlaying());
    EXPECT_FALSE(first->available);
    // Longer than the half-second clip, so the player has finished and been released for reuse.
    Wait(0.7f);
    EXPECT_TRUE(first->available);
    EXPECT_FALSE(first->audioSource->IsPlaying());
    // The one that held the clip last plays it again.
    EXPECT_EQ(manager->PlayAudioClip(ding, Rolloff::Linear, 0.5f, 0.5f, 1, 1, {}), first);
    // An empty clip info yields no player and takes up none, or the 49 requests below would not
    // all fit.
    AudioClipInfo none;
    EXPECT_FALSE(manager->PlayAudioClip(none));

    // The replayed ding holds one player and these 49 take the rest, 50 in all. No time passes in
    // the loop, so none is freed, and sharing a name does not let a clip take over a busy player.
    for (int i = 1; i < 50; ++i) {
        EXPECT_TRUE(manager->PlayAudioClip(Clip("busy", 2), Rolloff::Linear, 0.5f, 0.5f, 1, 1, {})) << i;
    }
    EXPECT_EQ(manager->_soundList.size(), 50u);
    EXPECT_FALSE(manager->PlayAudioClip(Clip("busy", 2), Rolloff::Linear, 0.5f, 0.5f, 1, 1, {}));
    EXPECT_EQ(manager->_soundList.size(), 50u);
}

TEST_F(SoundLoops, ACountUpTicksEverySixteenthOfASecondAndEndsAnOctaveUp) {
    ScoreCounterSoundPlayer& counter = Node::Instantiate([](Node& node) {
                                           node.Add<ScoreCounterSoundPlayer>().scoreSound =
                                               Clip("tick", 0.03f);
                                       }).GetOrAdd<ScoreCounterSoundPlayer>();
    EXPECT_FLOAT_EQ(counter.scoreSource->volume, 0.3f);
    // Records the pitch of each tick in the frame where it starts, recognised by a playing source
    // still at time 0. The 0.03-second clip ends before the next tick is due.
    const auto listen = [&](float seconds) {
        std::vector<float> pitches;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Step();
            if (counter.scoreSource->IsPlaying() && counter.scoreSource->Time() == 0)
                pitches.push_back(counter.scoreSource->pitch);
        }
        return pitches;
    };
    counter.PlayCoinSound(0);
    const std::vector<float> ticks = listen(1);
    // A sixteenth of a second is 3.75 frames at 60 a second, so ticks fall unevenly on frames and
    // the count may be off by one.
    EXPECT_NEAR(ticks.size(), 16, 1);
    EXPECT_THAT(ticks, testing::Each(1.0f));
    // The argument runs from 0 to 1 and raises the pitch from 1 to 2, which is one octave.
    counter.PlayCoinSound(1);
    EXPECT_THAT(listen(0.2f), testing::Each(2.0f));
    counter.StopScoreSound();
    // Half a second would hold about eight ticks if the count went on; after the stop just one
    // more sounds.
    const std::vector<float> last = listen(0.5f);
    EXPECT_EQ(last.size(), 1u);
    EXPECT_FALSE(counter.playScore);
}

}  // namespace
}  // namespace game
