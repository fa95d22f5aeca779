/*
 * Opens the mode, points its player's movement at a local config, and checks how worn coils and
 * the equipped skin change the speed and jump worked out from that config. Coils are put on either
 * by writing the equip profile and calling ApplyCoilBuffs, or through the debug calls, which bring
 * the bonuses up to date themselves. A last test, which needs no scene, checks how a skin is read
 * from a template's name.
 */
#include "engine/platform/store.h"
#include "hub/game_manager.h"
#include "modes/glastor/mode.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "tests/modes/mode_test.h"

namespace Glastor {
namespace {

class CoilTest : public Common::ModeTest {};

TEST_F(CoilTest, CoilsAndFlashSkinsRaiseSpeedAndJumpWithinTheCaps) {
    Open(RuskelMode());
    const auto player = Scenes::Find<Player>(Inactive::Include);
    ASSERT_TRUE(player);
    PlayerConfig config;
    player->playerMove->playerConfig = &config;
    player->coilController->player = player;

    struct Case {
        float speed, jump;
        std::vector<CoilType> coils;
        CharacterType skin;
        float wantSpeed, wantJump;
    };
    // Wanted values are base times bonus, cut at 20 for speed and 25 for jump. A speed coil alone
    // gives 5 * 2.5 = 12.5, so the first row's base of 10 is already past the cap with it.
    const std::vector<Case> cases{
        {10, 10, {CoilType::SpeedCoil, CoilType::FusionCoil}, CharacterType::Flash_Cosmic, 20, 10 * 1.8f},
        {5, 10, {CoilType::SpeedCoil}, CharacterType::Default, 12.5f, 10},
        {8, 10, {CoilType::GravityCoil, CoilType::FusionCoil}, CharacterType::Default, 8 * 1.5f, 25},
        {24, 30, {}, CharacterType::Default, 20, 25},  // a base above the caps comes down to them
    };
    for (const Case& test : cases) {
        config.speed = test.speed;
        config.jumpForce = test.jump;
        EquipProfile().equippedCoils = test.coils;
        SkinProfile().skinEquip = test.skin;
        // The rows share one player with no reset between them, so each call must replace the last
        // row's bonuses rather than add to them.
        player->coilController->ApplyCoilBuffs();
        EXPECT_FLOAT_EQ(player->playerMove->calculatedSpeed(), test.wantSpeed) << test.speed;
        EXPECT_FLOAT_EQ(player->playerMove->jumpForce(), test.wantJump) << test.jump;
    }
}

// The debug options put coils on past the limit of three and take them all off, without saving, and the bonuses
// follow; the model map forgets what is no longer worn.
TEST_F(CoilTest, TheDebugCoilsChangeTheBonusesButNotTheSave) {
    Open(RuskelMode());
    const auto player = Scenes::Find<Player>(Inactive::Include);
    ASSERT_TRUE(player);
    PlayerConfig config;
    config.speed = 4;
    config.jumpForce = 5;
    player->playerMove->playerConfig = &config;
    glas_CoilController& coils = *player->coilController;
    coils.player = player;
    EquipProfile().equippedCoils = {CoilType::GravityCoil};
    coils.spawnedCoilModels[CoilType::GravityCoil] = {};
    coils.spawnedCoilModels[CoilType::FusionCoil] = {};
    // Taken after the profile is set up, so the comparison at the end covers the debug calls
    // alone.
    const Store::Values saved = Store::All();

    coils.Debug_AddCoil(CoilType::SpeedCoil);
    // Adding a coil already worn changes nothing: the list stays at two and the speed at 4 * 2.5 =
    // 10.
    coils.Debug_AddCoil(CoilType::SpeedCoil);
    EXPECT_EQ(EquipProfile().equippedCoils, (std::vector{CoilType::GravityCoil, CoilType::SpeedCoil}));
    EXPECT_FLOAT_EQ(player->playerMove->calculatedSpeed(), 4 * 2.5f);
    EXPECT_EQ(coils.spawnedCoilModels.size(), 1u);
    EXPECT_TRUE(coils.spawnedCoilModels.contains(CoilType::GravityCoil));

    coils.Debug_ClearCoils();
    EXPECT_TRUE(EquipProfile().equippedCoils.empty());
    EXPECT_FLOAT_EQ(player->playerMove->calculatedSpeed(), 4);
    EXPECT_FLOAT_EQ(player->playerMove->jumpForce(), 5);
    EXPECT_TRUE(coils.spawnedCoilModels.empty());
    EXPECT_EQ(Store::All(), saved);
}

}  // namespace
}  // namespace Glastor

namespace Glastor {
namespace {

// Whatever follows the skin's name is ignored, and a name that matches no skin gives Default.
TEST(SkinNameTest, ATemplatesNameGivesItsSkin) {
    const std::vector<std::pair<std::string, CharacterType>> cases{
        {"Kitty_Skin_02", CharacterType::Kitty},
        {"KittyOnMap", CharacterType::Kitty},
        {"", CharacterType::Default},
        {"NoSuchFigure", CharacterType::Default},
    };
    for (const auto& [name, skin] : cases) EXPECT_EQ(Glas_PlayerSkin::ParseCharacterTypeFromName(name), skin) << name;
}

}  // namespace
}  // namespace Glastor
