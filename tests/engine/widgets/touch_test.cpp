/*
 * Checks which node a finger reaches and what that node is then told. HitTest picks a TouchArea
 * for a point in screen pixels; presses, drags and clicks then go to its node, where buttons and
 * other listeners react. The tests place widgets in interface units, convert points with
 * LocalToScreen and call Step after building, before the first touch. The later ones cover the
 * list of tappable buttons and the wiring of cloned nodes.
 */
#include "engine/host/input.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Touches = KitTest;

// Records what reaches one node.
class Recorder : public Component, public TouchListener {
public:
    // Borrowed from the test, which must set it before the first event, since Note uses it without
    // a check.
    std::vector<std::string>* seen = nullptr;

    void OnPress(bool pressed) override { Note(pressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDragStart() override { Note("drag start"); }
    void OnDrag(Vec2) override { Note("drag"); }
    void OnDragEnd() override { Note("drag end"); }

private:
    // Puts the node's name before the event and drops a line equal to the one just before it. Ten
    // drags in a row leave one entry, while a press that follows a release is still recorded.
    void Note(const std::string& what) {
        const std::string line = node().name + " " + what;
        if (seen->empty() || seen->back() != line) seen->push_back(line);  // Drags come in runs.
    }
};

TEST_F(Touches, TheHighestPanelWinsThenTheHighestWidgetThenTheLaterSibling) {
    Node& low = AddPanel(root->node(), "low", 1);
    Node& high = AddPanel(root->node(), "high", 2);
    // Drawn on top, though it comes first and has the lower widget depth.
    AddButton(high, "top", {200, 200}, {}, 0);
    // Shares its place with the button above. Its depth of 50 does not help, because panel depth
    // is compared before widget depth.
    AddButton(low, "under", {200, 200}, {}, 50);
    // These three span x from 50 to 250, so the point at 200 lies clear of the two buttons in the
    // middle. Two of them tie at depth 3, which leaves sibling order to decide.
    AddButton(low, "beside", {200, 200}, {150, 0, 0}, 3);
    AddButton(low, "beside over", {200, 200}, {150, 0, 0}, 3);
    AddButton(low, "beside under", {200, 200}, {150, 0, 0}, 2);
    Step();

    // Takes a point in interface units and turns an empty hit into a name, so a miss can be
    // compared like any other result.
    const auto hitName = [&](Vec2 local) {
        const Ref<TouchArea> hit = TouchDispatch::Instance().HitTest(root->LocalToScreen(local));
        return hit ? hit->node().name : "nothing";
    };
    EXPECT_EQ(hitName({0, 0}), "top");
    EXPECT_EQ(hitName({200, 0}), "beside over");
    EXPECT_EQ(hitName({-300, 300}), "nothing");

    high.SetActive(false);
    EXPECT_EQ(hitName({0, 0}), "under");
}

TEST_F(Touches, AClippedPanelCannotBeTouchedOutsideItsWindow) {
    Node& list = AddPanel(root->node(), "list", 1);
    Panel& panel = *list.Get<Panel>();
    panel.clipping = true;
    // The window runs from -100 to 100 in y. The first button, from 20 to 80, is inside it; the
    // second, from 170 to 230, is wholly outside.
    panel.baseClipRegion = {0, 0, 400, 200};
    AddButton(list, "inside", {300, 60}, {0, 50, 0});
    AddButton(list, "beyond", {300, 60}, {0, 200, 0});
    Node& behind = AddPanel(root->node(), "behind", 0);
    AddButton(behind, "backdrop", {700, 700});
    Step();

    EXPECT_EQ(TouchDispatch::Instance().HitTest(root->LocalToScreen({0, 50}))->node().name, "inside");
    // The row scrolled out of the window is not there for the finger; what lies behind it is.
    EXPECT_EQ(TouchDispatch::Instance().HitTest(root->LocalToScreen({0, 200}))->node().name, "backdrop");
}

TEST_F(Touches, PressAndReleaseOnTheSameNodeClicksButADragOrALeavingFingerDoesNot) {
    std::vector<std::string> seen;
    Button& button = AddButton(root->node(), "ok", {200, 100});
    // Sits on the button's own node, so it hears the same events that drive the button.
    button.node().Add<Recorder>().seen = &seen;
    int clicks = 0;
    Tracked owner;
    button.onClick.Subscribe(&owner, [&] { ++clicks; });
    Step();
    const Vec2 middle = root->LocalToScreen({0, 0});

    Tap(middle);
    EXPECT_EQ(clicks, 1);
    // The click comes after the release, so a listener sees the button let go before its action
    // runs.
    EXPECT_THAT(seen, ElementsAre("ok press", "ok release", "ok click"));

    seen.clear();
    Press(middle);
    MoveTo(middle + Vec2(60, 0));
    MoveTo(middle + Vec2(70, 0));
    Release();
    // The drag ends before the release is reported, and no click follows even though the finger is
    // still over the button.
    EXPECT_THAT(seen, ElementsAre("ok press", "ok drag start", "ok drag", "ok drag end", "ok release"));

    // Off the button before letting go: no click, though the move was too small to be a drag.
    Press(middle);
    MoveTo(root->LocalToScreen({95, 0}));
    finger = root->LocalToScreen({105, 0});
    Input::Instance().Move(finger);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, KeyboardGesturesAndDisabledButtonsAreNotTaps) {
    // As large as the whole 720 by 1280 interface, so a tap at any point of it would be counted.
    Button& button = AddButton(root->node(), "ok", {720, 1280});
    int clicks = 0;
    Tracked owner;
    button.onClick.Subscribe(&owner, [&] { ++clicks; });
    Step();
    Input::Instance().Perform(Gesture::DoubleTap);
    // Leaves half a second for a click that might arrive late before the count is read.
    Wait(0.5f);
    EXPECT_EQ(clicks, 0);

    button.SetIsEnabled(false);
    Tap(root->LocalToScreen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.state(), Button::State::Disabled);
}

TEST_F(Touches, APressedButtonSinksItsFaceAndComesBackUp) {
    Button& button = AddButton(root->node(), "go", {300, 120});
    Node& face = button.node().AddChild("face", {0, 10, 0});
    button.face = face;
    button.pressedOffset = {0, -8, 0};
    Step();
    Press(root->LocalToScreen({0, 0}));
    EXPECT_EQ(button.state(), Button::State::Pressed);
    // The offset is added to the place the face already had, 10 - 8 = 2, and the release brings
    // back 10 rather than zero.
    EXPECT_EQ(face.LocalPosition().y, 2);
    Release();
    EXPECT_EQ(face.LocalPosition().y, 10);
}

TEST_F(Touches, TheDriverFindsOnlyButtonsAPlayerCouldTap) {
    Node& screen = AddPanel(root->node(), "screen", 1);
    AddButton(screen, "start", {300, 120}, {0, -300, 0});
    AddButton(screen, "shop", {300, 120}, {0, 0, 0});
    Button& off = AddButton(screen, "settings", {300, 120}, {0, 300, 0});
    AddButton(screen, "far", {300, 120}, {2000, 0, 0});
    Node& popup = AddPanel(root->node(), "popup", 5);
    // Covers x from -200 to 200 and y from -100 to 100, which hides the whole of shop but stays
    // clear of start, 300 units down.
    Sprite& cover = AddSprite(popup, "cover", "panel", {400, 200}, {0, 0, 0});
    cover.node().Add<TouchArea>();  // A popup swallows touches to what lies behind it.
    Step();

    off.SetIsEnabled(false);
    // Each button left out has its own reason: shop is covered, settings is disabled, and far lies
    // at 2000, beyond the view's edge at 360.
    EXPECT_THAT(TouchDispatch::Instance().TappableButtons(), ElementsAre("start"));
    const std::optional<Vec2> start = TouchDispatch::Instance().TapPoint("start");
    ASSERT_TRUE(start);
    // The point is already in screen pixels and goes to HitTest unconverted. It must reach the
    // button itself, not something in front of it.
    EXPECT_EQ(TouchDispatch::Instance().HitTest(*start)->node().name, "start");
    // Covered, disabled and unknown names all give an empty result, so a caller has to check
    // before using the point.
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("shop"));
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("settings"));
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("missing"));

    popup.SetActive(false);
    EXPECT_THAT(TouchDispatch::Instance().TappableButtons(), ElementsAre("start", "shop"));
}

// A button shrunk away by its tween stays active, but a finger finds it nowhere: neither where it
// stood nor over its neighbours.
TEST_F(Touches, AButtonScaledToNothingCoversNoPoint) {
    Node& screen = AddPanel(root->node(), "screen", 1);
    AddButton(screen, "claim", {300, 120}, {-200, 0, 0});
    Button& shrunk = AddButton(screen, "double", {300, 120}, {200, 0, 0}, 5);
    Step();
    // Shrunk after the Step, once the button has been laid out at full size. A scale of zero has
    // no inverse, so a point on the screen cannot be carried back into the button's own space.
    shrunk.node().SetLocalScale(0);

    // The button's own centre, its neighbour's centre and an empty spot.
    for (const Vec2 local : {Vec2(200, 0), Vec2(-200, 0), Vec2(0, 400)}) {
        const Ref<TouchArea> hit = TouchDispatch::Instance().HitTest(root->LocalToScreen(local));
        // A miss and a hit on another node are both accepted; what matters is that the shrunk
        // button is never the answer.
        EXPECT_TRUE(!hit || hit->node().name != "double") << local.x << ", " << local.y;
    }
    EXPECT_THAT(TouchDispatch::Instance().TappableButtons(), ElementsAre("claim"));
}

// Part of a card: counts the card's clicks.
class ClickCounter : public Component {
public:
    // Lets the component be copied along with its node, which the clone test below depends on.
    CLONEABLE(ClickCounter, Component)
    int clicks = 0;
    void Clicked() { ++clicks; }
};

TEST_F(Touches, ACloneOfACardIsWiredToItself) {
    Node& card = root->node().AddChild("card", {-200, 0, 0});
    Sprite& look = AddSprite(card, "look", "row", {150, 150});
    Button& button = look.node().Add<Button>();
    // The tween target and the subscription both point at objects inside the card. Cloning has to
    // turn them toward the copy's own sprite and counter, or pressing the copy would tint and
    // count on the original.
    button.tweenTarget = look;
    button.pressedColor = Color::Hex(0x888888);
    ClickCounter& counter = card.Add<ClickCounter>();
    // Subscribed with an object and a member function, so the receiver can be exchanged for the
    // copy's counter. A lambda that had captured the counter would go on referring to the
    // original.
    button.onClick.Subscribe(&counter, &ClickCounter::Clicked);
    Node& copy = card.Clone(root->node());
    // The cards are 150 wide and now stand at -200 and 200, so a press on one cannot touch the
    // other.
    copy.SetLocalPosition({200, 0, 0});
    Step();

    Press(root->LocalToScreen({200, 0}));
    // Found through the copy while the finger is still down, since the pressed colour is what
    // tells the two sprites apart.
    const Ref<Sprite> copyLook = copy.Find("look")->Get<Sprite>();
    EXPECT_EQ(copyLook->color, Color::Hex(0x888888));
    EXPECT_EQ(look.color, kWhite);
    Release();
    EXPECT_EQ(copy.Get<ClickCounter>()->clicks, 1);
    EXPECT_EQ(counter.clicks, 0);
}

}  // namespace
}  // namespace engine
