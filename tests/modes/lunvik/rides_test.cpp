#include "tests/modes/lunvik/world_test.h"

namespace Lunvik {
namespace {

// A giant's blow to a ride costs its rider a zibbit from a rival's slot: back into that slot, not onto the ground.
TEST_F(LunvikWorldTest, ABlowToTheRideHandsARivalsZibbitBack) {
    const auto slot = StandAtARivalSlot();
    ASSERT_TRUE(slot);
    Hud().OnStealZibbitBot();
    ASSERT_TRUE(action().StealZibbitBot);
    const auto taken = slot->curZibbitChar;
    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    action().KnockBack(BossController::StrikeForce, BossController::StrikeHeight, BossController::StrikeTime);
    EXPECT_FALSE(action().stealing);
    EXPECT_EQ(taken->object().parent().Get(), slot->pointZibbit.Get());
    EXPECT_FALSE(slot->isBeingStolen);
    controller().ExitVehicle();
    EXPECT_FALSE(controller()._vehicleController);
    EXPECT_TRUE(player().controller->enabled());
}

TEST_F(LunvikWorldTest, ARideDrawsTheCameraBackAndTheWayHomeKeepsItForTheNextVisit) {
    SendRivalsAway();
    const auto& arm = *controller().followPlayer->_cameraCollider;
    controller().GetVehicle(VehicleType::Tiger);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(arm.dis_max,
                    GameManager02::Instance()->gameConfig.vehicleInfoDict.at(VehicleType::Tiger).CameraDistance);
    controller().ExitVehicle();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(arm.dis_max, 10);

    controller().GetVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    LunvikCleanUp();
    EXPECT_FALSE(controller()._vehicleController);
    EXPECT_FALSE(controller()._pThirdPersonController);
    EXPECT_EQ(profile().inventoryProfile.vehicleEquip, VehicleType::Tiger);
}

// The way home keeps the stay's gold and snow, and no rival is left running behind the loading screen.
TEST_F(LunvikWorldTest, TheWayHomeSavesTheStayAndPutsTheRivalsAway) {
    auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    ASSERT_FALSE(bots.empty());
    const std::vector<Ref<LvBotController>> rivals(bots.begin(), bots.end());
    profile().ChangeGold(1234);
    profile().snow += 7;
    const auto gold = profile().Gold;
    const int snow = profile().snow;

    LunvikCleanUp();
    EXPECT_TRUE(bots.empty());
    for (const auto& bot : rivals) EXPECT_FALSE(bot->object().activeSelf());
    auto& manager = *GameManager02::Instance();
    const PlayerProfiles stored(manager.tables, manager.gameConfig);
    EXPECT_EQ(stored.Gold, gold);
    EXPECT_EQ(stored.snow, snow);
}

// The freeze button waits while any of its time is left, and offers its video again only at 0.
TEST_F(LunvikWorldTest, TheFreezeButtonOffersItsVideoOnlyOnceItsTimeIsOut) {
    InGamePanel& hud = Hud();
    const struct {
        float seconds;
        bool waits;
        const char* shown;
    } cases[] = {{75.9f, true, "01:15"}, {0.4f, true, "00:00"}, {0, false, ""}, {-1, false, ""}};
    for (const auto& each : cases) {
        hud.CheckStatusButtonFreezeAI(each.seconds);
        EXPECT_EQ(hud.btnFreezeAI->interactable(), !each.waits) << each.seconds;
        EXPECT_EQ(hud.iconAdsButtonFreezeAI->activeSelf(), !each.waits) << each.seconds;
        EXPECT_EQ(hud.txtTimeFreezeAI->object().activeSelf(), each.waits) << each.seconds;
        if (each.waits) EXPECT_EQ(hud.txtTimeFreezeAI->text(), each.shown);
    }
}

TEST_F(LunvikWorldTest, ASmokePuffFadesGoesBackAndComesAgainAtItsOwnSize) {
    const Vec3 at{0, Layout::FloorY, 10};
    const auto smoke = Pool().InstantiateEffect(EffectType::vfx_Smoke, at);
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(Pool().InstantiateEffect(EffectType::None, at));
    smoke->transform().SetLocalScale(5);  // as the controller shows it
    const float playing = smoke->waitToDestroyTime, fading = smoke->waitToStopTime;
    RunSeconds(playing + fading - 0.1f);
    EXPECT_TRUE(smoke->object().activeSelf());  // its last particles fade
    RunSeconds(0.2f);
    EXPECT_FALSE(smoke->object().activeSelf());

    const auto again = Pool().InstantiateEffect(EffectType::vfx_Smoke, at);
    ASSERT_EQ(again.Get(), smoke.Get());
    EXPECT_TRUE(IsNear(again->transform().localScale(), Vec3{1}));
    again->clearParticle = true;  // goes at once at its end
    RunSeconds(playing + 0.1f);
    EXPECT_FALSE(again->object().activeSelf());
}

TEST_F(LunvikWorldTest, AFingerLostWithoutALiftStopsTheViewTurning) {
    auto& field = *Ui().touchField;
    auto& listener = static_cast<Engine::IPointerListener&>(field);
    const Vec2 at{1000, 400};
    Input::Device::FingerDown(0, at);
    RunFrames();
    listener.OnPointerDown({.fingerId = 0, .position = at});
    Input::Device::FingerMove(0, at + Vec2{40, 0});
    RunFrames();
    ASSERT_TRUE(field.Pressed);
    ASSERT_NE(field.TouchDist.x, 0);

    // A second press takes the drag over, and that finger is gone before the next frame without lifting.
    listener.OnPointerDown({.fingerId = 7, .position = at});
    RunFrames(2);
    EXPECT_FALSE(field.Pressed);
    EXPECT_EQ(field.TouchDist, Vec2{});
    Input::Device::FingerUp(0, at + Vec2{40, 0});
    RunFrames();
}

// A giant's blow throws a ride 20 m straight on in 0.8 s, through the wall, with the hit sound; the rider's load drops
// and a shield held takes nothing. A rival's blow throws it twice as far, toward the rival. Neither leaves the map.
TEST_F(LunvikWorldTest, AStruckRideIsThrownStraightThroughWallsAndLosesItsLoad) {
    SendRivalsAway();
    SendGiantsAway();
    GameManager02::Instance()->PlayerProfile().boosterProfile.ChangeShield(2);
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    const float full = ride.config.MoveSpeed;
    const auto rare = Wild(RarityType::Rare);
    ASSERT_TRUE(rare);
    ride.Teleport(rare->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.3f);
    ASSERT_EQ(action().zibbitChar, rare);
    Hud().OnStealZibbit();
    ASSERT_TRUE(action().stealing);

    std::vector<std::string> sounds;
    Owner ears;
    Audio::Started().Add(&ears, [&](const AudioClip& clip) { sounds.push_back(clip.name()); });
    const Vec3 gate = controller().gatePlayer->position();
    const Vec3 start = ride.transform().position();
    action().KnockBack(BossController::StrikeForce, BossController::StrikeHeight, BossController::StrikeTime);
    EXPECT_FALSE(action().stealing) << "a rider beside a giant keeps no load";
    EXPECT_EQ(GameManager02::Instance()->PlayerProfile().boosterProfile.shield, 2) << "no shield is used here";
    EXPECT_NE(std::ranges::find(sounds, "hit"), sounds.end());
    RunSeconds(ride.knockbackDuration + 0.1f);
    EXPECT_FALSE(ride.IsHit);
    const Vec3 thrown = ride.transform().position() - start;
    EXPECT_NEAR(Length(Flat(thrown)), ride.knockbackDistance, 0.1f);
    EXPECT_GT(Dot(Flat(thrown), Flat(start - gate)), 0) << "away from the gate";
    RunSeconds(2.5f);  // the rider reels until the hit clip has ended, and a second after

    // Beside the right-hand wall, a rival's blow from the wall's far side throws it through the wall, 40 m at most,
    // and it ends inside the map's walls.
    ride.Teleport({Layout::HalfWidth - 12, Layout::FloorY, -20});
    RunSeconds(0.2f);
    const Vec3 near = ride.transform().position();
    action().KnockBack2(near + Vec3{1, 0, 0}, 10, 7, 1, false);
    RunSeconds(ride.knockbackDuration + 0.1f);
    const Vec3 landed = ride.transform().position();
    EXPECT_GT(landed.x, near.x + 8) << "on through the wall's line, toward the blow";
    EXPECT_LE(landed.x, Layout::HalfWidth);
    EXPECT_NEAR(landed.z, near.z, 0.1f);
    RunSeconds(2.5f);

    // A point blow in the open throws it twice a giant's push, toward the attacker.
    ride.Teleport({0, Layout::FloorY, -30});
    RunSeconds(0.2f);
    const Vec3 open = ride.transform().position();
    action().KnockBack2(open + Vec3{0, 0, 1}, 10, 7, 1, false);
    RunSeconds(ride.knockbackDuration + 0.1f);
    EXPECT_NEAR(ride.transform().position().z - open.z, 2 * ride.knockbackDistance, 0.1f);
    EXPECT_FLOAT_EQ(ride.config.MoveSpeed, full);
}

// A giant that swings again the moment its rider is free: each blow lands in the very frame the last one lets go, so
// the hit clip has no frame to begin again in. Once the blows stop, the rider gets over the last and can act again.
TEST_F(LunvikWorldTest, ARiderStruckTheMomentHeIsFreeStillGetsOverIt) {
    SendRivalsAway();
    SendGiantsAway();  // asleep, its swings would come at their own times; its blow is dealt by hand
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    auto& giant = *controller()._mapManager->spawnBossManager->bosses.front();
    giant.target = ride.transform();
    int blows = 0;
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds
        if (!action().IsHit) {
            ++blows;
            giant.Attack();
        }
        RunFrames();
    }
    ASSERT_GE(blows, 3) << "the rider got over each blow";
    EXPECT_TRUE(RunUntil([&] { return action().CanInteract(); }, 4)) << "a second after the last blow's clip";
    EXPECT_TRUE(player().object().IsActive());
}

// A rider who gets off at once, or a little later, after a giant's blow reels as long as one who stays on the seat: a
// second after the hit clip has ended.
TEST_F(LunvikWorldTest, GettingOffStraightAfterABlowDoesNotCutTheReelShort) {
    SendRivalsAway();
    SendGiantsAway();  // asleep, its swings would come at their own times; its blow is dealt by hand
    auto& giant = *controller()._mapManager->spawnBossManager->bosses.front();
    // How long the rider reels when the blow lands and then gets off; from the blow until he can act again.
    const auto reel = [&](std::optional<float> getOffAfter) {
        controller().GetVehicle(VehicleType::Tiger);
        giant.target = controller()._vehicleController->transform();
        giant.Attack();
        EXPECT_TRUE(RunUntil([&] { return action().IsHit; }, 3)) << "the blow never landed";
        float reeled = 0;
        for (; !action().CanInteract() && reeled < 5; reeled += Time::Delta()) {
            if (getOffAfter && reeled >= *getOffAfter && Hud().btnExitVehicle->activeSelf()) Hud().ClickExitVehicle();
            RunFrames();
        }
        if (controller()._vehicleController) Hud().ClickExitVehicle();
        RunSeconds(1);
        return reeled;
    };
    const float seated = reel(std::nullopt);
    ASSERT_GT(seated, 1) << "a second after the hit clip";
    for (const float off : {0.0f, 0.2f, 0.4f}) {
        SCOPED_TRACE(fmt::format("got off {} s after the blow", off));
        EXPECT_NEAR(reel(off), seated, 0.05f);
    }
}

// A rival's swing at a rider lands on the ride, as the rival's choice of the player sends it: the ride is thrown twice
// a giant's push, the load drops, and nothing is taken until the rider has got over the blow.
TEST_F(LunvikWorldTest, ARivalsSwingThrowsARideAndCostsItsLoad) {
    const auto& bots = controller()._mapManager->spawnBotManager->ListBot;
    auto& bot = *bots.front();
    for (const auto& other : bots) {
        if (other != &bot) other->object().SetActive(false);
    }
    SendGiantsAway();
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    const auto zibbit = Wild(RarityType::Common);
    ASSERT_TRUE(zibbit);
    ride.Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.3f);
    ASSERT_EQ(action().zibbitChar, zibbit);
    Hud().OnStealZibbit();
    ASSERT_TRUE(action().stealing);

    ASSERT_TRUE(RunUntil([&] { return bot.IsAgentUsable() && !bot.isChangingState; }, 5));
    bot.agent->Warp(ride.transform().position() + Vec3{4, 0, 0});
    bot.attackTarget = player().transform();
    bot.ChangeState(MakeAttackState());
    const Vec3 start = ride.transform().position();
    ASSERT_TRUE(RunUntil([&] { return ride.IsHit; }, 5)) << "the swing reaches the ride";
    EXPECT_FALSE(action().stealing);
    EXPECT_FALSE(IsHeld(*zibbit));
    EXPECT_FALSE(action().CanInteract());
    RunSeconds(ride.knockbackDuration + 0.1f);
    EXPECT_GT(FlatDistance(ride.transform().position(), start), ride.knockbackDistance);
    EXPECT_TRUE(RunUntil([&] { return action().CanInteract(); }, 4)) << "a second after the hit clip";
}

// A rider who comes into a locked rival home with a zibbit taken from it is thrown out toward its way out, and the
// zibbit goes back to its slot.
TEST_F(LunvikWorldTest, ALockedRivalHomeThrowsARideOutAndTakesBackItsZibbit) {
    const auto slot = StandAtARivalSlot();
    ASSERT_TRUE(slot);
    SendGiantsAway();
    Hud().OnStealZibbitBot();
    ASSERT_TRUE(action().StealZibbitBot);
    const auto taken = slot->curZibbitChar;
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    auto& homeOfRival = *slot->home;
    const Vec3 out = homeOfRival.pointOut->position();
    ride.Teleport(Layout::PlayerSpawn.position);  // out of every home
    RunSeconds(0.3f);
    homeOfRival.LockDoor(60);
    ride.Teleport(slot->transform().position());
    const Vec3 start = ride.transform().position();
    ASSERT_TRUE(RunUntil([&] { return ride.IsHit; }, 1)) << "the locked home's trigger reaches the ride";
    EXPECT_FALSE(action().stealing);
    EXPECT_EQ(taken->object().parent().Get(), slot->pointZibbit.Get());
    RunSeconds(ride.knockbackDuration + 0.1f);
    const Vec3 thrown = Flat(ride.transform().position() - start);
    EXPECT_GT(Length(thrown), ride.knockbackDistance);
    EXPECT_GT(Dot(thrown, Flat(out - start)), 0) << "toward the way out";
}

// A giant's fist or head that reaches across the camera's line fades, however far off the line its body stands, and
// so does one beside the camera.
TEST_F(LunvikWorldTest, AGiantsPartAcrossTheCamerasLineFades) {
    SendRivalsAway();
    LullGiants();
    player().Teleport({0, Layout::FloorY, -20});
    RunSeconds(0.5f);
    const auto camera = Camera::Main();
    ASSERT_TRUE(camera && camera->object().parent());
    const Vec3 eye = camera->transform().position(), pivot = camera->object().parent()->position();
    const Vec3 across = Normalized(Cross(Axis::Up, pivot - eye));
    auto& giant = *controller()._mapManager->spawnBossManager->bosses.front();
    const Vec3 middle = (eye + pivot) * 0.5f;
    giant.agent->Warp(Vec3{middle.x, Layout::FloorY, middle.z} + across * 9.0f);  // its body well off the line
    RunFrames();
    std::vector<Ref<MeshRenderer>> parts = giant.object().FindAllInChildren<MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    const Ref<MeshRenderer> fist = parts.front();
    const float own = fist->alpha();
    fist->object().SetPosition(middle);  // as a swing or a stretch reaches across
    RunSeconds(0.5f);
    EXPECT_LT(fist->alpha(), 0.9f * own);

    // Beside the camera, 2 m off the line, it fades too: so near, a giant's head or fist fills much of the view.
    fist->object().SetPosition(giant.transform().position());
    RunSeconds(0.5f);
    ASSERT_NEAR(fist->alpha(), own, 0.01f) << "back to its own once out of the way";
    const Bounds drawn = fist->bounds();
    const Vec3 half = drawn.size() * 0.5f;
    const Vec3 beside = eye + across * (std::max(half.x, half.z) + 2.0f);
    fist->object().SetPosition(fist->object().position() + (beside - drawn.center()));
    RunSeconds(0.5f);
    EXPECT_LT(fist->alpha(), 0.9f * own);
}

TEST_F(LunvikWorldTest, ALoadedRideGoesBackToThePoolAndComesBackAtFullSpeed) {
    SendRivalsAway();
    LullGiants();
    controller().GetVehicle(VehicleType::Tiger);
    auto& ride = *controller()._vehicleController;
    const float full = ride.config.MoveSpeed;
    // A load slows the ride; the ride goes back to the pool slowed, and comes out of it at its own speed.
    const auto rare = Wild(RarityType::Rare);
    ASSERT_TRUE(rare);
    ride.Teleport(rare->transform().position() + Vec3{0, 0, 0.5f});
    RunSeconds(0.3f);
    ASSERT_EQ(action().zibbitChar, rare);
    Hud().OnStealZibbit();
    ASSERT_TRUE(action().stealing);
    EXPECT_LT(ride.config.MoveSpeed, full);
    controller().ExitVehicle();
    Hud().OnDrop();
    controller().EquipVehicle(VehicleType::Tiger);
    ASSERT_TRUE(controller()._vehicleController);
    EXPECT_FLOAT_EQ(controller()._vehicleController->config.MoveSpeed, full);
}

TEST_F(LunvikWorldTest, TurningOnTheFlatIgnoresHeightAndTurnsAtItsSpeed) {
    using namespace TransformExtensions;
    Object& self = NewObject("Self", {0, 0, 0});
    Object& other = NewObject("Other", {0, 6, 0});
    LookAtFlat(self, &other);  // straight above: no way to face
    EXPECT_NEAR(self.yaw(), 0, 1e-3f);
    other.SetPosition({10, 3, 0});
    LookAtFlat(self, &other);
    EXPECT_NEAR(self.yaw(), 90, 1e-3f);
    LookAtFlat2(self, &other);
    EXPECT_NEAR(DeltaAngle(self.yaw(), -90), 0, 1e-3f);
    LookAtFlat(self, nullptr);
    EXPECT_NEAR(DeltaAngle(self.yaw(), -90), 0, 1e-3f);

    // Three degrees in a frame at 180 degrees a second, however far it has to go.
    self.SetRotation({});
    other.SetPosition({0, 0, -10});
    RunFrames();
    LookAtSmoothFlat(self, other, 180);
    EXPECT_NEAR(std::abs(DeltaAngle(0, self.yaw())), 3, 1e-2f);
}

TEST_F(LunvikWorldTest, AJumpAskedForWhileHitWaitsForTheFirstFreeFrame) {
    SendRivalsAway();
    LullGiants();
    ASSERT_TRUE(player().Grounded);
    action().IsHit = true;
    player().OnJump();
    RunFrames(5);
    EXPECT_LE(player().verticalVelocity, 0);
    action().IsHit = false;
    RunFrames();
    EXPECT_GT(player().verticalVelocity, 0);
}

TEST_F(LunvikWorldTest, AtMostThreePetsFollowAndOneLetGoLeavesTheOthersBe) {
    SendRivalsAway();
    const auto& equipped = profile().inventoryProfile.petEquip;
    for (const PetType pet : {PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel,
                              PetType::NightwindDeer, PetType::Boneca})
        controller().EquipPet(pet);
    EXPECT_EQ(equipped, (std::vector{PetType::FlamingCorgy, PetType::NightwindDeer, PetType::UnicornPirazel}));
    ASSERT_EQ(controller().petControllers.size(), 3u);
    RunSeconds(1);
    const auto first = controller().petControllers[0], last = controller().petControllers[2];
    const Vec3 firstAt = first->transform().position();

    controller().UnequipPet(PetType::NightwindDeer);
    EXPECT_EQ(equipped, (std::vector{PetType::FlamingCorgy, PetType::UnicornPirazel}));
    ASSERT_EQ(controller().petControllers.size(), 2u);
    EXPECT_EQ(controller().petControllers[0].Get(), first.Get());
    EXPECT_EQ(controller().petControllers[1].Get(), last.Get());
    EXPECT_TRUE(IsNear(first->transform().position(), firstAt));

    // A pet equipped again comes alone: those that follow keep their places.
    player().Teleport(player().transform().position() + Vec3{0, 0, 6});
    RunSeconds(0.05f);
    const Vec3 firstNow = first->transform().position();
    controller().EquipPet(PetType::Boneca);
    ASSERT_EQ(controller().petControllers.size(), 3u);
    EXPECT_EQ(controller().petControllers[0].Get(), first.Get());
    EXPECT_EQ(controller().petControllers[1].Get(), last.Get());
    EXPECT_TRUE(IsNear(first->transform().position(), firstNow));
}

// A pet pad's video that ends once the player has gone still gives the pet, which follows him from his next visit.
TEST_F(LunvikWorldTest, APetWonAfterThePlayerHasGoneIsKeptForHisReturn) {
    player().object().Destroy();
    RunFrames();
    ASSERT_FALSE(controller()._pThirdPersonController);
    controller().EquipPet(PetType::Boneca);
    EXPECT_EQ(profile().inventoryProfile.petEquip, std::vector{PetType::Boneca});
    EXPECT_TRUE(controller().petControllers.empty());
}

// Stopped on the sled's pad, the stick steers the sled, seen by the camera that trails it; Jump gives the player back,
// where it stood, with the rig following it again.
TEST_F(LunvikWorldTest, TheToySledTakesTheStickUntilJump) {
    SendRivalsAway();
    LullGiants();
    const auto toy = Scenes::Find<ToySled>();
    ASSERT_TRUE(toy && toy->sled && toy->follow);
    EXPECT_FALSE(toy->sled->enabled());
    player().Teleport(toy->transform().position());
    RunSeconds(ToySled::Wait + 0.3f);
    ASSERT_TRUE(toy->IsSledding());
    EXPECT_FALSE(player().enabled());
    EXPECT_FALSE(controller().followPlayer->enabled());
    EXPECT_TRUE(toy->follow->enabled());

    const Vec3 start = toy->sled->transform().position();
    const Vec3 standing = player().transform().position();
    const auto stick = Joystick::Named("Move");
    ASSERT_TRUE(stick);
    Input::Device::FingerDown(4, stick->RestPixel());
    RunFrames(2);
    Input::Device::FingerMove(4, stick->RestPixel() + Vec2{0, stick->RadiusInPixels()});
    RunSeconds(2);
    EXPECT_GT(FlatDistance(toy->sled->transform().position(), start), 2);
    EXPECT_LT(Distance(player().transform().position(), standing), 0.01f);
    Input::Device::FingerUp(4, stick->RestPixel());
    RunFrames(2);

    player().OnJump();
    RunFrames(2);
    EXPECT_FALSE(toy->IsSledding());
    EXPECT_TRUE(player().enabled());
    EXPECT_TRUE(controller().followPlayer->enabled());
    EXPECT_FALSE(toy->follow->enabled());
    EXPECT_FALSE(toy->sled->enabled());
    EXPECT_FALSE(player().input.jump);  // the press that stopped it is no jump
}

// A blow to the player ends the sledding at once.
TEST_F(LunvikWorldTest, AnyHarmEndsTheSledding) {
    SendRivalsAway();
    LullGiants();
    const auto toy = Scenes::Find<ToySled>();
    ASSERT_TRUE(toy);
    player().Teleport(toy->transform().position());
    RunSeconds(ToySled::Wait + 0.3f);
    ASSERT_TRUE(toy->IsSledding());
    action().KnockBack2(player().transform().position() + Vec3{0, 0, 1}, 10, 7, 1, false);
    RunFrames(2);
    EXPECT_FALSE(toy->IsSledding());
    EXPECT_TRUE(player().enabled());
}

// Stopped on the lookout's pad, the rig glides up to the lookout's camera and hands over to it, with the stick put
// away; Jump glides it back to where it stood, following the player from at most 8 m.
TEST_F(LunvikWorldTest, TheLookoutTakesTheViewUpAndJumpBringsItBack) {
    SendRivalsAway();
    LullGiants();
    const auto lookout = Scenes::Find<Lookout>();
    ASSERT_TRUE(lookout && lookout->rig);
    auto& rig = *lookout->rig;
    ASSERT_FLOAT_EQ(rig._CameraCollider->dis_max, 10);
    player().Teleport(lookout->transform().position());
    RunFrames(12);  // the rig catches up, well before the wait is over
    ASSERT_FALSE(lookout->IsLooking());
    const Vec3 rigAt = rig.transform().position();
    RunSeconds(Lookout::Wait + CameraController::BlendTime + 0.2f);
    ASSERT_TRUE(lookout->IsLooking());
    EXPECT_TRUE(rig.IsOnShopCamera());
    EXPECT_TRUE(rig._ShopCamera->enabled());
    EXPECT_FALSE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._FollowPlayer->enabled());
    EXPECT_LT(Distance(rig.transform().position(), rig._ShopCamera->transform().position()), 0.01f);
    EXPECT_NEAR(rig.transform().yaw(), 180, 0.5f);
    EXPECT_FALSE(Ui().joystick->object().activeSelf());
    EXPECT_TRUE(rig._ShopCamera->object().Find<Ormund::FirstPersonCamera>()->enabled());
    EXPECT_FALSE(player().enabled());

    player().OnJump();
    RunSeconds(CameraController::BlendTime + 0.1f);
    EXPECT_FALSE(lookout->IsLooking());
    EXPECT_FALSE(rig.IsOnShopCamera());
    EXPECT_TRUE(rig._MainCamera->enabled());
    EXPECT_FALSE(rig._ShopCamera->enabled());
    EXPECT_TRUE(rig._FollowPlayer->enabled());
    EXPECT_FLOAT_EQ(rig._CameraCollider->dis_max, 10) << "the arm it had on foot, not the rig's return length";
    EXPECT_LT(Distance(rig.transform().position(), rigAt), 1.5f);  // it had crept on a little meanwhile
    EXPECT_TRUE(player().enabled());
    EXPECT_TRUE(Ui().joystick->object().activeSelf());
}

// A rival home's signs show only while the player is within 70 m of them, and turn to the camera.
TEST_F(LunvikWorldTest, ARivalHomesSignsShowOnlyWhileThePlayerIsNear) {
    const auto homes = Scenes::FindAll<LvBotHome>();
    ASSERT_FALSE(homes.empty());
    const LvBotHome& home = *homes.front();
    const auto owner = home.textGate->object().Find<CameraFoward>();
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->activeDistance, 70);
    const Vec3 sign = home.textGate->transform().position();
    for (const float away : {60.0f, 80.0f, 65.0f}) {
        // Straight out from the sign along the floor, wherever the map lets the player stand.
        player().Teleport(Vec3{sign.x, player().transform().position().y, sign.z - away});
        RunSeconds(0.2f);
        const float apart = Distance(player().transform().position(), sign);
        EXPECT_EQ(home.textGate->enabled(), apart <= 70) << apart;
        EXPECT_EQ(home.textTime->enabled(), apart <= 70) << apart;
    }
    const auto camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_GT(glm::dot(owner->transform().forward(), camera->transform().forward()), 0.99f);
}

// The banner over the zone's mouth tells what lies past it; from the start it reads whole, on foot and riding, where
// the HUD's two rows at the top leave it room, and a rider passes under it.
TEST_F(LunvikWorldTest, TheBannerOverTheZoneReadsClearOfTheHudOnFootAndRiding) {
    SendRivalsAway();
    const auto arch = controller()._mapManager->object().FindChild("Arch");
    ASSERT_TRUE(arch);
    const Object& banner = *arch->FindChild("Frame");
    const auto clear = [&](const Area& seen) {
        return std::ranges::none_of(HudAreas(), [&](const Area& hud) { return hud.Overlaps(seen); });
    };
    const auto drawn = [](const Object& root) {
        Bounds all;
        const std::function<void(const Object&)> walk = [&](const Object& each) {
            if (const auto mesh = each.Find<MeshRenderer>(); mesh && mesh->IsActiveAndEnabled())
                all.Include(mesh->bounds());
            for (const auto& child : each.children()) walk(*child);
        };
        walk(root);
        return all;
    };
    const Vec2 was = Screen::Size();
    for (const bool riding : {false, true}) {
        if (riding) controller().GetVehicle(VehicleType::Tiger);
        RunSeconds(1);
        if (riding) {
            ASSERT_TRUE(controller()._vehicleController);
            Bounds rider = drawn(player().object());
            rider.Include(drawn(controller()._vehicleController->object()));
            EXPECT_LT(rider.max.y + 0.2f, drawn(banner).min.y) << "the rider's head clears it";
        }
        for (const auto [width, height] : Screens) {
            SCOPED_TRACE(fmt::format("{}x{}{}", width, height, riding ? ", riding" : ""));
            Screen::SetSize(width, height);
            RunSeconds(0.3f);
            const Area seen = SeenArea(banner);
            EXPECT_TRUE(clear(seen));
            EXPECT_TRUE(seen.min.y >= 0 && seen.max.y <= height) << "whole";
        }
    }
    Screen::SetSize(static_cast<int>(was.x), static_cast<int>(was.y));
}

}  // namespace
}  // namespace Lunvik
