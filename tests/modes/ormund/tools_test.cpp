/*
 * Tries the guns, the map-clearing tool, the ad break, the player's weapons and skins and the
 * Cubeland outfit window. The gun test needs no scene; the OrmundToolsTest cases reach houses,
 * player and vehicles through root, and the last fixture opens the mode itself, because the saved
 * game mode has to be set first. The tests act on live objects, let frames or seconds run where an
 * effect comes late, then read state or captured log lines. Some developer tools are run by name
 * through the mode's debugActions, others by direct call.
 */
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/info_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/outfit_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/interface/profile/pref_keys.h"
#include "modes/ormund/mode.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/house/slot.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/tools/guns.h"
#include "modes/ormund/world/tools/scene_tools.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

TEST(OrmundGunTest, AGunShootsItsAmmunitionAndThenOnlySaysItIsEmpty) {
    struct Case {
        std::unique_ptr<IGun> gun;
        std::string name, shot, empty;
        int ammo;
    };
    // The shot text is that of the last round, since the number is what remains after firing: the
    // pistol's tenth shot and the shotgun's fifth both report 0.
    Case cases[] = {{std::make_unique<Pistol>(), "Pistol", "Bắn! Còn lại: 0", "Hết đạn!", 10},
                    {std::make_unique<Shotgun>(), "Shotgun", "💥 Shotgun bắn! Còn 0", "Shotgun hết đạn!", 5}};
    for (Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(c.gun->Name(), c.name);
        ASSERT_EQ(c.gun->Ammo(), c.ammo);
        for (int shot = 1; shot <= c.ammo; ++shot) {
            c.gun->Shoot();
            EXPECT_EQ(c.gun->Ammo(), c.ammo - shot);
        }
        EXPECT_TRUE(log.Has(c.shot)) << c.name;
        // Read before the extra shots below: firing the last round must not yet say that the gun
        // is empty.
        EXPECT_FALSE(log.Has(c.empty)) << c.name;
        c.gun->Shoot();
        c.gun->Shoot();
        EXPECT_EQ(c.gun->Ammo(), 0);
        // The lambda is a projection that turns a line into true or false, and count tallies the
        // trues. Two shots with nothing left must give two lines, so a gun that complains just
        // once fails here.
        EXPECT_EQ(std::ranges::count(log.lines, true,
                                     [&](const std::string& line) { return line.find(c.empty) != std::string::npos; }),
                  2)
            << c.name;
    }
}

class OrmundToolsTest : public OrmundSceneTest {
protected:
    // The index counts within floors[0]; slots of upper floors are not reached through this
    // helper.
    static Slot& SlotOf(House& house, int index) { return *house.floors[0]->floorSlots.at(index); }
};

TEST_F(OrmundToolsTest, TheMapCarriesItsMarkersAndATargetThatFeelsNothing) {
    const auto tools = Scenes::Find<DestroyZibbitInMap>();
    ASSERT_TRUE(tools);
    Object& map = tools->object();
    const auto start = map.FindChild("RoadStartMarker");
    ASSERT_TRUE(start);
    // Compared exactly, so the channels are written as float fractions: 4.0f / 255 is about
    // 0.0157, where 4 / 255 in integers would give 0.
    EXPECT_EQ(start->Get<Sphere>().gizmoColor, (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_EQ(map.Get<TagSelectorExample>().selectedTag, "Player");

    TestEnemy& dummy = map.Get<TestEnemy>();
    EXPECT_EQ(&dummy.TargetObject(), &map);
    EXPECT_FALSE(dummy.IsHitAttack());
    // The flag is raised first so that a hit which cleared it would show. The log capture starts
    // after that, so it hears the hit and nothing earlier.
    dummy.SetHitAttack(true);
    LogCapture log;
    dummy.TakeDamage(dummy.transform(), true);
    EXPECT_TRUE(dummy.IsHitAttack());
    EXPECT_TRUE(log.lines.empty());
}

// Clearing the map leaves nothing that points at a destroyed zibbit: no slot full of nothing, no rival carrying
// nothing, and no pool that hands out a dead copy.
TEST_F(OrmundToolsTest, ClearingTheMapEmptiesSlotsHandsAndPools) {
    // Four zibbits are set up in different situations: one earning in a slot, one in a rival's
    // hands, one waiting in its pool and one in a rival's house.
    House& home = root->PlayerHouse();
    House& rival = *root->_houseManager->houseList.at(0);
    const auto earning = Place(SlotOf(home, 0));
    // Income has to be running beforehand, or the later check that this slot no longer earns would
    // prove nothing.
    SlotOf(home, 0).StartLoop();
    Place(SlotOf(home, 1));
    const auto bots = Scenes::FindAll<BotAction>();
    ASSERT_FALSE(bots.empty());
    BotAction& thief = *bots.front();
    ASSERT_TRUE(thief.PickUp(SlotOf(home, 1)));
    ASSERT_TRUE(thief.IsCarrying());
    const auto road = ObjectPool::Instance().InstantiateZibbitMonster(ZibbitType::TimCheese, {0, 0, 0});
    road->ReturnToPool();  // waits inactive in its pool
    Place(SlotOf(rival, 2));

    auto& tools = *Scenes::Find<DestroyZibbitInMap>();
    tools.Validate();
    // At least 4 rather than exactly 4, as the scene may hold zibbits of its own besides those
    // placed here. The inactive one in the pool counts too.
    EXPECT_GE(tools.zibbitMonsters.size(), 4u);
    tools.DestroyAll();
    EXPECT_TRUE(tools.zibbitMonsters.empty());
    // These references were taken before the clearing and turn false once their objects are
    // destroyed.
    EXPECT_FALSE(earning);
    EXPECT_FALSE(road);
    for (Slot* slot : {&SlotOf(home, 0), &SlotOf(home, 1), &SlotOf(rival, 2)}) {
        EXPECT_TRUE(slot->IsEmpty());
        EXPECT_FALSE(slot->income.IsEarning());
    }
    EXPECT_FALSE(thief.IsCarrying());
    // The slot he took it from must be forgotten along with the zibbit.
    EXPECT_FALSE(thief._StealSlot);

    // Asks for the same type that was just destroyed while pooled: the pool must give a live copy
    // and not stumble over the dead one.
    LogCapture log;
    const auto fresh = ObjectPool::Instance().InstantiateZibbitMonster(ZibbitType::TimCheese, {0, 0, 0});
    EXPECT_TRUE(fresh && fresh->object().IsActive());
    EXPECT_FALSE(log.Has("null entry"));

    // A list whose entries are gone already is only emptied.
    tools.zibbitMonsters = {fresh};
    fresh->object().DestroyNow();
    tools.DestroyAll();
    EXPECT_TRUE(tools.zibbitMonsters.empty());
    // Nothing is checked afterwards; the frames themselves give updates a chance to touch
    // something destroyed.
    RunFrames(2);
}

TEST_F(OrmundToolsTest, TheDebugActionClearsTheWholeMap) {
    Place(SlotOf(root->PlayerHouse(), 0));
    // Inactive ones are included here and below, so copies waiting in pools must be gone as well.
    ASSERT_FALSE(Scenes::FindAll<ZibbitMonster>(Inactive::Include).empty());
    // Kept in a local because the iterator found next points into it.
    const auto actions = Mode().debugActions;
    const auto clear = std::ranges::find(actions, std::string("DestroyAllZibbits"), &DebugAction::name);
    ASSERT_NE(clear, actions.end());
    clear->run();
    EXPECT_TRUE(Scenes::FindAll<ZibbitMonster>(Inactive::Include).empty());
    RunSeconds(2);  // the road goes on from its pool
}

TEST_F(OrmundToolsTest, TheAdBreakSaysWhenItComesAndWhenItGoes) {
    Owner ears;
    int opened = 0, closed = 0;
    ListenAlways<OpenInterAdsEvent>(&ears, [&] { ++opened; });
    ListenAlways<CloseInterAdsEvent>(&ears, [&] { ++closed; });
    AdsBonusRewardPanel& panel = *Ui().adsBonusRewardPanel;
    panel.Show();
    // Each event is given a second to arrive. Opening must raise its own event once and not the
    // closing one.
    RunSeconds(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    panel.Hide();
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
}

// Empty hands and the sword both take the pose of one who holds no weapon, unless a zibbit rides on him or he
// rides.
TEST_F(OrmundToolsTest, TheWeaponButtonsResetLeavesNoWeaponAndTheNormalPose) {
    auto& player = *root->_pThirdPersonController;
    auto& action = *player._pThirdPersonAction;
    ButtonWeapon& button = *Ui().inGamePanel->buttonWeapon;
    // Reads the object's own active flag and gives false when no weapon of that type is listed.
    // The sword checks that expect true show that it is listed.
    const auto shown = [&](WeaponType type) {
        for (const auto& weapon : player._weapons->weaponList)
            if (weapon->weaponType == type) return weapon->object().activeSelf();
        return false;
    };
    // Starts from the trap pose so that Normal afterwards is a real change and not what was there
    // before.
    action.SetPlayerAnimationType(static_cast<int>(PlayerAnimType::UseTrap));
    button.ResetButton();
    EXPECT_EQ(action.IdleId, static_cast<int>(PlayerAnimType::Normal));
    EXPECT_EQ(action.MoveId, static_cast<int>(PlayerAnimType::Normal));
    EXPECT_FALSE(shown(WeaponType::Sword));
    EXPECT_FALSE(button.object().activeSelf());

    action.SetPlayerAnimationType(static_cast<int>(PlayerAnimType::UseTrap));
    button.SetSwordWeapon();
    EXPECT_TRUE(shown(WeaponType::Sword));
    EXPECT_EQ(action.IdleId, static_cast<int>(PlayerAnimType::Normal));
    EXPECT_EQ(button.weaponType, WeaponType::Sword);

    House& rival = *root->_houseManager->houseList.at(0);
    const auto loot = Place(SlotOf(rival, 0));
    // Setting marks the zibbit as the one within reach; the next call picks it up. The order
    // matters, as the second works on what the first has set.
    action.SetStealZibbitMonster(loot);
    action.OnStealZibbitMonster();
    ASSERT_TRUE(action.IsCarrying());
    player._playerSkin->ResetPlayerStatus();
    EXPECT_EQ(action.IdleId, static_cast<int>(PlayerAnimType::ZibbitHold));
    EXPECT_FALSE(shown(WeaponType::Sword));
    // Gives the loot back, so that the ride below starts with free hands.
    action.RestoreZibabitMonster();

    // A rider keeps his seat.
    root->GetVehicle(VehicleType::CandyCar);
    ASSERT_TRUE(root->_vehicleController);
    const int seated = action.IdleId;
    // If the seat's pose were Normal, the sword's own switch to Normal would go unnoticed in the
    // comparison below.
    ASSERT_NE(seated, static_cast<int>(PlayerAnimType::Normal));
    player._playerSkin->SetPlayerSwordInfo();
    EXPECT_EQ(action.IdleId, seated);
    EXPECT_TRUE(shown(WeaponType::Sword));
}

// The developer's tools for the figure, from the debug options: each weapon in turn, traps too, and the next skin's
// look from the mode's looks or from the skin's own.
TEST_F(OrmundToolsTest, TheFiguresToolsArmItAndPaintIt) {
    const auto actions = Mode().debugActions;
    // A failed ASSERT returns from this lambda alone, so after a missing action the test still
    // goes on to its next step.
    const auto run = [&](std::string_view name) {
        const auto found = std::ranges::find(actions, name, &DebugAction::name);
        ASSERT_NE(found, actions.end()) << name;
        found->run();
    };
    PlayerSkin& skin = *root->_pThirdPersonController->_playerSkin;
    Shared::WeaponRack& hands = *skin.playerAnimation;
    // Lists the types whose objects are switched on, skipping empty entries. Index and type are
    // taken as the same number, which is why the list's size is compared with the enum's below.
    const auto shown = [&] {
        std::vector<WeaponType> held;
        for (std::size_t type = 0; type < skin.weaponList.size(); ++type)
            if (skin.weaponList[type] && skin.weaponList[type]->activeSelf())
                held.push_back(static_cast<WeaponType>(type));
        return held;
    };
    ASSERT_EQ(skin.weaponList.size(), EnumValues<WeaponType>().size());

    skin.weaponType = WeaponType::BaseballBat;
    // Called directly it shows the type already set, while the debug action steps on first:
    // BaseballBat becomes BearTrap, and Lava comes round to None.
    skin.TestChangeWeapon();
    EXPECT_EQ(shown(), std::vector{WeaponType::BaseballBat});
    const Ref<Shared::Weapon> bat = hands.playerTakeDamage;
    ASSERT_TRUE(bat);
    run("TestChangeWeapon");  // the bear trap is held, and the bat's hit volume stays the swing's
    EXPECT_EQ(skin.weaponType, WeaponType::BearTrap);
    EXPECT_EQ(shown(), std::vector{WeaponType::BearTrap});
    EXPECT_EQ(hands.playerTakeDamage.Get(), bat.Get());
    skin.weaponType = WeaponType::Lava;
    run("TestChangeWeapon");  // round to empty hands
    EXPECT_EQ(skin.weaponType, WeaponType::None);
    // Empty hands have an entry of their own in the list, so the result is {None} and not an empty
    // vector.
    EXPECT_EQ(shown(), std::vector{WeaponType::None});

    const CharacterType worn = skin.characterType;
    const auto& types = EnumValues<CharacterType>();
    const auto at = std::ranges::find(types, worn);
    // The worn skin needs a successor in the enum. The first half guards the second, since
    // stepping past the end would be undefined.
    ASSERT_TRUE(at != types.end() && std::next(at) != types.end());
    const CharacterType next = *std::next(at);
    run("SetCharacterMaterial");
    EXPECT_EQ(skin.character->skin(), EnumName(worn)) << "a frame later";
    RunFrames(2);
    EXPECT_EQ(skin.character->skin(), EnumName(next));

    // The skin's own looks may differ from the mode's; one that lacks the skin shown says so and paints nothing.
    skin.materialCollection.charBodyMaterialDict[worn] = EnumName(next);
    // The entry for the worn skin was pointed at the next one's look, so the two methods must
    // differ: this one reads the skin's own collection and gives next, the one without the 2 gives
    // worn.
    skin.ChangeSpecificMaterial2(worn);
    EXPECT_EQ(skin.character->skin(), EnumName(next));
    skin.ChangeSpecificMaterial(worn);
    EXPECT_EQ(skin.character->skin(), EnumName(worn));
    LogCapture log;
    skin.materialCollection.charBodyMaterialDict.erase(worn);
    // The type is set back to worn, whose entry has just been erased; the message then names worn
    // although next is the argument.
    skin.SetType(worn);
    skin.SetCharacterMaterial2(next);
    RunFrames(2);
    EXPECT_TRUE(log.Has(fmt::format("Material for {} not found in collection.", worn)));
    EXPECT_EQ(skin.character->skin(), EnumName(worn));
    // Only the worn entry was erased, so the step to the next skin still finds its look.
    run("SetCharacterMaterial2");
    RunFrames(2);
    EXPECT_EQ(skin.character->skin(), EnumName(next));
}

TEST_F(OrmundToolsTest, TheGirlsFiguresWearTheGirlsSkin) {
    for (const CharacterType type : {CharacterType::GirlDefault, CharacterType::Default}) {
        Object& figure = PlayerTemplate(type).Instantiate().object();
        const auto skin = figure.FindInChildren<PlayerSkin>();
        ASSERT_TRUE(skin) << EnumName(type);
        // Checks both ways: the girl's figure must have a GirlSkin and the default figure must
        // not.
        EXPECT_EQ(figure.FindInChildren<GirlSkin>().Get() != nullptr, type == CharacterType::GirlDefault)
            << EnumName(type);
        figure.DestroyNow();
    }
}

class OrmundCubelandOutfitsTest : public Common::ModeTest {};

TEST_F(OrmundCubelandOutfitsTest, TheCandyWorldsOutfitButtonOpensItsLookBook) {
    // Stored before Open, because the scene is set up for the world that is saved at that moment.
    Store::SetInt(PlayerPrefKey::GAME_MODE, static_cast<int>(GameMode::Cubeland));
    Open(Mode());
    RunSeconds(1);
    const auto book = Scenes::Find<OutfitCubelandPanel>(Inactive::Include);
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->IsVisible());
    const auto button = Ui().infoPanel->object().FindChild("Outfits");
    ASSERT_TRUE(button);
    button->FindInChildren<Button>(Inactive::Include)->Press();
    RunSeconds(1);
    EXPECT_TRUE(book->IsVisible());
    const auto outfits = Scenes::Find<OutfitPanel>(Inactive::Include);
    // Passes whether the ordinary outfit panel was never made or is merely hidden.
    EXPECT_FALSE(outfits && outfits->IsVisible());
    EXPECT_TRUE(book->object().FindChild("Look_Default"));
}

}  // namespace
}  // namespace Ormund
