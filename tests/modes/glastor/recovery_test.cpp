#include "art/layers.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "engine/ui/world_text.h"
#include "hub/content/scenes.h"
#include "hub/events.h"
#include "hub/flow/loading_panel.h"
#include "hub/flow/ui_manager.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/offers/rewards_on_map.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/progress/leaderboard.h"
#include "modes/glastor/rivals/agent_node.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "modes/glastor/world/check_point.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/glastor/world/props.h"
#include "modes/shared/leaderboard/board_display.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

// What must come right when a body, a bot or a chapter goes wrong: a stuck bot, an ally removed, a revival, a
// chapter without a course.
class RecoveryTest : public GlastorPlayerTest {
protected:
    static Object& Slab(Vec3 centre, Vec3 size) {
        Object& slab = NewObject("Slab", centre);
        slab.SetLayer(Art::Layers::Ground);
        slab.Add<BoxCollider>(size);
        return slab;
    }

    /// A floor that the allies' mesh covers, far from the world's origin.
    AllyManager& AlliesOnAFloor() {
        ThePlayer();
        Slab(AllyGround + Vec3{0, -0.5f, 0}, {40, 1, 40});
        auto& surface = NewObject("Navigation").Add<NavSurface>();
        surface.settings.layers = LayerMask::Of(Art::Layers::Ground);
        surface.Bake();
        RunFrames(2);
        EXPECT_TRUE(Navigation::NearestPoint(AllyGround, 1));
        return *Level().AllyManager;
    }

    static constexpr Vec3 AllyGround{200, 0, 0};
};

// Only a walk has a time limit: six seconds in all, however much ground it gains. A jump or a climb that can get no
// nearer its node, here against a wall under a ceiling, goes on.
TEST_F(RecoveryTest, OnlyAWalkTimesOutAfterSixSeconds) {
    ThePlayer();
    const Vec3 at{300, 0, 0};
    Slab(at + Vec3{0, -0.5f, 0}, {40, 1, 400});
    Slab(at + Vec3{0, 3.5f, 0}, {40, 1, 40});
    Slab(at + Vec3{0, 10, 5}, {40, 20, 1});
    const auto start = [&](Vec3 from, Vec3 to, NodeTraversalType way) {
        auto& node = NewObject("From", from).Add<AgentNode>();
        node.minWaitTime = node.maxWaitTime = 0;
        auto& beyond = NewObject("To", to).Add<AgentNode>();
        node.connections.push_back({.destinationNode = beyond, .traversalType = way});
        const auto bot = Game().Pooling.InstantiateAIPlayer();
        EXPECT_TRUE(bot);
        bot->transform().SetPosition(from);
        bot->SetInfo(node);
        return bot;
    };
    for (const NodeTraversalType way : {NodeTraversalType::Jump, NodeTraversalType::StartClimb}) {
        SCOPED_TRACE(EnumName(way));
        const auto bot = start(at, at + Vec3{0, 20, 10}, way);
        RunSeconds(8);
        EXPECT_TRUE(bot->object().IsActive());
        Game().Pooling.DestroyAIPlayer(bot->object());
    }
    // In the open, gaining ground all the way to a node that is too far for six seconds.
    const Vec3 open = at + Vec3{0, 0, -20};
    const auto walker = start(open, open + Vec3{0, 0, -150}, NodeTraversalType::Walk);
    RunSeconds(5.5f);
    EXPECT_TRUE(walker->object().IsActive()) << "not before its time";
    EXPECT_GT(FlatDistance(walker->transform().position(), open), 10) << "it does gain ground";
    EXPECT_TRUE(RunUntil([&] { return !walker->object().IsActive(); }, 1));
}

// The point where an ally came in is free again once it is removed, however far it walked; its claim on the player
// goes with it, or no other ally would ever pick a fight again.
TEST_F(RecoveryTest, ARemovedAllyFreesItsSpawnPointAndItsTurnAtThePlayer) {
    AllyManager& allies = AlliesOnAFloor();
    const std::vector<Ref<Transform>> points{NewObject("Spawn", AllyGround)};
    allies.SpawnBots(1, 0, points, true);
    ASSERT_EQ(allies.activeBots.size(), 1u);
    AllyPlayer& ally = *allies.activeBots[0];
    ally.navAgent->SetEnabled(false);
    ally.transform().SetPosition(AllyGround + Vec3{8, 0, 6});
    ally.navAgent->SetEnabled(true);
    AllyGlobalManager::SetPlayerAttacker(ally);
    ASSERT_EQ(AllyGlobalManager::CurrentPlayerAttacker().Get(), &ally);

    allies.DestroyBot(ally);
    EXPECT_FALSE(AllyGlobalManager::CurrentPlayerAttacker());
    allies.SpawnBots(1, 0, points, true);
    EXPECT_EQ(allies.activeBots.size(), 1u) << "the point is free again";
}

// A body that was taken for a spawn point off the mesh goes back to the pool instead of standing about for ever.
TEST_F(RecoveryTest, AnAllyThatCannotStandOnTheMeshGoesBackToThePool) {
    AllyManager& allies = AlliesOnAFloor();
    allies.SpawnBots(1, 0, {NewObject("Spawn", {900, 0, 900})}, true);
    EXPECT_TRUE(allies.activeBots.empty());
    EXPECT_TRUE(Scenes::FindAll<AllyPlayer>().empty());
    allies.SpawnBots(1, 0, {NewObject("Spawn", AllyGround)}, true);
    EXPECT_EQ(Scenes::FindAll<AllyPlayer>().size(), 1u) << "and comes out again for the next one";
}

// Asked to jump where there is no link to cross, an ally walks on from where it stands.
TEST_F(RecoveryTest, AnAllyAskedToJumpWithoutALinkWalksOnWhereItIs) {
    AllyManager& allies = AlliesOnAFloor();
    allies.SpawnBots(1, 0, {NewObject("Spawn", AllyGround)}, true);
    ASSERT_EQ(allies.activeBots.size(), 1u);
    AllyPlayer& ally = *allies.activeBots[0];
    RunFrames(2);
    ally.behaviour->ChangeState(AiState::Jump);
    EXPECT_EQ(ally.behaviour->GetCurrentState(), AiState::Move);
    RunSeconds(1.5f);
    EXPECT_LT(FlatDistance(ally.transform().position(), AllyGround), 8);
    EXPECT_TRUE(ally.navAgent->updatePosition);
}

// The hook gun comes from a pool of its own and goes back there, the player's hook forgets it, and a bot's hook
// never takes the place of the player's.
TEST_F(RecoveryTest, TheHookGunIsPooledApartAndOnlyThePlayersHandHoldsIt) {
    Player& player = ThePlayer();
    player.SetInfo();
    PlayerWeapon& weapon = *player.PlayerWeapon;
    weapon.SetInfoWeapon(SlapType::Hook);
    const Ref<Object> gun = weapon.currentWeaponGo;
    ASSERT_TRUE(gun);
    ASSERT_TRUE(player.hookgun);
    EXPECT_EQ(player.hookgun.Get(), gun->Find<Glas_grablingHook>().Get());

    auto& node = NewObject("Node", {300, 0, 0}).Add<AgentNode>();
    node.minWaitTime = node.maxWaitTime = 100;
    const auto bot = Game().Pooling.InstantiateAIPlayer();
    ASSERT_TRUE(bot);
    bot->SetInfo(node);
    bot->Weapon->SetInfoWeapon(SlapType::Hook);
    EXPECT_EQ(player.hookgun.Get(), gun->Find<Glas_grablingHook>().Get()) << "the bot's hook";

    weapon.SetInfoWeapon(SlapType::NormalSlap);
    EXPECT_FALSE(player.hookgun);
    ASSERT_TRUE(gun) << "the gun is kept for the next time";
    EXPECT_FALSE(gun->IsActive());
    weapon.SetInfoWeapon(SlapType::Hook);
    EXPECT_EQ(weapon.currentWeaponGo.Get(), gun.Get());
}

// A plank that the player walks through while carrying another is left in the stack, to be taken later; were it
// marked as taken, the stack would count it and never fill up again.
TEST_F(RecoveryTest, APlankTouchedWhileCarryingStaysInTheStackUntilPickedUp) {
    Player& player = ThePlayer();
    player.SetInfo();
    const Vec3 feet = player.transform().position();
    Slab(feet + Vec3{0, -0.5f, 0}, {60, 1, 60});
    auto& stack = NewObject("Stack", feet + Vec3{0, 0, -25}).Add<woodenInstance>();
    auto plankAt = [&](Vec3 at) -> woodenPlate& {
        Object& plank = NewObject("Plank", at);
        plank.Add<BoxCollider>(Vec3{1.5f, 2, 1.5f}).SetTrigger();
        auto& plate = plank.Add<woodenPlate>();
        plate.SetInfo(stack);
        stack.woodenObjects.push_back(plate);
        return plate;
    };
    woodenPlate& first = plankAt(feet + Vec3{0, 1, 0});
    woodenPlate& second = plankAt(feet + Vec3{10, 1, 0});
    auto walkTo = [&](Vec3 at) {
        player.rb->SetVelocity({});
        player.transform().SetPosition(at);
        RunFrames(5);
    };
    RunFrames(5);
    PlayerCarry& carry = *player.PlayerCarry;
    ASSERT_TRUE(carry.isHoldWood);
    EXPECT_TRUE(first.isTrigger);

    walkTo(feet + Vec3{10, 0, 0});
    EXPECT_FALSE(second.isTrigger);
    EXPECT_EQ(stack.woodenObjects.size(), 1u);

    carry.DropWood();
    walkTo(feet + Vec3{20, 0, 0});
    walkTo(feet + Vec3{10, 0, 0});
    EXPECT_TRUE(second.isTrigger);
    EXPECT_TRUE(carry.isHoldWood);
    EXPECT_TRUE(stack.woodenObjects.empty());
}

// A death on a ride, or on the hook's rope, must not bring the player back still seated or still pulled.
TEST_F(RecoveryTest, RevivalLetsThePlayerOffTheRideAndTheRope) {
    GameController& level = Play(ChappterType::C1);
    Player& player = *level.Player;
    Ref<checkPoint> first;
    for (const auto& point : Scenes::FindAll<checkPoint>()) {
        if (point->ID == 0) first = point;
    }
    ASSERT_TRUE(first);
    Object& ride = NewObject("Ride", first->transform().position() + Vec3{0, 15, 30});
    player.seat.Take(player.object(), ride);
    player.object().Get<GlastorHookMover>().BeginPull();
    RunFrames(2);
    ASSERT_TRUE(player.seat.rider());

    level.Revive();
    RunFrames(10);
    EXPECT_FALSE(player.seat.rider());
    EXPECT_FALSE(player.object().IsWithin(ride));
    EXPECT_FALSE(player.IsExternallyControlled);
    EXPECT_FALSE(player.isCannotMove);
    EXPECT_TRUE(player.rb->useGravity);
    EXPECT_LT(Distance(player.transform().position(), first->transform().position()), 1.5f);
}

// A chapter picked from the list while the player rides in the old one's map: the player comes off the ride, not
// away with the map, and arrives in the new chapter.
TEST_F(RecoveryTest, AChapterFromTheListTakesThePlayerOffARideInTheOldMap) {
    GameController& level = Play(ChappterType::C1);
    const auto ride = Scenes::Find<boxQay>();
    ASSERT_TRUE(ride);
    level.Player->seat.Take(level.Player->object(), ride->transform());
    RunFrames(2);

    level.PlayChapter(ChappterType::C2, false);
    ASSERT_TRUE(RunUntil([&] { return level.IsPlaying(); }, 20));
    ASSERT_TRUE(level.Player) << "the player went with the old map";
    EXPECT_FALSE(level.Player->seat.rider());
    EXPECT_TRUE(level.Player->object().IsActive());
    EXPECT_LT(Distance(level.Player->transform().position(), level.checkPoints[0]->transform().position()), 1.5f);
}

// A throw dropped before it lands ends there: the player is not pulled once the rope is gone, and a throw onto the
// gun itself lies in one point rather than in none.
TEST_F(RecoveryTest, ADroppedOrEmptyThrowEndsAndPullsNobody) {
    Player& player = ThePlayer();
    player.SetInfo();
    const Vec3 feet = player.transform().position();
    Slab(feet + Vec3{0, -0.5f, 0}, {60, 1, 60});
    RunFrames(30);
    player.PlayerWeapon->SetInfoWeapon(SlapType::Hook);
    const Transform& eye = Camera::Main()->transform();
    Object& wall = Slab(eye.position() + eye.forward() * 15.0f, {200, 200, 1});
    wall.SetRotation(eye.rotation());
    RunFrames();
    const Vec3 before = player.transform().position();
    ASSERT_TRUE(player.playerHook->Shoot());
    EXPECT_TRUE(player.isHook);
    player.ReleaseFromRides();  // as a death or a ride does, while the rope is still on its way
    RunSeconds(1);
    EXPECT_FALSE(player.isHook);
    EXPECT_FALSE(player.IsExternallyControlled);
    EXPECT_LT(Distance(player.transform().position(), before), 0.5f) << "nobody was pulled";

    std::vector<Vec3> points;
    const Vec3 gun{1, 2, 3};
    player.playerHook->rope.Shape(points, gun, gun, 0.5f);
    ASSERT_EQ(std::ssize(points), player.playerHook->rope.ropeResolution);
    EXPECT_TRUE(std::ranges::all_of(points, [&](const Vec3& point) { return IsNear(point, gun); }));
}

// A video or a claim for a coil, slap or skin that carries no row of its kind cannot be counted: the progress panel
// hears nothing of it and nothing is given.
TEST_F(RecoveryTest, ARewardWithoutItsRowIsNeitherCountedNorGiven) {
    ThePlayer();
    int told = 0;
    EventManager::Instance().AddListener<RefreshUpgradeUIPanelEvent>(
        &owner, [&](const RefreshUpgradeUIPanelEvent&) { ++told; });
    EventManager::Instance().AddListener<CloseUpgradeUIPanelEvent>(&owner,
                                                                   [&](const CloseUpgradeUIPanelEvent&) { ++told; });
    const RawSlapData slap{.SlapType = SlapType::IceSlap};
    for (const RewardType type : {RewardType::Coil, RewardType::Skin}) {
        SCOPED_TRACE(EnumName(type));
        Raise(AdWatchedSuccessEvent{type, slap});
        Raise(AdWatchedSuccessEvent{type, ItemRow{}});
        Raise(RequestClaimRewardEvent{type, slap});
    }
    EXPECT_EQ(told, 0);
    Raise(AdWatchedSuccessEvent{RewardType::DoubleCash, ItemRow{}});
    EXPECT_EQ(told, 1) << "a reward of no item's kind is still answered";
}

// A chapter whose maps hold no course cannot be played: the visit ends, rather than the loading panel staying up.
TEST_F(RecoveryTest, AChapterWithoutACourseGoesHome) {
    Open(RuskelMode());
    // The second chapter's maps are missing from the build.
    auto scenes = ChapterScenes();
    const auto& missing = Game().ChapterData.GetChapterUnit(ChappterType::C2)->maps;
    std::erase_if(scenes, [&](const auto& scene) { return std::ranges::find(missing, scene.name) != missing.end(); });
    WithTheHub(scenes);
    Level().PlayChapter(ChappterType::C2, false);
    EXPECT_TRUE(RunUntil([] { return HubUI().commonLoadingPanel->IsBusy(); }, 5)) << "on its way home";
    EXPECT_FALSE(Level().IsPlaying());
}

// The outfit stand on the ledge ahead of the start stands in front of the board: from the start its name and count
// are not yet shown over the board's rows, and coming up to it they show, clear of the board.
TEST_F(RecoveryTest, TheLedgeStandsNameKeepsOffTheBoardFromTheStart) {
    GameController& level = Play(ChappterType::C5);
    RunSeconds(1);
    const Object& board = *Scenes::Find<Glas_LeaderBoardManager>()->leaderboardPanel->object().parent();
    const auto offer = Scenes::Find<SkinOnMapController>();
    ASSERT_TRUE(offer);
    // Where a camera-facing label of that half size, in metres, lies on the screen.
    const auto labelArea = [](const Object& label, Vec2 half) {
        const auto camera = Camera::Main();
        Area area{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            const Vec3 at =
                camera->WorldToScreenPoint(label.position() + camera->transform().right() * half.x * corner.x +
                                           camera->transform().up() * half.y * corner.y);
            area.min = glm::min(area.min, Vec2(at));
            area.max = glm::max(area.max, Vec2(at));
        }
        return area;
    };
    const auto shown = [](const Object& label) {
        return std::ranges::any_of(Inspection::Texts(), [&](const auto& each) { return each.object->IsWithin(label); });
    };
    const auto overBoard = [&] {
        const auto [low, high] = offer->title->Bounds();
        const Area title = labelArea(offer->title->object(), (high - low) * 0.5f * offer->title->object().scale().x);
        const Area badge = labelArea(*offer->videoHolder, {1, 0.38f});  // its canvas is 2 m by 0.76 m
        const Area seen = SeenArea(board);
        return (shown(offer->title->object()) && title.Overlaps(seen)) ||
               (shown(*offer->videoHolder) && badge.Overlaps(seen));
    };
    const Vec3 start = level.Player->transform().position();
    const Vec2 was = Screen::Size();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        level.Player->transform().SetPosition(start);
        RunFrames(3);
        EXPECT_FALSE(overBoard()) << "from the start";
        level.Player->transform().SetPosition(start + Vec3{0, 0, 9});
        RunSeconds(0.5f);
        EXPECT_TRUE(shown(offer->title->object())) << "coming up to it";
        // On a narrow screen the badge has passed its left edge by then.
        const bool badgeOnScreen = labelArea(*offer->videoHolder, {1, 0.38f}).Overlaps({{0, 0}, Screen::Size()});
        if (width * 3 > height * 4) EXPECT_TRUE(badgeOnScreen) << "coming up to it";
        if (badgeOnScreen) EXPECT_TRUE(shown(*offer->videoHolder)) << "coming up to it";
        EXPECT_FALSE(overBoard()) << "coming up to it";
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

// An ally runs exactly in its moving states, and stands still in the others.
TEST_F(RecoveryTest, AnAllyRunsOnlyInItsMovingStates) {
    AllyManager& allies = AlliesOnAFloor();
    allies.SpawnBots(1, 0, {NewObject("Spawn", AllyGround)}, true);
    ASSERT_EQ(allies.activeBots.size(), 1u);
    AllyPlayer& ally = *allies.activeBots[0];
    RunFrames(2);
    const auto animator = ally.playerAnimator->animator;
    ASSERT_TRUE(animator);
    for (const AiState still :
         {AiState::Idle, AiState::GotHit, AiState::FindTarget, AiState::Die, AiState::ClimbLadder, AiState::Attack}) {
        SCOPED_TRACE(EnumName(still));
        ally.behaviour->ChangeState(AiState::Move);
        EXPECT_TRUE(animator->GetBool(AnimatorParameters::IS_MOVING));
        ally.behaviour->ChangeState(still);
        EXPECT_FALSE(animator->GetBool(AnimatorParameters::IS_MOVING));
    }
    ally.behaviour->ChangeState(AiState::FindCheckPoint);  // a wanderer goes straight on to Move
    EXPECT_TRUE(animator->GetBool(AnimatorParameters::IS_MOVING));
}

// Each ally counts its own way along the checkpoints from where the chapter stood when it started: two allies that
// each go on to the next checkpoint carry the saved one to the next, not two past it.
TEST_F(RecoveryTest, AlliesGoingOnCountFromTheirOwnStart) {
    AllyManager& allies = AlliesOnAFloor();
    for (int id = 0; id < 4; ++id) {
        auto& point = NewObject("CheckPoint", AllyGround + Vec3{0, 0, 4.0f * static_cast<float>(id)}).Add<checkPoint>();
        point.ID = id;
        Level().checkPoints.push_back(point);
    }
    const ChappterType chapter = Level().ChapterPlay;
    ASSERT_EQ(Profile().GetCheckPoint(chapter), 0);
    const std::vector<Ref<Transform>> points{NewObject("Spawn", AllyGround),
                                             NewObject("Spawn", AllyGround + Vec3{3, 0, 0})};
    allies.SpawnBots(2, 0, points, false);
    ASSERT_EQ(allies.activeBots.size(), 2u);
    for (const auto& ally : allies.activeBots) ally->behaviour->ChangeState(AiState::FindCheckPoint);
    EXPECT_EQ(Profile().GetCheckPoint(chapter), 1);
    AllyPlayer& first = *allies.activeBots[0];
    first.behaviour->ChangeState(AiState::Idle);
    first.behaviour->ChangeState(AiState::FindCheckPoint);
    EXPECT_EQ(Profile().GetCheckPoint(chapter), 2) << "one ally going on twice";
}

// The first run's tip is read at the start without standing over the player, and is gone before the jump pad, on
// every screen's shape.
TEST_F(RecoveryTest, TheTipStaysOffThePlayerAndThePad) {
    GameController& level = Play(ChappterType::C1);
    RunSeconds(0.5f);
    const Object& tip = *Ui().InGamePanel->ttTutorial;
    const Object& figure = level.Player->currentSkinInstance->object();
    const Vec3 start = level.Player->transform().position();
    Ref<Object> pad;  // the first on the way
    for (const auto& each : Scenes::FindAll<JumpAuto>()) {
        if (!pad || Distance(each->transform().position(), start) < Distance(pad->position(), start))
            pad = each->object();
    }
    ASSERT_TRUE(pad);
    const auto over = [&](const Object& thing) {
        return tip.IsActive() && Rect::Of(const_cast<Object&>(tip)).ScreenArea().Overlaps(SeenArea(thing));
    };
    const Vec2 was = Screen::Size();
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        level.Player->transform().SetPosition(start);
        RunFrames(3);
        EXPECT_TRUE(tip.IsActive()) << "it is there to be read";
        EXPECT_FALSE(over(figure)) << "from the start";
        level.Player->transform().SetPosition(pad->position() + Vec3{0, 0, -4});
        RunFrames(3);
        EXPECT_FALSE(over(figure) || over(*pad)) << "coming up to the pad";
        Ui().InGamePanel->ttTutorial->SetActive(true);  // for the next screen
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

// An energy pull holds an ally where it stands for half a second before it throws it.
TEST_F(RecoveryTest, AnEnergyPullHoldsAnAllyBeforeTheThrow) {
    AllyManager& allies = AlliesOnAFloor();
    allies.SpawnBots(1, 0, {NewObject("Spawn", AllyGround)}, true);
    ASSERT_EQ(allies.activeBots.size(), 1u);
    AllyPlayer& ally = *allies.activeBots[0];
    RunFrames(2);
    const Vec3 was = ally.transform().position();
    ally.TakeDamage(EffectType::EnergyPull);
    RunSeconds(0.4f);
    EXPECT_LT(Distance(ally.transform().position(), was), 0.05f) << "held";
    RunSeconds(0.4f);
    EXPECT_GT(Distance(ally.transform().position(), was), 0.2f) << "thrown";
}

}  // namespace
}  // namespace Glastor
