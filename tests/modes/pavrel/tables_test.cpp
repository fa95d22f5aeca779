/*
 * Checks the mode's balance tables as relations between rows and between tables, so figures can be
 * retuned as long as order, limits and cross-references still hold. The fixture tests call Enter()
 * first and then read the tables through Game(), comparing some of them with the shared price
 * scale, the sky file and the hub's character list. The last test needs no entered mode: it parses
 * small JSON rows directly and expects bad ones to be refused with a FatalFault.
 */
#include <set>

#include "engine/base/fault.h"
#include "hub/game_manager.h"
#include "modes/pavrel/data/player_config.h"
#include "modes/shared/economy/price_scale.h"
#include "tests/modes/pavrel/pavrel_test.h"

namespace Pavrel {
namespace {

using PavrelTablesTest = PavrelTest;

/// Levels 1 to n in order, each costing more than the one before.
template <class Row>
void ExpectLevelsFromOne(const std::vector<Row>& rows, int Row::* level, const char* table) {
    // A short table ends this helper but not the calling test, so the tables after it are still
    // checked.
    ASSERT_GE(rows.size(), 25u) << table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Index i must hold level i + 1, so rows[4] is level 5; a gap, a duplicate or a swapped
        // pair shows up here.
        EXPECT_EQ(rows[i].*level, static_cast<int>(i) + 1) << table;
        // The comparison is strict, so two levels at the same price fail. The first row has no
        // predecessor to compare with.
        if (i > 0) EXPECT_GT(rows[i].MonneyCost, rows[i - 1].MonneyCost) << table << " level " << i + 1;
    }
}

TEST_F(PavrelTablesTest, LevelsRunFromOneAndGetDearer) {
    Enter();
    ExpectLevelsFromOne(Game().rawSpeedData.rawSpeedDatas, &RawSpeedData::Level, "speed");
    ExpectLevelsFromOne(Game().rawHealthData.rawHealthDatas, &RawHealthData::Level, "health");
    ExpectLevelsFromOne(Game().rawMonneyBonusData.rawMonneyBonusDatas, &RawMonneyBonusData::Level, "money bonus");
    ExpectLevelsFromOne(Game().RawRebirthDataData.rawRebirthDatas, &RawRebirthData::RebirthLevel, "rebirth");
    EXPECT_GE(Game().RawRebirthDataData.rawRebirthDatas.size(), 45u);

    // Level 1 is where everyone starts, but its money-bonus cost is the base of the first rewards.
    EXPECT_EQ(Game().rawSpeedData.rawSpeedDatas[0].MonneyCost, 0);
    EXPECT_EQ(Game().rawHealthData.rawHealthDatas[0].MonneyCost, 0);
    EXPECT_GT(Game().rawMonneyBonusData.rawMonneyBonusDatas[0].MonneyCost, 0);
    EXPECT_GE(Game().rawSpeedData.rawSpeedDatas.back().TrueSpeed, 30);
    EXPECT_EQ(LoadPlayerConfig().speed,
              Game().rawSpeedData.rawSpeedDatas[0].TrueSpeed);  // what a template shows before set-up
    // One index walks both tables, so the health table needs at least as many rows as the speed
    // table. Each level must improve on the last, or a player would pay more for nothing.
    for (std::size_t i = 1; i < Game().rawSpeedData.rawSpeedDatas.size(); ++i) {
        EXPECT_GT(Game().rawSpeedData.rawSpeedDatas[i].TrueSpeed, Game().rawSpeedData.rawSpeedDatas[i - 1].TrueSpeed);
        EXPECT_GT(Game().rawHealthData.rawHealthDatas[i].healthPlus,
                  Game().rawHealthData.rawHealthDatas[i - 1].healthPlus);
    }
}

// The rebirth count is the other modes' too, where it pays more: a rebirth here must be no cheap way to one there.
TEST_F(PavrelTablesTest, NoRebirthCostsLessThanInTheOtherModes) {
    Enter();
    const auto elsewhere = Shared::PriceScale::Load().rebirths;
    for (const auto& row : Game().RawRebirthDataData.rawRebirthDatas) {
        // The rebirth level itself is the index into the other modes' prices, so with 10 entries
        // levels 1 to 9 are compared and level 10 onwards has no counterpart. std::ssize keeps the
        // comparison signed.
        if (row.RebirthLevel < std::ssize(elsewhere)) {
            EXPECT_GE(static_cast<double>(row.MonneyCost), elsewhere[row.RebirthLevel])
                << "rebirth " << row.RebirthLevel;
        }
    }
}

TEST_F(PavrelTablesTest, EveryWorldHasItsRowSkyBotsAndFourEnemiesOfItsOwn) {
    Enter();
    const Data skies = Data::Load("art/skies.json");
    // Declared outside the world loop so that it gathers templates across worlds: an enemy type
    // used twice, even in two different worlds, makes insert report false.
    std::set<EnemyType> templates;
    for (const WordType world : EnumValues<WordType>()) {
        SCOPED_TRACE(EnumName(world));
        const auto* row = Game().rawWorldData.Find(world);
        // A missing row stops the whole test here, because the lines below dereference the
        // pointer.
        ASSERT_TRUE(row);
        EXPECT_GE(row->monneyBonus, 1);
        // At the limit of 5 a finish pays 4 * 5 = 20 times the cost.
        EXPECT_LE(row->monneyBonus, 5);  // a finish pays four times the cost times this
        ASSERT_TRUE(Game().materialCollection.GetSky(world));
        EXPECT_TRUE(skies.Has(Game().materialCollection.GetSky(world)->mat_sky));
        const auto* bots = Game().rawAIData.Find(world);
        ASSERT_TRUE(bots);
        // Equal bounds pass and give every bot the same health.
        EXPECT_LE(bots->AIHPMin, bots->AIHPMax);
        int enemies = 0;
        for (const auto& enemy : Game().rawEnemyDataData.rawEnemyDatas) {
            if (enemy.WordType != world) continue;
            ++enemies;
            EXPECT_TRUE(templates.insert(enemy.EnemyType).second) << EnumName(enemy.EnemyType);
            // Compared by name, so the two enums need not give an enemy the same number.
            EXPECT_EQ(EnumName(enemy.pz67_SoundType), EnumName(enemy.EnemyType));
            EXPECT_GT(enemy.RateAppear, 0);
        }
        EXPECT_EQ(enemies, 4);
    }
    // Later worlds ask more of the player before they open.
    EXPECT_LT(Game().rawWorldData.Find(WordType::World2)->reBirthNeed,
              Game().rawWorldData.Find(WordType::World3)->reBirthNeed);
    // These boosts must be paid for with at least one video; the last test shows a count of 0
    // refused at parsing.
    for (const IapType boost : {IapType::DoubleCash, IapType::DoubleHealth, IapType::DoubleSpeed}) {
        const auto* row = Game().rawIAPShopData.Find(boost);
        ASSERT_TRUE(row) << EnumName(boost);
        EXPECT_EQ(row->BuyType, BuyType::Video);
        EXPECT_GE(row->VidCount, 1);
    }
    EXPECT_FALSE(Game().rawInterData.rawInterDatas.empty());
    EXPECT_FALSE(Game().rawBotName67Data.commonRawBotNames.empty());
    EXPECT_FALSE(Game().rawSlapData.rawSlapDatas.empty());
    for (const auto& outfit : Game().rawOutFitSpawnData.pzRawOutFitSpawns) {
        // Characters are looked up in the hub's table, so an outfit added here needs its character
        // there too.
        EXPECT_TRUE(Hub().rawCharacterTypeData.Find(outfit.CharacterType)) << EnumName(outfit.CharacterType);
    }
}

TEST_F(PavrelTablesTest, TwoEnemySoundsThatShareANumberShareTheirClip) {
    Enter();
    // With equal values the two enumerators are indistinguishable to GetClip, so the lookup of
    // Enemy13 below covers Enemy12 as well.
    EXPECT_EQ(static_cast<int>(pz67_SoundType::Enemy13), static_cast<int>(pz67_SoundType::Enemy12));
    EXPECT_TRUE(Game().pz_67AudioProfile.GetClip(pz67_SoundType::Enemy13));
    EXPECT_TRUE(Game().pz_67AudioProfile.GetClip(pz67_SoundType::Flash_StartRun));
}

TEST(PavrelTableRows, AWorldRowThatCannotPlayNamesItsField) {
    // Each row is paired with the field that should be blamed: an unaccepted world, a bonus of 0,
    // a negative rebirth need and an absent name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"WordType": "World4", "WorldName": "x", "reBirthNeed": 0, "vidCount": 0, "monneyBonus": 1})", "WordType"},
        {R"({"WordType": "World2", "WorldName": "x", "reBirthNeed": 0, "vidCount": 0, "monneyBonus": 0})",
         "monneyBonus"},
        {R"({"WordType": "World2", "WorldName": "x", "reBirthNeed": -1, "vidCount": 0, "monneyBonus": 2})",
         "reBirthNeed"},
        {R"({"WordType": "World2", "reBirthNeed": 0, "vidCount": 0, "monneyBonus": 2})", "WorldName"},
    };
    for (const auto& [json, field] : cases) {
        try {
            Data::Parse(json, "worlds").As<RawWorldData>();
            // Reached when the conversion returns normally, which means the bad row was accepted.
            ADD_FAILURE() << json << " was taken";
        } catch (const FatalFault& fault) {
            // Throwing is not enough: the message must contain the field's name, so that whoever
            // edits the table can find the mistake.
            EXPECT_NE(std::string(fault.what()).find(field), std::string::npos) << fault.what();
        }
    }
    const auto row = Data::Parse(R"({"IapType": "DoubleSpeed", "BuyType": "Video", "VidCount": 0})", "boosts");
    EXPECT_THROW(row.As<RawIAPShop>(), FatalFault);
}

}  // namespace
}  // namespace Pavrel
