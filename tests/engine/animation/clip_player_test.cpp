/*
 * Plays clips on a small rig and checks node transforms, state times and weights, and the order of
 * fired events. A test builds a clip, adds it to the player, asks for it by name and then steps
 * frames of 1/60 s. A request made between frames already moves on in the next step, while one
 * made through InNextFrame runs during Update and shows time 0 at the end of that frame. The frame
 * counts in the tests rest on this difference.
 */
#include "engine/animation/clip_player.h"

#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A root with an arm and a hand; the player sits on the root.
class ClipPlayerTest : public AppTest {
protected:
    ClipPlayerTest() : root(Node::Create("rig")), arm(root.AddChild("arm")), hand(arm.AddChild("hand")) {
        player = root.Add<ClipPlayer>();
    }

    // Moves the arm along x from 0 to `distance` over `length` seconds.
    ClipHandle Slide(std::string name, float length, float distance, WrapMode wrap = WrapMode::Once) {
        // Linear tangents keep x at distance * time / length, so expected positions can be worked
        // out by hand. The returned handle is the clip the player holds: events and keys added to
        // it later still take effect.
        ClipHandle clip = MakeClip(std::move(name), wrap);
        clip->Position("arm", 0, {0, 0, 0}, TangentMode::Linear);
        clip->Position("arm", length, {distance, 0, 0}, TangentMode::Linear);
        player->AddClip(clip);
        return clip;
    }

    // Records every event as "clip:function".
    void Record() {
        // Adds a subscriber and leaves earlier ones in place. Tests that also react to events call
        // this first, so that an event is noted before the reaction removes or stops its clip.
        player->OnClipEvent.Subscribe(&listener, [this](const ClipEvent& event, ClipState& state) {
            fired.push_back(state.Name() + ":" + event.function);
        });
    }

    // Runs `action` in the next frame's Update, as rules do.
    void InNextFrame(std::function<void()> action) {
        struct Hook : Component {
            std::function<void()> action;
            void Update() override {
                // Empties the member before calling, so the action runs in one frame only even
                // though the hook stays on the root.
                if (action) std::exchange(action, {})();
            }
        };
        root.GetOrAdd<Hook>().action = std::move(action);
        Step();
    }

    // The three references must stay in this order, since members are initialised as declared and
    // each node is made from the one before it.
    Node& root;
    Node& arm;
    Node& hand;
    Ref<ClipPlayer> player;
    Tracked listener;
    std::vector<std::string> fired;
};

TEST_F(ClipPlayerTest, APlayIsSeenAtOnceAndTimeMovesFromTheNextFrame) {
    Slide("roll", 0.5f, 1);
    EXPECT_FALSE(player->IsPlaying("roll"));
    bool playing = false;
    InNextFrame([&] {
        EXPECT_TRUE(player->Play("roll"));
        playing = player->IsPlaying("roll");
    });
    EXPECT_TRUE(playing);
    EXPECT_EQ(player->State("roll")->Time(), 0);
    EXPECT_EQ(arm.LocalPosition().x, 0);

    // A single pass lasts exactly its length, and shows its last pose before it stops.
    Step(29);
    // 29 frames are about 0.483 s of the 0.5 s. The 30th ends the clip: the arm stays at the last
    // pose while the state's time goes back to 0.
    EXPECT_TRUE(player->IsPlaying("roll"));
    Step();
    EXPECT_FALSE(player->IsPlaying("roll"));
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
    EXPECT_EQ(player->State("roll")->Time(), 0);
}

TEST_F(ClipPlayerTest, UnknownNamesAreIgnored) {
    Slide("run", 1, 1, WrapMode::Loop);
    player->Play("run");
    // Unknown names make requests return false and lookups come back empty. None of them may
    // disturb the clip that is playing or count as a fault.
    EXPECT_FALSE(player->Play("nothing"));
    EXPECT_FALSE(player->CrossFade("nothing"));
    EXPECT_FALSE(player->PlayQueued("nothing"));
    EXPECT_FALSE(player->CrossFadeQueued("nothing", 0.1f));
    EXPECT_FALSE(player->Blend("nothing"));
    player->Stop("nothing");
    player->RemoveClip("nothing");
    EXPECT_FALSE(player->State("nothing"));
    EXPECT_FALSE(player->GetClip("nothing"));
    Step(3);
    EXPECT_TRUE(player->IsPlaying("run"));
    EXPECT_EQ(app->faults, 0);
}

TEST_F(ClipPlayerTest, PlayStopsItsOwnLayerOrEverything) {
    Slide("run", 1, 1, WrapMode::Loop);
    Slide("wave", 1, 1, WrapMode::Loop)->name = "wave";
    Slide("jump", 1, 1);
    // Set before anything plays, because Play stops by layer: jump then ends run, which shares
    // layer 0, and leaves wave on layer 1 alone.
    player->State("wave")->layer = 1;
    player->Play("run");
    player->Play("wave");
    player->Play("jump");
    EXPECT_FALSE(player->IsPlaying("run"));
    EXPECT_TRUE(player->IsPlaying("wave"));

    player->Play("run", PlayMode::StopAll);
    EXPECT_FALSE(player->IsPlaying("wave"));
    EXPECT_FALSE(player->IsPlaying("jump"));

    // Playing what plays already leaves it where it is.
    Step(11);
    player->Play("run");
    EXPECT_NEAR(player->State("run")->Time(), 11 * kFrame, 1e-5);
}

TEST_F(ClipPlayerTest, QueuedRequestsWaitForTheirLayerInOrderAndADirectPlayDropsThem) {
    Slide("land", 0.25f, 1);
    Slide("run", 1, 1, WrapMode::Loop);
    Slide("hit", 0.25f, 1);
    Slide("wave", 0.5f, 1);
    player->State("wave")->layer = 1;

    player->Play("land");
    player->PlayQueued("hit");
    player->PlayQueued("run");
    player->PlayQueued("wave");  // Another layer with nothing on it: at once.
    EXPECT_TRUE(player->IsPlaying("wave"));
    EXPECT_TRUE(player->IsQueued("hit"));

    Step(16);  // The landing has played its 0.25 s out, in the frame it ended.
    EXPECT_FALSE(player->IsPlaying("land"));
    EXPECT_TRUE(player->IsPlaying("hit"));
    EXPECT_TRUE(player->IsQueued("run"));
    // The hit lasts 15 frames, so these steps use it up and the next request in line takes over
    // the layer.
    Step(15);
    EXPECT_TRUE(player->IsPlaying("run"));
    EXPECT_FALSE(player->IsQueued("run"));

    // A direct play forgets its own layer's queue, and only that.
    player->Play("land");
    player->PlayQueued("hit");
    // The wave's 0.5 s have run out during the 31 frames above. It is started again so that layer
    // 1 is busy and the request queued behind it has to wait.
    player->State("wave")->SetTime(0);
    player->Play("wave");
    player->PlayQueued("wave");
    // Run is on layer 0, so land stops and the queued hit is forgotten, while the wave queued on
    // layer 1 stays.
    player->Play("run");
    EXPECT_FALSE(player->IsQueued("hit"));
    EXPECT_TRUE(player->IsQueued("wave"));
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsOverItsLengthAndStopsWhatFadedOut) {
    Slide("run", 1, 0, WrapMode::Loop);
    ClipHandle jump = MakeClip("jump", WrapMode::Loop);
    // Jump holds the arm at 4 and run holds it at 0, so the arm's x is four times jump's weight:
    // 15 of the fade's 30 frames give 0.5 and x = 2.
    jump->Position("arm", 0, {4, 0, 0}).Position("arm", 1, {4, 0, 0});
    player->AddClip(jump);
    player->Play("run");
    InNextFrame([this] { player->CrossFade("jump", 0.5f); });
    EXPECT_TRUE(player->IsPlaying("jump"));
    EXPECT_FLOAT_EQ(player->State("jump")->Weight(), 0);  // The fade moves from the next frame on.
    Step(15);
    EXPECT_NEAR(player->State("jump")->Weight(), 0.5f, 1e-4);
    EXPECT_NEAR(arm.LocalPosition().x, 2, 1e-3);
    Step(15);
    EXPECT_FALSE(player->IsPlaying("run"));
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 4);
}

TEST_F(ClipPlayerTest, AQueuedCrossFadeEndsAsTheClipBeforeItEnds) {
    Slide("roll", 0.5f, 1);
    Slide("run", 1, 1, WrapMode::Loop);
    player->Play("roll");
    player->CrossFadeQueued("run", 0.1f);
    // The fade has to begin 0.1 s before roll's end, at 0.4 s or frame 24. After 23 frames (0.383
    // s) run is still waiting, after 25 both play, and after 31 roll is over and run has full
    // weight.
    Step(23);
    EXPECT_FALSE(player->IsPlaying("run"));
    Step(2);  // Less than 0.1 s before the end.
    EXPECT_TRUE(player->IsPlaying("run"));
    EXPECT_TRUE(player->IsPlaying("roll"));
    Step(6);
    EXPECT_FALSE(player->IsPlaying("roll"));
    EXPECT_FLOAT_EQ(player->State("run")->Weight(), 1);
}

TEST_F(ClipPlayerTest, EventsFireOncePerPassWhenLoopingBouncingAndJumping) {
    struct Case {
        WrapMode wrap;
        float speed;
        int frames;
        std::vector<std::string> expected;
    };
    // At speed 40 a frame covers 0.67 s of the clip, so three frames reach 0.67, 1.33 and 2.0: the
    // first fires s and m, the second e and s, the third m, e and s. At speed 1, 140 frames reach
    // 2.33 s, short of the third middle at 2.5.
    const std::vector<Case> cases = {
        // Start, middle, end of each of two and a half passes; the start fires in the request frame.
        {WrapMode::Loop, 1, 140, {"s", "m", "e", "s", "m", "e", "s"}},
        // A frame that jumps over whole passes still fires each of them.
        {WrapMode::Loop, 40, 3, {"s", "m", "e", "s", "m", "e", "s"}},
        // Back and forth: the turning point fires once.
        {WrapMode::PingPong, 1, 140, {"s", "m", "e", "m", "s"}},
        {WrapMode::Once, 1, 150, {"s", "m", "e"}},
        {WrapMode::Hold, 1, 150, {"s", "m", "e"}},
    };
    for (const Case& c : cases) {
        ClipHandle clip = MakeClip("c", c.wrap);
        clip->SetLength(1);
        clip->AddEvent({.time = 0, .function = "s"});
        clip->AddEvent({.time = 1, .function = "e"});
        // Added last but expected between the other two: events fire by their time, not by the
        // order they were added in.
        clip->AddEvent({.time = 0.5f, .function = "m"});
        player->AddClip(clip);
        player->State("c")->speed = c.speed;
        std::vector<std::string> seen;
        player->OnClipEvent.Subscribe(
            &listener, [&](const ClipEvent& event, ClipState&) { seen.push_back(event.function); });
        player->Play("c");
        Step(c.frames);
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.wrap) << " at speed " << c.speed;
        // The subscriber holds a reference to this round's list, which dies with the round, so it
        // has to go first. Removing the clip also drops its state, and with it the changed speed.
        player->OnClipEvent.Clear();
        player->RemoveClip("c");
    }
}

TEST_F(ClipPlayerTest, AnEventMayRemoveStopOrRestartItsClip) {
    ClipHandle clip = Slide("wave", 1, 1, WrapMode::Loop);
    clip->AddEvent({.time = 0.5f, .function = "first"});
    // Shares its time with the event above. Events at the same time fire in the order they were
    // added, so whatever the first one causes decides whether this one is heard.
    clip->AddEvent({.time = 0.5f, .function = "second"});
    Slide("run", 1, 1, WrapMode::Loop);
    Record();

    // Removing the clip from inside its own event: the rest of its events stay silent.
    player->OnClipEvent.Subscribe(&listener,
                                  [this](const ClipEvent&, ClipState&) { player->RemoveClip("wave"); });
    player->Play("wave");
    Wait(1);
    EXPECT_THAT(fired, ElementsAre("wave:first"));
    EXPECT_FALSE(player->State("wave"));
    EXPECT_EQ(player->ClipCount(), 1);

    // Stopping it, or starting another clip of its layer.
    for (const auto& react : std::vector<std::function<void()>>{[this] { player->Stop("wave"); },
                                                                [this] { player->Play("run"); }}) {
        fired.clear();
        // Drops the reaction of the round before. Recording is subscribed again ahead of the new
        // reaction, so the event is written down before its clip stops.
        player->OnClipEvent.Clear();
        Record();
        player->OnClipEvent.Subscribe(&listener, [&](const ClipEvent&, ClipState&) { react(); });
        player->AddClip(clip);
        player->Play("wave");
        // Time for two passes of the loop, so a clip that was not really stopped would fire again.
        Wait(2);
        EXPECT_THAT(fired, ElementsAre("wave:first"));
        EXPECT_FALSE(player->IsPlaying("wave"));
    }
    EXPECT_EQ(app->faults, 0);
}

TEST_F(ClipPlayerTest, AnEventMayAddClipsOrDestroyThePlayer) {
    ClipHandle clip = Slide("wave", 1, 1, WrapMode::Loop);
    clip->AddEvent({.time = 0.5f, .function = "grow"});
    clip->AddEvent({.time = 0.6f, .function = "end"});
    Record();
    player->OnClipEvent.Subscribe(&listener, [this](const ClipEvent& event, ClipState&) {
        if (event.function == "grow") {
            // Twenty new states arrive while the player is in the middle of firing this clip's
            // events, so growth of its state list must not upset the pass in progress.
            for (int i = 0; i < 20; ++i) Slide("extra" + std::to_string(i), 1, 1);
            // Moved to another layer so that playing it doesn't stop wave, whose second event at
            // 0.6 s is still to come.
            player->State("extra3")->layer = 1;
            player->Play("extra3");
        } else {
            // Destroys the player from inside its own event. The Ref then reads as empty, and the
            // player must not touch itself after the callback returns.
            root.DestroyNow();
        }
    });
    player->Play("wave");
    Wait(1);
    EXPECT_THAT(fired, ElementsAre("wave:grow", "wave:end"));
    EXPECT_FALSE(player);
    EXPECT_EQ(app->faults, 0);
}

TEST_F(ClipPlayerTest, EventsReachTheNodesComponentsAndACloneAnimatesItsOwnNodes) {
    // What a clip event asks for, done to the state that raised it.
    struct SpeedUp : Component, ClipEventReceiver {
        CLONEABLE(SpeedUp, Component)
        void OnClipEvent(const ClipEvent& event, ClipState& state) override {
            if (event.function == "SetSpeed") state.speed = event.floatParameter;
        }
    };
    root.Add<SpeedUp>();
    ClipHandle run = Slide("run", 1, 1, WrapMode::Loop);
    run->AddEvent({.time = 0.5f, .function = "SetSpeed", .floatParameter = 2});
    player->Play("run");
    Wait(0.5f);
    EXPECT_EQ(player->State("run")->speed, 2);

    Node& copy = root.Clone();
    const Ref<ClipPlayer> copied = copy.Get<ClipPlayer>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->IsPlaying("run"));
    // The two players get different times to show that each moves its own arm. One frame at the
    // copied speed of 2 adds 2/60, giving about 0.283 and 0.783.
    copied->State("run")->SetTime(0.25f);
    player->State("run")->SetTime(0.75f);
    Step();
    EXPECT_NEAR(copy.Find("arm")->LocalPosition().x, 0.25f + 2 * kFrame, 1e-3);
    EXPECT_NEAR(arm.LocalPosition().x, 0.75f + 2 * kFrame, 1e-3);
}

TEST_F(ClipPlayerTest, ClipsComeAndGoWhilePlaying) {
    ClipHandle run = Slide("run", 1, 1, WrapMode::Loop);
    player->Play("run");
    Step(10);
    // Keys added while it plays are followed from the next frame, on new nodes too.
    run->Position("arm/hand", 0, {5, 0, 0});
    // A position track has one curve for each axis, so index 1 is y. The curve is changed in
    // place, behind the player's back.
    Curve& height = run->GetTrack("arm", Channel::Position).curves[1];
    height.AddKey(0, 3);
    height.AddKey(1, 3);
    Step();
    EXPECT_EQ(hand.LocalPosition().x, 5);
    EXPECT_EQ(arm.LocalPosition().y, 3);
    player->RemoveClip(run);
    EXPECT_FALSE(player->IsPlaying());
    Step(2);
    player->AddClip(run);
    // Adding a removed clip again gives it a stopped state; it doesn't take up where it was.
    EXPECT_FALSE(player->IsPlaying("run"));
    player->Play("run");
    // A queued request for a clip removed before its turn is dropped.
    Slide("hit", 0.2f, 1);
    player->Play("hit");
    player->PlayQueued("run", PlayMode::StopSameLayer);
    // Run is waiting behind hit here. The wait below outlasts hit's 0.2 s, so its turn comes with
    // no clip to play.
    player->RemoveClip("run");
    Wait(0.5f);
    EXPECT_FALSE(player->IsQueued("run"));
    // A name held already gets the new clip in its state.
    ClipHandle other = MakeClip("hit");
    player->AddClip(other);
    EXPECT_EQ(player->GetClip("hit"), other);
    // Run is gone and the new clip took over hit's state, so the name is counted once.
    EXPECT_EQ(player->ClipCount(), 1);
    EXPECT_EQ(app->faults, 0);
}

TEST_F(ClipPlayerTest, PingPongBouncesAndHoldKeepsTheLastPose) {
    Slide("bounce", 1, 1, WrapMode::PingPong);
    player->Play("bounce");
    Step(90);  // 1.5 s: half-way back.
    EXPECT_NEAR(arm.LocalPosition().x, 0.5f, 1e-3);
    // Normalized time goes on counting passes and is not folded back: 1.5 means half-way through
    // the second, returning pass, where x is 2 - 1.5 = 0.5.
    EXPECT_NEAR(player->State("bounce")->NormalizedTime(), 1.5f, 1e-3);

    Slide("hold", 1, 2, WrapMode::Hold);
    player->Play("hold");
    Wait(3);
    EXPECT_TRUE(player->IsPlaying("hold"));
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 2);
    // A held clip's time runs on past its end, to about 3 here, while its pose stays at the last
    // key. That is how it remains playing and still counts as played through.
    EXPECT_GT(player->State("hold")->NormalizedTime(), 2.9f);
    // Something queued behind a held clip goes once the clip has played through.
    player->PlayQueued("bounce");
    EXPECT_TRUE(player->IsPlaying("bounce"));
}

TEST_F(ClipPlayerTest, LayersBlendByWeightAndAMixingRootLimitsAState) {
    ClipHandle base = MakeClip("base", WrapMode::Loop);
    base->Position("arm", 0, {0, 0, 0}).Position("arm/hand", 0, {0, 0, 0}).SetLength(1);
    ClipHandle over = MakeClip("over", WrapMode::Loop);
    over->Position("arm", 0, {4, 0, 0}).Position("arm/hand", 0, {8, 0, 0}).SetLength(1);
    player->AddClip(base);
    player->AddClip(over);
    player->State("over")->layer = 2;
    player->Play("base");
    player->Play("over");
    player->State("over")->SetWeight(0.25f);
    Step();
    // The higher layer takes its weight and leaves the rest to the one below: 0.25 * 4 + 0.75 * 0
    // = 1 for the arm, and 0.25 * 8 = 2 for the hand.
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 2);

    // Limits the state to the hand. Even at full weight it no longer moves the arm, which falls
    // back to base's 0.
    player->State("over")->AddMixingTransform(hand);
    player->State("over")->SetWeight(1);
    Step();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(hand.LocalPosition().x, 8);

    // Two states of one layer at weights over one share it in proportion.
    player->State("over")->RemoveMixingTransform(hand);
    player->State("over")->layer = 0;
    // Base now weighs 3 against over's 1 in the same layer, so over gets a quarter: 4 * 1/4 = 1.
    player->Blend("base", 3, 0);
    Step();
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 1);
}

TEST_F(ClipPlayerTest, RotationsScalesFlagsAndValuesAreAnimated) {
    struct Tint : Component, AnimatedFloatTarget {
        void SetAnimatedFloat(std::string_view property, float value) override {
            if (property == "glow") glow = value;
        }
        float glow = 0;
    };
    Tint& tint = hand.Add<Tint>();
    ClipHandle clip = MakeClip("pose");
    clip->Rotation("arm", 0, {0, 0, 0}).Rotation("arm", 1, {0, 90, 0});
    clip->Orientation("arm/hand", 0, kNoRotation).Orientation("arm/hand", 1, -AngleAxis(90, kRight));
    // An empty path means the player's own node.
    clip->Scale("", 0, Vec3(1)).Scale("", 1, Vec3(3));
    clip->Float("arm/hand", "glow", 0, 0).Float("arm/hand", "glow", 1, 1);
    clip->Active("arm/hand", 0, true).Active("arm/hand", 0.75f, false);
    player->AddClip(clip);
    player->Play("pose");
    Step(30);
    EXPECT_NEAR(arm.LocalEulerAngles().y, 45, 0.1);
    // The negated key is the same turn, taken the short way.
    EXPECT_NEAR(glm::angle(hand.LocalRotation()) * kRadToDeg, 45, 0.1);
    EXPECT_NEAR(root.LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(tint.glow, 0.5f, 1e-3);
    EXPECT_TRUE(hand.ActiveSelf());
    // 46 frames are about 0.767 s, just past the key at 0.75. Flags switch at their key and are
    // not blended, so the hand was still active at 0.5 s.
    Step(16);
    EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(ClipPlayerTest, ClipsStandStillAtTimeScaleZeroAndWithoutTheirNode) {
    Slide("run", 1, 1, WrapMode::Loop);
    player->Play("run");
    Step(11);
    Time::SetScale(0);
    Step(30);
    EXPECT_NEAR(player->State("run")->Time(), 11 * kFrame, 1e-5);
    Time::SetScale(1);
    root.SetActive(false);
    Step(30);
    EXPECT_NEAR(player->State("run")->Time(), 11 * kFrame, 1e-5);
    // Showing the node again resumes the clip where it stood, one frame on from 11, and doesn't
    // restart it.
    root.SetActive(true);
    Step();
    EXPECT_NEAR(player->State("run")->Time(), 12 * kFrame, 1e-5);
}

}  // namespace
}  // namespace engine
