/*
 * Checks which trigger events reach which components, and in what order. A test places colliders,
 * moves or switches them, and compares text: each Watcher appends its enters and exits to one log
 * that belongs to the fixture, and Events runs frames and then takes the log, leaving it empty for
 * the next step. As the log is a single string, a comparison also fixes the order of delivery
 * between objects. Stays are merely counted, so they never show in the text.
 */
#include "tests/engine/physics/playground.h"

namespace Engine {
namespace {

/// Writes "Zone+Ball" for an enter and "Zone-Ball" for an exit.
struct Watcher final : Component {
    explicit Watcher(std::string& log) : log(log) {}

    void OnTriggerEnter(Collider& other) override {
        log += object().name() + "+" + other.object().name() + " ";
        // Runs after the entry is written, so a handler that throws or destroys something still
        // leaves its own event in the log.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log += object().name() + "-" + other.object().name() + " "; }

    // Refers to the fixture's string, which has to outlive the component.
    std::string& log;
    std::function<void()> onEnter;
    int stays = 0;
};

class TriggerTest : public Playground {
protected:
    Watcher& Watch(Object& object) { return object.Add<Watcher>(log); }

    // A plate 4 m wide and high but 0.1 m thick, centred on z. It has a Watcher from the start,
    // while a Ball has none until a test adds one.
    Collider& Zone(std::string name = "Zone", float z = 0) {
        auto& zone = Block({-2, -2, z - 0.05f}, {2, 2, z + 0.05f}, std::move(name)).SetTrigger();
        Watch(zone.object());
        return zone;
    }

    static Collider& Ball(float z) { return NewObject("Ball", {0, 0, z}).SetTag("Player").Add<SphereCollider>(0.2f); }

    std::string Events(int frames = 1) {
        RunFrames(frames);
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothSidesEvenDisabledComponents) {
    auto& zone = Zone();
    auto& ball = Ball(-1);
    Watch(ball.object()).SetEnabled(false);
    EXPECT_EQ(Events(), "");
    ball.transform().SetPosition({});
    EXPECT_EQ(Events(4), "Zone+Ball Ball+Zone ");
    ball.transform().SetPosition({0, 0, 1});
    EXPECT_EQ(Events(3), "Zone-Ball Ball-Zone ");
    // Four frames inside gave one enter and three stays, so the frame of the enter counts no stay,
    // and neither do the frames after leaving.
    EXPECT_EQ(zone.object().Get<Watcher>().stays, 3);
    EXPECT_EQ(ball.object().Get<Watcher>().stays, 3);
}

TEST_F(TriggerTest, EnablingEntersAndDisablingOrDestroyingIsSilent) {
    auto& zone = Zone();
    auto& ball = Ball(0);
    EXPECT_EQ(Events(), "Zone+Ball ");
    zone.SetEnabled(false);
    EXPECT_EQ(Events(2), "");
    zone.SetEnabled(true);
    EXPECT_EQ(Events(2), "Zone+Ball ");
    // No frame runs while the ball is off, yet it enters anew, and without an exit first.
    ball.object().SetActive(false).SetActive(true);
    EXPECT_EQ(Events(2), "Zone+Ball ");
    ball.object().Destroy();
    EXPECT_EQ(Events(3), "");
}

TEST_F(TriggerTest, ATeleportExitsAndEntersAndSkipsWhatLiesBetween) {
    Zone("Near", 0), Zone("Between", 1.5f), Zone("Far", 3);
    auto& controller = NewObject("Hero").Add<CharacterController>();
    EXPECT_EQ(Events(), "Near+Hero ");
    controller.transform().SetPosition({0, 0, 3});
    EXPECT_EQ(Events(2), "Near-Hero Far+Hero ");

    // Switched off, moved and switched on between two frames, the controller still exits the zone
    // it was in before it enters the other.
    controller.SetEnabled(false);
    controller.transform().SetPosition({});
    controller.SetEnabled(true);
    EXPECT_EQ(Events(2), "Far-Hero Near+Hero ");
}

TEST_F(TriggerTest, NothingTunnelsThroughAThinTrigger) {
    Zone();
    const auto passes = [&](Object& object, const std::function<void()>& step) {
        // A first frame lets the object be seen at its start, before the steps begin.
        RunFrames();
        for (int i = 0; i < 12; ++i) step(), RunFrames();
        const std::string name = object.name();
        // Destroying is silent, so the exit in the log must have come from the passage itself. The
        // name is copied beforehand because the object is gone afterwards.
        object.DestroyNow();
        EXPECT_EQ(Events(), "Zone+" + name + " Zone-" + name + " ");
    };
    // The steps go from z = -0.7 to 0.8, so at the end of a frame the ball, 0.2 m in radius, never
    // touches the plate. The events have to come from the path between the two positions.
    auto& ball = Ball(-3.7f);
    passes(ball.object(), [&] { ball.transform().Translate({0, 0, 1.5f}); });

    auto& blade = NewObject("Blade", {0, 0, -3.7f}).Add<BoxCollider>(Vec3{1, 1, 0.1f}).SetTrigger();
    passes(blade.object(), [&] { blade.transform().Translate({0, 0, 1.5f}); });

    auto& controller = NewObject("Hero", {0, 0, -25}).Add<CharacterController>();
    passes(controller.object(), [&] { controller.Move({0, 0, 10}); });

    auto& body = CapsuleBody({0, 0, -25}, true);
    passes(body.object(), [&] { body.SetVelocity({0, 0, 600}); });
}

TEST_F(TriggerTest, ABallMeetsABoxByItsTrueDistanceRoundTheEdgesAndCorners) {
    Zone();  // 4 x 4 x 0.1 m about the origin; the ball's radius is 0.2 m
    struct Case {
        Vec3 at;
        bool meets;
    };
    for (const auto& [at, meets] : std::initializer_list<Case>{
             {{0, 0, 0}, true},               // inside
             {{0, 0, 0.24f}, true},           // 0.19 m off a face
             {{0, 0, 0.26f}, false},          // 0.21 m off it
             {{2.1f, 2.1f, 0}, true},         // 0.14 m off an edge
             {{2.16f, 2.16f, 0}, false},      // 0.23 m off it, though within 0.2 m on either axis
             {{2.1f, 2.1f, 0.15f}, true},     // 0.17 m off a corner
             {{2.12f, 2.12f, 0.17f}, false},  // 0.21 m off it
         }) {
        auto& ball = NewObject("Ball", at).SetTag("Player").Add<SphereCollider>(0.2f);
        EXPECT_EQ(Events(), meets ? "Zone+Ball " : "") << at.x << " " << at.y << " " << at.z;
        // The ball goes and a frame runs without it, so the next one enters afresh and no event
        // carries over to its case.
        ball.object().DestroyNow();
        Events();
    }
}

TEST_F(TriggerTest, ABallMeetsABallOrACapsuleByTheDistanceOfTheirMiddles) {
    // Stands 10 m from the pill, so a ball can meet one of the two at most.
    Object& orb = NewObject("Orb", {10, 0, 0});
    orb.Add<SphereCollider>(0.5f).SetTrigger();
    Watch(orb);
    Object& pill = NewObject("Pill");
    pill.Add<CapsuleCollider>(0.5f, 3.0f).SetTrigger();  // its middle runs from y = -1 to 1
    Watch(pill);
    // Drops whatever was logged while setting up.
    Events();
    struct Case {
        Vec3 at;
        std::string meets;
    };
    for (const auto& [at, meets] : std::initializer_list<Case>{
             {{10.69f, 0, 0}, "Orb+Ball "},  // 0.69 m apart, and they reach 0.7 m together
             {{10.71f, 0, 0}, ""},
             {{0.69f, 0, 0}, "Pill+Ball "},  // off the capsule's side
             {{0.71f, 0, 0}, ""},
             {{0, 1.69f, 0}, "Pill+Ball "},  // off its end
             {{0, 1.71f, 0}, ""},
             {{0.49f, 1.49f, 0}, "Pill+Ball "},  // 0.693 m off the end of its middle
             {{0.5f, 1.5f, 0}, ""},              // 0.707 m off it
         }) {
        auto& ball = NewObject("Ball", at).SetTag("Player").Add<SphereCollider>(0.2f);
        EXPECT_EQ(Events(), meets) << at.x << " " << at.y << " " << at.z;
        ball.object().DestroyNow();
        Events();
    }
}

TEST_F(TriggerTest, AnActorHearsItsPartsAndNeverPairsWithThem) {
    auto& body = CapsuleBody({}, true).SetKinematic();
    Watch(body.object());
    Object& hand = body.object().AddChild("Hand", {0, 1, 0.7f});
    hand.Add<SphereCollider>().SetTrigger();
    Watch(hand);
    // The hand overlaps the capsule, as the last step shows, but while it is a child of the body
    // the two make no pair.
    EXPECT_EQ(Events(2), "");
    // Moves the ball to (0, 1, 1), 0.3 m from the middle of the hand. The body hears of it as
    // well, since the hand is one of its parts.
    Ball(1).transform().Translate(Axis::Up);
    EXPECT_EQ(Events(), "Hand+Ball Body+Ball ");
    hand.SetParent(nullptr);
    EXPECT_EQ(Events(), "Hand+Body Body+Hand ");
}

TEST_F(TriggerTest, LayersAndSceneryAreLeftOut) {
    Floor();
    Zone();
    // The zone is on layer 0. With this pair of layers switched off the ball can stand in it
    // unnoticed, and a move to layer 4 lets it enter without moving.
    Physics::SetLayersCollide(5, 0, false);
    auto& ball = Ball(0);
    ball.object().SetLayer(5);
    EXPECT_EQ(Events(2), "");
    ball.object().SetLayer(4);
    EXPECT_EQ(Events(), "Zone+Ball ");
}

TEST_F(TriggerTest, HandlersMayFaultDeactivateAndDestroy) {
    // The four plates lie 0.01 m apart, so they don't touch each other, and the ball at z = 0
    // reaches all of them within its 0.2 m.
    auto& faulty = Zone("Faulty", -0.15f);
    auto& coin = Zone("Coin", -0.04f);
    auto& trap = Zone("Trap", 0.07f);
    Zone("Late", 0.18f);
    auto& ball = Ball(0);
    Watch(ball.object());
    faulty.object().Get<Watcher>().onEnter = [] { throw Fault("broken"); };
    coin.object().Get<Watcher>().onEnter = [&] { coin.object().SetActive(false); };
    trap.object().Get<Watcher>().onEnter = [&] { ball.object().DestroyNow(); };
    // A fault costs neither side its other events, and the ball still hears of the coin that has
    // just switched itself off. Once the trap destroys the ball, the ball's own call for that pair
    // is dropped, and "Late" hears nothing.
    EXPECT_EQ(Events(3), "Faulty+Ball Ball+Faulty Coin+Ball Ball+Coin Trap+Ball ");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

}  // namespace
}  // namespace Engine
