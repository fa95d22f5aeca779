/*
 * Drives fingers and keys through the input device and checks what buttons, lists, sticks,
 * listeners, animated panels and particles make of them. Device calls only take effect when a
 * frame runs, so tests alternate between the two, and a finger put down by Drag stays down until
 * it is lifted or cancelled. Clicks gather in the fixture's map under the button's name; comparing
 * the whole map also proves that no other button was clicked. A covering screen set through
 * Application stands between the fingers and the game.
 */
#include "engine/platform/application.h"
#include "engine/ui/key_binding.h"
#include "tests/engine/interface_fixture.h"

namespace Engine {
namespace {

using TouchTest = InterfaceTest;
using Input::Device::FingerDown;
using Input::Device::FingerUp;

constexpr Vec2 Middle{960, 540};

// Down and up arrive before a single frame has run. They are spread over two frames, so that game
// code polling once a frame misses neither, and the third frame finds nothing left.
TEST_F(TouchTest, TheShortestPressIsSeenDownAndThenUp) {
    FingerDown(3, Middle);
    FingerUp(3, Middle);
    Input::Device::SetKey(Key::Space, true);
    Input::Device::SetKey(Key::Space, false);
    RunFrames();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WentDown(Key::Space) && Input::IsHeld(Key::Space));
    RunFrames();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WentUp(Key::Space));
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::WentUp(Key::Space));
}

TEST_F(TouchTest, TheFrontmostThingThatTakesTouchesGetsTheFinger) {
    auto& front = AddWidget<Canvas>(root, "Front", {}, 5);
    auto& shade = AddWidget<Image>(front.object(), "Shade", {});
    auto& group = shade.object().Add<Group>();
    Button& button = AddButton(root, "Buy", Place::Center({200, 100}));
    // The icon lies over the button as its child, yet a tap on it must still count for the button.
    AddWidget<Image>(button.object(), "Icon", {});
    Tap(Middle);
    EXPECT_EQ(clicks["Buy"], 0);
    EXPECT_FALSE(Inspection::TouchPoint(button.object()));

    // Any one of the three flags is enough to let the finger through, so each is put back before
    // the next is tried. That gives three clicks, and moving the canvas behind gives the fourth.
    for (bool* takesTouches : {&front.takesTouches, &shade.takesTouches, &group.takesTouches}) {
        *takesTouches = false;
        Tap(Middle);
        *takesTouches = true;
    }
    front.SetSortingOrder(-1);
    Tap(Middle);
    EXPECT_EQ(clicks["Buy"], 4);

    button.SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks["Buy"], 4);
}

TEST_F(TouchTest, AKeyPressesOnlyTheFrontmostOfTheButtonsBoundToItThatAFingerReaches) {
    // The key is released again each time, since only a fresh press may click; two frames let both
    // the press and the release run their course.
    const auto press = [this] {
        Input::Device::SetKey(Key::Escape, true);
        RunFrames(2);
        Input::Device::SetKey(Key::Escape, false);
        RunFrames(2);
    };
    // A corner button, a window over it that leaves it uncovered, and a smaller window over that one.
    BindKey(AddButton(root, "Corner", Place::TopRight({20, 20}, {130, 130})).object(), Key::Escape);
    auto& lower = AddWidget<Canvas>(root, "Lower", {}, 5);
    BindKey(AddButton(lower.object(), "LowerClose", Place::Center({-300, 0}, {110, 110})).object(), Key::Escape);
    auto& upper = AddWidget<Canvas>(root, "Upper", {}, 6);
    BindKey(AddButton(upper.object(), "UpperClose", Place::Center({300, 0}, {110, 110})).object(), Key::Escape);
    press();
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"UpperClose", 1}}));
    upper.object().SetActive(false);
    press();
    lower.object().SetActive(false);
    press();
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Corner", 1}, {"LowerClose", 1}, {"UpperClose", 1}}));

    // A covered button is not pressed, and the key does not pass to one behind the cover.
    auto& shade = AddWidget<Canvas>(root, "Shade", {}, 7);
    // With both windows inactive, the corner button is the frontmost one bound to the key, but the
    // image now lies over it and its count stays at 1.
    AddWidget<Image>(shade.object(), "Dim", {});
    press();
    EXPECT_EQ(clicks["Corner"], 1);
}

TEST_F(TouchTest, AButtonClicksAtItsVeryEdgeButNotWhenTheFingerLeaves) {
    const Button& button = AddButton(root, "Buy", Place::Center({200, 100}));
    // The right edge is at 1060 and the finger at 1059. While held, the button shrinks, and below
    // a scale of 0.99 its drawn edge would pass the finger, so the hit test must not follow the
    // scale.
    Drag(Middle + Vec2{99, 0}, {}, 10);
    EXPECT_LT(button.CurrentScale(), 1);
    FingerUp(0, Middle + Vec2{99, 0});
    RunFrames();
    EXPECT_EQ(clicks["Buy"], 1);

    // Four steps of 50 end 200 from the middle, well outside the half width of 100, and lifting
    // there is no click.
    Drag(Middle, {50, 0}, 4);
    FingerUp(0, Middle + Vec2{200, 0});
    RunFrames();
    EXPECT_EQ(clicks["Buy"], 1);
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(TouchTest, AButtonMayVanishUnderTheFinger) {
    Button& hidden = AddButton(root, "Hidden", Place::Center({200, 100}));
    int ups = 0;
    hidden.onUp.Add(&owner, [&] { ++ups; });
    hidden.onDown.Add(&owner, [&] { hidden.object().SetActive(false); });
    Button& doomed = AddButton(root, "Doomed", Place::Center({200, 100}));
    doomed.onDown.Add(&owner, [&] { doomed.object().DestroyNow(); });
    // The later button is in front and takes the first tap, destroying itself in its own handler.
    // The second tap reaches the other, which goes inactive while held but still hears its up
    // once. Neither may click.
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TouchTest, AFingerThatTheSystemTakesBackClicksNothing) {
    AddButton(root, "Buy", Place::Center({200, 100}));
    FingerDown(0, Middle);
    RunFrames();
    ASSERT_TRUE(Pointers::PressedBy(0));
    EXPECT_EQ(Pointers::PressedBy(0)->name(), "Buy");
    // A cancelled touch ends without the up that would make a click, and it must leave neither a
    // pressed object nor a touch behind.
    Input::Device::FingerCancel(0);
    RunFrames(2);
    EXPECT_FALSE(Pointers::PressedBy(0));
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TouchTest, ADragThatBeginsOnAButtonScrollsAndCoasts) {
    auto& view = AddWidget<ScrollView>(root, "View", Place::Center({400, 400}));
    view.content().Add<ColumnLayout>();
    for (int i = 0; i < 20; ++i) AddButton(view.content(), std::to_string(i), Place::Sized({400, 100}));
    // The view spans y from 340 to 740. The first tap, at 690, hits row 0; the second, at 290, is
    // below the view, where clipped rows must not take touches.
    Tap(Middle + Vec2{0, 150});
    Tap(Middle - Vec2{0, 250});  // a row lies there, clipped
    Drag(Middle, {0, 20}, 5);
    EXPECT_NEAR(view.offset(), 100, 0.01f);
    EXPECT_FALSE(Pointers::PressedBy(0));  // the list took the finger from the button
    FingerUp(0, Middle + Vec2{0, 100});
    RunSeconds(2);
    // The finger moved the list by 5 * 20 = 100; the rest of the way is made after the lift, from
    // the speed it had.
    EXPECT_GT(view.offset(), 300);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"0", 1}}));

    view.SetOffset(0);
    // Pulling down at the top drags the list past its end, which shows as a negative offset. Once
    // let go, it must settle on exactly 0.
    Drag(Middle, {0, -30}, 5);
    EXPECT_LT(view.offset(), 0);
    FingerUp(0, Middle - Vec2{0, 150});
    RunSeconds(1);
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(TouchTest, StickSliderAndButtonTakeAFingerEach) {
    auto& stick = AddWidget<Joystick>(root, "Stick", Place::BottomLeft({0, 0}, {600, 600}), "Move");
    auto& slider = AddWidget<Slider>(root, "Slider", Place::TopLeft({0, 0}, {400, 100}));
    const Button& jump = AddButton(root, "Jump", Place::Center({200, 100}));
    // Each Drag leaves its finger down, so three different numbers are needed to hold all three
    // controls at once.
    Drag({200, 200}, {0, 100}, 3, 1);
    Drag({100, 1030}, {100, 0}, 2, 2);
    Drag(Middle, {}, 0, 3);
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(0, 1));
    // The second finger stops at x = 300 on a slider 400 wide.
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    EXPECT_TRUE(jump.IsHeld());

    // After a reset the stick has let go of its finger, so further moves of that same finger must
    // not bring the axes back.
    stick.Reset();
    Input::Device::FingerMove(1, {500, 500});
    RunFrames();
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(0));

    Input::Device::SetKey(Key::A, true);
    RunFrames();
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(-1, 0));
    // The key stays held throughout. Axes are worked out when asked, so an image over the stick
    // silences it without a frame, and hiding that image brings it back. An inactive stick ignores
    // the keys too.
    Object& window = AddWidget<Image>(root, "Window", {}).object();
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(0));
    window.SetActive(false);
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(-1, 0));
    stick.object().SetActive(false);
    EXPECT_EQ(Joystick::Axes("Move"), Vec2(0));
}

TEST_F(TouchTest, ACoveringScreenCancelsTheGamesFingersAndTakesTheRest) {
    const Button& jump = AddButton(root, "Jump", Place::Center({200, 100}));
    Object& video = NewObject("Video").Add<Canvas>().object();
    AddButton(video, "Close", Place::BottomLeft({0, 0}, {100, 100}));
    Drag(Middle, {}, 0, 1);
    Application::Cover(video);
    RunFrames();
    EXPECT_FALSE(jump.IsHeld());
    // This tap lands on the covered button and must not reach it, while the next one hits the
    // button on the covering screen.
    Tap(Middle);
    Tap({50, 50});
    Application::Uncover();
    // The first finger was down all along, but its press was cancelled by the cover, so lifting it
    // over the button afterwards is no click.
    FingerUp(1, Middle);
    RunFrames();
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Close", 1}}));
}

/// Knows whether a finger is over it, as a preview that turns while it is touched does.
struct Hover final : Component, IPointerListener {
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    std::string heard;
};

TEST_F(TouchTest, AFingerEntersAndExitsWhatItIsOverAndIsReadWhereverItDrags) {
    auto& hover = AddWidget<Image>(root, "Preview", Place::Center({400, 400})).object().Add<Hover>();
    float dragged = 0;
    int updates = 0;
    Pointers::FingerUpdated().Add(&owner, [&](const Touch& touch) {
        ++updates;
        dragged += touch.delta.x;
    });

    // The right edge is at 1160: the third step reaches 1140, the fourth 1200.
    Drag(Middle, {60, 0}, 5);  // off its right edge at the fourth step
    EXPECT_EQ(hover.heard, "enter exit ");
    FingerUp(0, Middle + Vec2{300, 0});
    RunFrames();
    Drag(Middle + Vec2{300, 0}, {-60, 0}, 2);  // and back onto it
    EXPECT_EQ(hover.heard, "enter exit enter ");
    // The finger is at 1140, still over the preview, so here it is the lift that makes it exit.
    FingerUp(0, Middle + Vec2{180, 0});
    RunFrames();
    EXPECT_EQ(hover.heard, "enter exit enter exit ");
    EXPECT_EQ(dragged, 300 - 120);
    // The frame of the touch, each step and the frame of the lift count once: 1 + 5 + 1, then 1 +
    // 2 + 1. Updates keep coming while the finger is off the preview.
    EXPECT_EQ(updates, 7 + 4);

    Object& video = NewObject("Video").Add<Canvas>().object();
    Application::Cover(video);
    Drag(Middle, {60, 0}, 2);
    EXPECT_EQ(updates, 11) << "a covering screen keeps the fingers from the game";
    EXPECT_EQ(hover.heard, "enter exit enter exit ");
}

// Gives each test a panel that fades in over 0.5 seconds and out over 0.1, and notes its four
// events in `heard` in the order they fire. Handlers are added in the constructor's body, when
// both members exist.
class ElementTest : public InterfaceTest {
protected:
    ElementTest() {
        element.inAnimation = Transition::Fade(0.5f);
        element.outAnimation = Transition::Fade(0.1f);
        element.onInAnimationsStart.Add(&owner, [this] { heard += "in "; });
        element.onInAnimationsFinish.Add(&owner, [this] { heard += "shown "; });
        element.onOutAnimationsStart.Add(&owner, [this] { heard += "out "; });
        element.onOutAnimationsFinish.Add(&owner, [this] { heard += "hidden "; });
        // Game time stands still, so these tests pass only if the animations run on unscaled time.
        Time::SetScale(0);
    }

    AnimatedElement& element = AddWidget<AnimatedElement>(root, "Panel", {});
    std::string heard;
};

TEST_F(ElementTest, AHideThatDeactivatesStillReportsItsEnd) {
    // The panel is already showing, so this call raises no event and `heard` begins with the hide.
    element.Show(false);
    element.Hide(false, true);
    EXPECT_FALSE(element.isVisible);
    RunSeconds(0.3f);
    // The object goes inactive before the end is reported, so the report must not depend on
    // anything that stops with the object.
    EXPECT_FALSE(element.object().activeSelf());
    EXPECT_EQ(heard, "out ");
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "out hidden ");
}

TEST_F(ElementTest, AShowStopsAHideThatIsUnderWay) {
    // An instant hide reports both events at once, before a frame has run. The show that follows
    // must also keep the hide from switching the object off later; 0.6 seconds outlasts the fade
    // in.
    element.Hide(true, true);
    EXPECT_EQ(heard, "out hidden ");
    element.Show(false);
    RunSeconds(0.6f);
    EXPECT_TRUE(element.object().activeSelf() && element.canvas().enabled());
    EXPECT_EQ(heard, "out hidden in shown ");
}

TEST_F(ElementTest, WithoutAnAnimationItWarnsAndStays) {
    LogCapture log;
    // With nothing to play, the hide is refused and the panel stays visible. The capture has to
    // exist before the call to catch the warning.
    element.outAnimation = Transition::None();
    element.Hide(true);
    EXPECT_TRUE(element.isVisible && log.Has("You are trying to HIDE the UIElement"));
}

TEST_F(InterfaceTest, ParticlesReportTheirFirstArrivalEvenWhenHidden) {
    auto& coins = AddWidget<PanelParticles>(root, "Coins", {});
    int arrivals = 0;
    coins.onFirstArrival.Add(&owner, [&] { ++arrivals; });
    coins.Play();
    RunSeconds(0.5f);
    // Halfway through, all particles are in flight, one quad each, and none has arrived.
    EXPECT_EQ(Drawn().vertices.size(), 4u * coins.count);
    EXPECT_EQ(arrivals, 0);
    // Arrival may be what pays out a reward, so its timing must go on while the object is
    // inactive, and it is reported once, not once for each particle.
    coins.object().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Engine
