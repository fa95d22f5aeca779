/*
 * Drives the shared bot framework with a made-up set of states, to show that it needs no
 * particular enum. The bot's mind changes between states whose actions write their entering and
 * leaving into the bot's diary, and a tick of the bot moves the mind on and then copies its state
 * into AiState. Tests read the mind for the state at once and AiState for the state after a tick.
 */
#include "modes/shared/agent_bot/agent_bot.h"

#include "modes/shared/agent_bot/bot_actions.h"
#include "tests/support/engine_test.h"

namespace Shared {
namespace {

// A mode's own states, of which the first is no idle.
NAMED_ENUM(Chore, std::int32_t, Sweep, Leap, Dust, Struck);

}  // namespace

// Tells the shared code which of the mode's states stand for jumping and being hit. A
// specialization cannot be declared inside the unnamed namespace, which is why that one is closed
// here and opened again below. It has to come before AgentBot is used with Chore.
template <>
struct RivalStates<Chore> {
    static constexpr Chore Jump = Chore::Leap;
    static constexpr Chore GotHit = Chore::Struck;
};

namespace {

class Sweeper final : public AgentBot<Chore> {
public:
    std::vector<std::string> diary;

    void Die() override {}
    void Respawn() override {}
    float SwingWeapon() override { return 0; }
    void ShowExplosion() override {}
    Vec3 PickWanderPoint() override { return {}; }
    std::optional<Vec3> FindShelter() override { return {}; }
};

/// Writes down when its state is entered and left, and asks for the next goal after a second.
class Diary final : public BotAction<Sweeper> {
public:
    Diary(FSMState& state, Sweeper& bot, std::string name) : BotAction(state, bot), name(std::move(name)) {}

    void OnEnter() override {
        bot.diary.push_back("enter " + name);
        // The time starts again on each entry, so a state entered a second time also lasts its
        // full second.
        seconds = 0;
    }
    void OnUpdate(float dt) override {
        if ((seconds += dt) >= 1) Decide();
    }
    void OnExit() override { bot.diary.push_back("exit " + name); }

private:
    std::string name;
    float seconds = 0;
};

class Chores final : public AIBehaviour1<Chore> {
public:
    explicit Chores(Sweeper& bot) : AIBehaviour1("chores") {
        std::string sweep = "sweep", leap = "leap", dust = "dust", struck = "struck";
        Register<Diary>(Chore::Sweep, bot, sweep);
        Register<Diary>(Chore::Leap, bot, leap);
        Register<Diary>(Chore::Dust, bot, dust);
        Register<Diary>(Chore::Struck, bot, struck);
    }

    // Dust leads to Sweep and every other state leads to Dust, so the next goal can be predicted
    // from the current state.
    void DecideNextGoal() override { ChangeState(CurrentState == Chore::Dust ? Chore::Sweep : Chore::Dust); }
};

class AgentBotTest : public EngineTest {
protected:
    AgentBotTest() {
        // The bot member is initialized before this body runs, although it is declared further
        // down. The mind is attached before it is started.
        bot.behaviour1 = std::make_unique<Chores>(bot);
        bot.behaviour1->StartCalculating();
    }

    Sweeper& bot = NewObject("Sweeper").Add<Sweeper>();
};

TEST_F(AgentBotTest, AMindRunsAModesOwnStatesAndItsBotMirrorsThemAtTheEndOfATick) {
    EXPECT_EQ(bot.behaviour1->GetCurrentState(), Chore::Sweep);  // an empty machine reads as the first state
    bot.behaviour1->ChangeState(Chore::Sweep);
    // Changing to the state that is already current must neither leave nor enter it again, so the
    // diary holds one line.
    bot.behaviour1->ChangeState(Chore::Sweep);
    EXPECT_EQ(bot.diary, (std::vector<std::string>{"enter sweep"}));

    bot.OnTickableUpdated(0.6f);
    EXPECT_EQ(bot.AiState, Chore::Sweep);
    bot.OnTickableUpdated(0.6f);  // the second asks for the next goal
    EXPECT_EQ(bot.AiState, Chore::Dust);
    EXPECT_EQ(bot.diary, (std::vector<std::string>{"enter sweep", "exit sweep", "enter dust"}));

    bot.behaviour1->Pause(true);
    // Five seconds would be ample for a new goal, so an unchanged state shows that the pause stops
    // the actions.
    bot.OnTickableUpdated(5);
    EXPECT_EQ(bot.AiState, Chore::Dust);
}

TEST_F(AgentBotTest, TheSharedActionsReachTheModesOwnJumpAndHitThroughItsBody) {
    // Seen through its base, the bot offers no Chore, so the jump and the hit must be translated
    // by the RivalStates specialization above.
    AgentBotBody& body = bot;
    body.GoToJump();
    EXPECT_EQ(bot.behaviour1->GetCurrentState(), Chore::Leap);
    EXPECT_FALSE(body.IsBeingHit());
    bot.behaviour1->ChangeState(Chore::Struck);
    EXPECT_TRUE(body.IsBeingHit());
    body.Mind().DecideNextGoal();
    EXPECT_EQ(bot.behaviour1->GetCurrentState(), Chore::Dust);
}

}  // namespace
}  // namespace Shared
