#include "game/presentation/audio_player.h"

#include "game/powerups/powerup_services.h"
#include "game/presentation/audio_recycle.h"
#include "game/presentation/character_audio.h"
#include "support/app_test.h"

namespace game {
namespace {

constexpr int kRate = 44100;

AudioClipHandle Clip(std::string name, float seconds) {
    return std::make_shared<AudioClip>(
        std::move(name), kRate, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate), 1000));
}

AudioPlayer::AudioClipInfo Entry(std::string name, float seconds, float volume = 0.6f, bool loop = false) {
    AudioPlayer::AudioClipInfo entry;
    entry.Clip = Clip(std::move(name), seconds);
    entry.minPitch = entry.maxPitch = 1;
    entry.minVolume = entry.maxVolume = volume;
    entry.loop = loop;
    return entry;
}

// Sources keep their own time here: there is no sound device.
class AudioPlayerTest : public AppTest {
protected:
    AudioPlayerTest() {
        player =
            Node::Instantiate([](Node& node) {
                AudioPlayer& built = node.Add<AudioPlayer>();
                built.sounds = {Entry("jingle", 0.5f), Entry("mardo_Hr_coin", 0.2f),
                                Entry("mardo_Hr_run_dodge", 0.2f), Entry("UI_upgrades_props_line", 0.3f),
                                Entry("hum", 1, 0.6f, true)};
                for (const char* name :
                     {"mardo_Hr_run_jump", "mardo_Hr_superTrainers_jump", "mardo_Hr_run_roll",
                      "mardo_Hr_landing", "mardo_Hr_H_land", "mardo_Hr_stumble", "mardo_Hr_stumble_bush",
                      "mardo_Hr_stumble_side", "mardo_Hr_turboheadstart", "mardo_Hr_powerUp", "mine_side"}) {
                    built.sounds.push_back(Entry(name, 0.4f));
                }
                built.musics = {Entry("m1", 4, 0.4f, true), Entry("m2", 4, 0.8f, true)};
            }).Get<AudioPlayer>();
    }

    Ref<AudioSource> Sound(std::string_view name) const { return player->GetAudioSource(name); }
    Ref<AudioSource> Track(int index) const { return player->musicSrcs.at(static_cast<std::size_t>(index)); }

    int CopiesPlaying(std::string_view name) const {
        const Ref<Node> pool = player->node().Find("Recycle/" + std::string(name) + "_recycle");
        if (!pool) return 0;
        int playing = 0;
        for (const Ref<Node>& copy : pool->Children()) playing += copy->Get<AudioSource>()->IsPlaying();
        return playing;
    }

    Ref<AudioPlayer> player;
};

TEST_F(AudioPlayerTest, IsTheFirstPlayerAndBuildsASourcePerEntry) {
    EXPECT_EQ(AudioPlayer::Instance(), player);
    EXPECT_EQ(player->soundSrcs.size(), 16u);
    EXPECT_EQ(player->musicSrcs.size(), 2u);
    EXPECT_TRUE(player->node().Find("Sound/jingle"));
    EXPECT_TRUE(player->node().Find("Music/m2"));
    EXPECT_FLOAT_EQ(Sound("jingle")->volume, 0.6f);
    EXPECT_FALSE(Sound("jingle")->IsPlaying());
    // The three busiest sounds have their copies made at once.
    for (const char* name : {"mardo_Hr_coin", "mardo_Hr_run_dodge", "UI_upgrades_props_line"}) {
        EXPECT_EQ(player->node().Find("Recycle/" + std::string(name) + "_recycle")->ChildCount(), 20) << name;
    }
    Node::Instantiate([](Node& node) { node.Add<AudioPlayer>(); });
    EXPECT_EQ(AudioPlayer::Instance(), player);
}

TEST_F(AudioPlayerTest, ASoundHasOneVoiceAndTheStopOfItsFirstPlayStands) {
    player->PlaySound("jingle", true);
    Wait(0.3f);
    player->PlaySound("jingle", false);
    EXPECT_GT(Sound("jingle")->Time(), 0.25f);
    player->PlaySound("jingle", true);
    EXPECT_LT(Sound("jingle")->Time(), 0.05f);
    // The stop scheduled by the first play, 0.5 s after it, cuts the restarted sound short.
    Wait(0.25f);
    EXPECT_FALSE(Sound("jingle")->IsPlaying());

    player->PlaySound("jingle", 0.5f, false);
    Wait(0.3f);
    EXPECT_FALSE(player->IsPlaying("jingle"));
    Wait(0.3f);
    EXPECT_TRUE(player->IsPlaying("jingle"));

    // A looping sound has no stop; names without an entry are ignored.
    player->PlaySound("hum", true);
    Wait(3);
    EXPECT_TRUE(player->IsPlaying("hum"));
    player->StopSound("hum");
    EXPECT_FALSE(player->IsPlaying("hum"));
    player->PlaySound("nothing", true);
    player->PlaySound("nothing", Vec3{});
    player->PlayMusic("nothing", 1);
    EXPECT_FALSE(player->IsPlaying("nothing"));
    EXPECT_FALSE(player->currentMusicAudioSource);
}

// Two lane changes in the cart within one swoosh sound twice: the second starts it again.
TEST_F(AudioPlayerTest, APowerUpsSoundStartsAgainWhenRepeated) {
    PlayPowerupSound("mine_side");
    Wait(0.2f);
    PlayPowerupSound("mine_side");
    EXPECT_LT(Sound("mine_side")->Time(), 0.05f);
    StopPowerupSound("mine_side");
    EXPECT_FALSE(player->IsPlaying("mine_side"));
}

TEST_F(AudioPlayerTest, OverlappingCopiesComeFromAPoolOfTwenty) {
    for (int i = 0; i < 21; ++i) player->PlaySound("mardo_Hr_coin", 1.5f, Vec3{0, 0, 10.0f * i});
    Step();
    EXPECT_EQ(CopiesPlaying("mardo_Hr_coin"), 20);
    const Ref<Node> pool = player->node().Find("Recycle/mardo_Hr_coin_recycle");
    EXPECT_EQ(pool->ChildCount(), 20);
    EXPECT_FLOAT_EQ(pool->Child(19).Get<AudioSource>()->pitch, 1.5f);

    // Once a copy has waited out its clip it serves again.
    Wait(0.25f);
    EXPECT_EQ(CopiesPlaying("mardo_Hr_coin"), 0);
    player->PlaySound("mardo_Hr_coin", Vec3{1, 2, 3});
    Step();
    EXPECT_EQ(CopiesPlaying("mardo_Hr_coin"), 1);

    // A pool that was not made in advance grows one copy a play.
    for (int i = 0; i < 3; ++i) player->PlaySound("jingle", 0.1f, 1, Vec3{});
    Wait(0.15f);
    EXPECT_EQ(CopiesPlaying("jingle"), 3);
    EXPECT_EQ(player->node().Find("Recycle/jingle_recycle")->ChildCount(), 3);
    EXPECT_FALSE(Sound("jingle")->IsPlaying());
}

TEST_F(AudioPlayerTest, ADuckFadesTheMusicOutAndBackWhileTheJinglePlays) {
    player->PlayMusic("m1");
    EXPECT_FLOAT_EQ(player->currentMusicMaxVolume, 0.4f);
    player->PlaySound("jingle", 0.5f, 1, 1);
    EXPECT_TRUE(player->IsPlaying("jingle"));
    EXPECT_TRUE(player->isFading);
    Wait(0.6f);
    EXPECT_EQ(Track(0)->volume, 0);
    Wait(1.3f);
    EXPECT_GT(Track(0)->volume, 0.1f);
    EXPECT_LT(Track(0)->volume, 0.4f);
    Wait(0.7f);
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
    EXPECT_FALSE(player->isFading);

    // During a duck a second jingle only plays, and a music switch happens at once.
    player->PlaySound("jingle", 0.5f, 1, 1);
    Wait(0.25f);
    player->PlaySound("mardo_Hr_powerUp", 0.5f, 1, 1);
    EXPECT_TRUE(player->IsPlaying("mardo_Hr_powerUp"));
    player->PlayMusic("m2", 1);
    EXPECT_EQ(player->currentMusicAudioSource, Track(1));
    EXPECT_FALSE(Track(0)->IsPlaying());
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
}

TEST_F(AudioPlayerTest, MusicSwitchesAtOnceByAFadeUpOrByAFadeDownAndUp) {
    player->PlayMusic("m1", 1);
    EXPECT_EQ(player->currentMusicAudioSource, Track(0));
    Wait(0.5f);
    EXPECT_NEAR(Track(0)->volume, 0.2f, 0.02f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
    EXPECT_FALSE(player->isFading);

    // Asked again, the current track starts over with a fade-up.
    Wait(1);
    player->PlayMusic("m1", 1);
    EXPECT_LT(Track(0)->Time(), 0.05f);
    Wait(1.1f);

    player->PlayMusic("m2", 0.5f, 0.5f, 0.5f);
    Wait(0.3f);
    EXPECT_EQ(player->currentMusicAudioSource, Track(0));
    EXPECT_LT(Track(0)->volume, 0.4f);
    Wait(0.8f);
    EXPECT_EQ(player->currentMusicAudioSource, Track(1));
    EXPECT_FALSE(Track(0)->IsPlaying());
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
    EXPECT_EQ(Track(1)->volume, 0);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(Track(1)->volume, 0.8f);
    EXPECT_FLOAT_EQ(player->currentMusicMaxVolume, 0.8f);
    EXPECT_FALSE(player->isFading);

    // The same track by a fade switch fades out and starts over.
    Wait(1);
    player->PlayMusic("m2", 0.5f, 0.5f, 0.5f);
    Wait(1.1f);
    EXPECT_EQ(player->currentMusicAudioSource, Track(1));
    EXPECT_LT(Track(1)->Time(), 0.2f);
}

// A track switched away from lets go of its samples, and is made again, the same, when it comes
// back: a long run passes through cities whose loops were all kept. The one playing, or switched to
// itself, is kept; so is a clip given its samples.
TEST_F(AudioPlayerTest, AMusicSwitchedAwayFromLetsGoOfItsSamplesAndIsMadeAgainOnItsReturn) {
    int made[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        Track(i)->clip = std::make_shared<AudioClip>("m" + std::to_string(i + 1), kRate, 1, [&made, i] {
            ++made[i];
            return std::vector<std::int16_t>(kRate * 2, static_cast<std::int16_t>(1000 + i));
        });
    }
    player->PlayMusic("m1");
    EXPECT_EQ(Track(0)->clip->Samples().size(), std::size_t{kRate * 2});
    player->PlayMusic("m1", 0.2f, 0.2f, 0.2f);  // To itself: nothing is let go.
    Wait(1);
    EXPECT_TRUE(Track(0)->clip->IsMade());

    player->PlayMusic("m2", 0.2f, 0.2f, 0.2f);
    Wait(1);
    EXPECT_EQ(player->currentMusicAudioSource, Track(1));
    EXPECT_FALSE(Track(0)->clip->IsMade());
    EXPECT_EQ(Track(1)->clip->Samples().front(), 1001);

    player->PlayMusic("m1");  // At once, as a run's end does.
    EXPECT_FALSE(Track(1)->clip->IsMade());
    EXPECT_EQ(Track(0)->clip->Samples().front(), 1000);
    EXPECT_EQ(Track(0)->clip->Samples().size(), std::size_t{kRate * 2});
    EXPECT_EQ(made[0], 2);
    EXPECT_EQ(made[1], 1);

    // A track given its samples has nothing to make them again from.
    const AudioClipHandle given = Clip("given", 1);
    given->LetGo();
    EXPECT_EQ(given->Samples().size(), std::size_t{kRate});
}

// Leaving a run during a city's music change asks for the menu music: that request must stand, and
// the change still waiting must not take the music over afterwards.
TEST_F(AudioPlayerTest, ALaterMusicRequestWinsOverAPendingFadeSwitch) {
    player->PlayMusic("m1");
    player->PlayMusic("m2", 0.5f, 0.5f, 0.5f);
    Wait(0.3f);
    player->PlayMusic("m1", 1);
    Wait(3);
    EXPECT_EQ(player->currentMusicAudioSource, Track(0));
    EXPECT_TRUE(Track(0)->IsPlaying());
    EXPECT_FALSE(Track(1)->IsPlaying());
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
    EXPECT_FLOAT_EQ(Track(1)->volume, 0.8f);
    EXPECT_FALSE(player->isFading);
}

TEST_F(AudioPlayerTest, TheMusicStopsWhileTheApplicationIsAwayAndGoesOnWhereItWas) {
    player->PlayMusic("m1");
    Wait(1);
    app->SetPaused(true);
    EXPECT_FALSE(Track(0)->IsPlaying());
    EXPECT_TRUE(player->audioPlayPaused);
    EXPECT_NEAR(player->currentMusicAudioSourceTime, 1, 0.05f);
    app->SetPaused(false);
    EXPECT_TRUE(Track(0)->IsPlaying());
    EXPECT_NEAR(Track(0)->Time(), 1, 0.05f);
    EXPECT_TRUE(Logged("Stop Music"));
    EXPECT_TRUE(Logged("Replay Music"));

    Wait(1);
    Track(0)->Stop();
    player->RestartMusic();
    EXPECT_TRUE(Track(0)->IsPlaying());
    EXPECT_NEAR(Track(0)->Time(), 1, 0.05f);
}

TEST_F(AudioPlayerTest, DelaysAndFadesStandStillWhileTheGameIsPaused) {
    Time::SetScale(0);
    Step();
    player->PlaySound("jingle", 0.5f, true);
    player->PlayMusic("m1", 1);
    Wait(2);
    EXPECT_FALSE(player->IsPlaying("jingle"));
    EXPECT_EQ(Track(0)->volume, 0);
    EXPECT_TRUE(Track(0)->IsPlaying());
    Time::SetScale(1);
    Wait(0.7f);
    EXPECT_TRUE(player->IsPlaying("jingle"));
    EXPECT_GT(Track(0)->volume, 0);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Track(0)->volume, 0.4f);
}

// The runner's sounds, by what happened.
TEST_F(AudioPlayerTest, TheRunnerSoundsWhatItDoes) {
    CharacterAudio& runner = Node::Create("runner").Add<CharacterAudio>();
    Step();
    struct Case {
        std::function<void()> act;
        const char* sound;  // Null: nothing plays.
    };
    const Case cases[] = {
        {[&] { runner.Stumbled("Bush"); }, "mardo_Hr_stumble_bush"},
        {[&] { runner.Stumbled("Side"); }, "mardo_Hr_stumble_side"},
        {[&] { runner.Stumbled("Normal"); }, "mardo_Hr_stumble"},
        {[&] { runner.Stumbled("LightSignal"); }, "mardo_Hr_stumble"},
        {[&] { runner.Landed(false, true, true); }, "mardo_Hr_H_land"},
        {[&] { runner.Landed(false, true, false); }, "mardo_Hr_landing"},
        {[&] { runner.Landed(false, false, true); }, "mardo_Hr_landing"},
        {[&] { runner.Landed(true, true, true); }, nullptr},
        {[&] { runner.Jumped(false); }, "mardo_Hr_run_jump"},
        {[&] { runner.Jumped(true); }, "mardo_Hr_superTrainers_jump"},
        {[&] { runner.Rolled(); }, "mardo_Hr_run_roll"},
        {[&] { runner.TurboHeadstartInput(); }, "mardo_Hr_turboheadstart"},
        {[&] { runner.ScoreBoostActivated(); }, "mardo_Hr_powerUp"},
    };
    for (const Case& test : cases) {
        for (const Ref<AudioSource>& source : player->soundSrcs) source->Stop();
        test.act();
        std::vector<std::string> playing;
        for (const Ref<AudioSource>& source : player->soundSrcs) {
            if (source->IsPlaying()) playing.push_back(source->clip->Name());
        }
        EXPECT_EQ(playing, test.sound ? std::vector<std::string>{test.sound} : std::vector<std::string>{})
            << (test.sound ? test.sound : "nothing");
    }

    // Quick lane changes overlap.
    for (int i = 0; i < 3; ++i) {
        runner.ChangedTrack({20.0f * static_cast<float>(i), 0, 100});
        Wait(0.03f);
    }
    EXPECT_EQ(CopiesPlaying("mardo_Hr_run_dodge"), 3);
}

}  // namespace
}  // namespace game
