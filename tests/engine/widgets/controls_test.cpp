/*
 * Drives toggles, sliders, text fields and tweens through simulated touches, keys and passing
 * time, and checks the values they report. The touch tests build their widgets under the fixture's
 * root, step a frame, and then touch screen points that LocalToScreen works out from the root's
 * own units. Typed text and keys are checked after a further Step, while the results of taps are
 * checked at once. The curve and spring tests call plain functions and need no fixture.
 */
#include "engine/host/input.h"
#include "engine/scene/time.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = KitTest;

TEST_F(Controls, TogglesInAGroupAreAChoiceOfOne) {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Sprite& box =
            AddSprite(root->node(), "option" + std::to_string(i), "row", {100, 100}, {i * 150.0f, 0, 0});
        Sprite& tick = AddSprite(box.node(), "tick", "coin", {50, 50});
        Toggle& toggle = box.node().Add<Toggle>();
        // Sharing a group number is what ties the three together: choosing one clears the one
        // chosen before.
        toggle.group = 7;
        toggle.checkmark = tick;
        toggles.push_back(&toggle);
    }
    Step();
    toggles[0]->Set(true);
    Tap(root->LocalToScreen({300, 0}));
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[2]->value());
    EXPECT_FALSE(toggles[0]->checkmark->Enabled());
    Tap(root->LocalToScreen({300, 0}));  // The chosen one stays chosen.
    EXPECT_TRUE(toggles[2]->value());
}

TEST_F(Controls, ASliderFollowsTheFingerInSteps) {
    Sprite& track = AddSprite(root->node(), "volume", "row", {400, 40});
    Sprite& fill = AddSprite(track.node(), "fill", "row", {400, 40});
    fill.type = Sprite::Type::Filled;
    Slider& slider = track.node().Add<Slider>();
    slider.foreground = fill;
    // Five steps count both ends: 0, 0.25, 0.5, 0.75 and 1.
    slider.numberOfSteps = 5;
    std::vector<float> values;
    Tracked owner;
    slider.onChange.Subscribe(&owner, [&](float v) { values.push_back(v); });
    Step();
    // The track is 400 wide and centred on 0, so it starts at -200, and -90 is 110 / 400 along it.
    Press(root->LocalToScreen({-90, 0}));  // 0.275 of the way: the nearest step is 0.25.
    // This is the track's right end and gives 1. The next move is held to 1 as well and reports
    // nothing, as the value has not changed, so only two values arrive.
    MoveTo(root->LocalToScreen({200, 0}));
    MoveTo(root->LocalToScreen({400, 0}));  // Past the end.
    Release();
    EXPECT_THAT(values, ElementsAre(0.25f, 1.0f));
    EXPECT_EQ(fill.fillAmount, 1);
}

TEST_F(Controls, ATextFieldTakesTypingOnceTappedAndLetsGoOnReturn) {
    Sprite& box = AddSprite(root->node(), "name", "row", {400, 80});
    Label& label = AddLabel(box.node(), "", {380, 60}, 36);
    TextInput& field = box.node().Add<TextInput>();
    field.label = label;
    field.defaultText = "Your name";
    field.characterLimit = 7;
    std::string submitted;
    Tracked owner;
    field.onSubmit.Subscribe(&owner, [&](const std::string& text) { submitted = text; });
    Step();
    EXPECT_EQ(label.text(), "Your name");

    // The field has not been tapped yet, so this text is dropped and does not turn up later when
    // the field is chosen.
    Input::Instance().Type("ignored");
    Step();
    EXPECT_EQ(field.value(), "");

    Tap(root->LocalToScreen({0, 0}));
    EXPECT_TRUE(Input::Instance().wantsText);
    // The limit counts characters, not bytes: two Chinese characters, the four of "[ff]" and "a"
    // make 7, and "bcdef" is cut off. The brackets count as plain text.
    Input::Instance().Type("小明[ff]abcdef");
    Step();
    EXPECT_EQ(field.value(), "小明[ff]a");
    Input::Instance().PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(field.value(), "小明[ff]");
    Input::Instance().PressKey(Key::Return);
    Step();
    EXPECT_EQ(submitted, "小明[ff]");
    EXPECT_FALSE(field.selected());
    EXPECT_FALSE(Input::Instance().wantsText);
    EXPECT_EQ(label.text(), "小明[ff]");
}

TEST_F(Controls, TweensRunOnUnscaledTimeAndEndExactly) {
    Sprite& badge = AddSprite(root->node(), "badge", "coin", {64, 64});
    // With the game's clock stopped, the tweens below can only move if they run on unscaled time,
    // which is their default.
    Time::SetScale(0);
    TweenPosition& move = TweenPosition::Begin(badge.node(), 0.5f, {100, 50, 0});
    move.method = TweenCurve::EaseOut;
    TweenAlpha::Begin(badge.node(), 0.25f, 0);
    int finished = 0;
    Tracked owner;
    move.onFinished.Subscribe(&owner, [&] { ++finished; });
    Wait(0.25f);
    // Eased out: more than half way at half time.
    EXPECT_GT(badge.node().LocalPosition().x, 50);
    EXPECT_LT(badge.node().LocalPosition().x, 100);
    EXPECT_EQ(badge.alpha(), 0);
    // This makes 0.75 seconds for a tween of 0.5. The extra time must not carry the badge past its
    // end or report the finish twice.
    Wait(0.5f);
    EXPECT_EQ(badge.node().LocalPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move.Enabled());
}

// A tween on the game clock holds at its start while the game is paused and runs once it goes on.
TEST_F(Controls, AGameClockTweenWaitsOutAPause) {
    Sprite& badge = AddSprite(root->node(), "badge", "coin", {64, 64});
    // Begin is given only the end value, so the fade starts from the alpha set here.
    badge.SetAlpha(0);
    TweenAlpha& fade = TweenAlpha::Begin(badge.node(), 0.25f, 1);
    fade.ignoreTimeScale = false;
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(badge.alpha(), 0);
    EXPECT_TRUE(fade.Enabled());
    Time::SetScale(1);
    // Longer than the 0.25 seconds of the fade, all of which is still to run because the paused
    // second did not count.
    Wait(0.3f);
    EXPECT_EQ(badge.alpha(), 1);
    EXPECT_FALSE(fade.Enabled());
}

TEST_F(Controls, APingPongTweenTurnsAtEachEnd) {
    Sprite& glow = AddSprite(root->node(), "glow", "coin", {64, 64});
    TweenScale& pulse = glow.node().Add<TweenScale>();
    pulse.from = Vec3(1);
    pulse.to = Vec3(2);
    pulse.duration = 0.5f;
    pulse.style = Tweener::Style::PingPong;
    // One pass takes 0.5 seconds, so at 0.75 the scale has reached 2 and is half way back, at 1.5.
    Wait(0.75f);
    EXPECT_NEAR(glow.node().LocalScale().x, 1.5f, 0.05f);
    EXPECT_FALSE(pulse.forward());
    // At 1.25 seconds it has turned a second time, at 1.0, and is growing again.
    Wait(0.5f);
    EXPECT_TRUE(pulse.forward());
}

TEST(TweenCurves, StartAtZeroEndAtOneAndEaseAsNamed) {
    for (const TweenCurve curve : {TweenCurve::Linear, TweenCurve::EaseIn, TweenCurve::EaseOut,
                                   TweenCurve::EaseInOut, TweenCurve::BounceIn, TweenCurve::BounceOut}) {
        EXPECT_NEAR(ApplyCurve(curve, 0), 0, 1e-5f);
        EXPECT_NEAR(ApplyCurve(curve, 1), 1, 1e-5f);
    }
    EXPECT_LT(ApplyCurve(TweenCurve::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(ApplyCurve(TweenCurve::EaseOut, 0.5f), 0.5f);
    // Overshoot goes beyond its end value on the way, so unlike the others it may give more than
    // 1.
    EXPECT_GT(ApplyCurve(TweenCurve::Overshoot, 0.7f), 1.05f);
}

TEST(Springs, MoveTheSameWhateverTheFrameRate) {
    Vec3 sixty(0), thirty(0);
    // Both loops cover one second, in 60 steps or in 30, so only the step length differs between
    // the two results.
    for (int i = 0; i < 60; ++i) sixty = SpringLerp(sixty, Vec3(100), 8, 1 / 60.0f);
    for (int i = 0; i < 30; ++i) thirty = SpringLerp(thirty, Vec3(100), 8, 1 / 30.0f);
    EXPECT_NEAR(sixty.x, thirty.x, 0.5f);
    EXPECT_GT(sixty.x, 95);
    EXPECT_LT(sixty.x, 100);
    Vec3 velocity(10, 0, 0);
    // SpringDampen slows the velocity it is given in place and returns the distance covered
    // meanwhile, so both are checked.
    const Vec3 covered = SpringDampen(velocity, 9, 0.5f);
    EXPECT_GT(covered.x, 0);
    EXPECT_LT(velocity.x, 0.2f);
}

}  // namespace
}  // namespace engine
