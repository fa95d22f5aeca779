/*
 * Checks the mode's data tables as loaded, and the code that reads and derives them. The fixture
 * supplies the tables, the configuration and the log. The first cases pin the numbers of the enums
 * and the rows that stand at those numbers, which is what lets the others index a table by a type
 * cast to int. The rest hold the tables to the rules the game's balance needs, feed bad rows to
 * the reader, and run the derived lists on small tables built by hand.
 */
#include <set>

#include "modes/ormund/interface/data/season.h"
#include "tests/modes/ormund/ormund_test.h"

namespace Ormund {
namespace {

using TablesTest = OrmundDataTest;

TEST_F(TablesTest, TheZibbitNumbersAreThoseOfTheSave) {
    EXPECT_EQ(EnumCount<ZibbitType>(), 251);
    // Samples spread over the whole range, so that a shift shows wherever it starts: a kind
    // slipped in after 33 that pushed the later ones up would leave 33 right and turn 181 into
    // 182. The count above catches one added after the last, 250.
    const std::pair<int, ZibbitType> numbers[] = {
        {1, ZibbitType::NoobiniPizzanini},
        {4, ZibbitType::NoobiniPizzanini_Rainbow},
        {33, ZibbitType::BananitaDolphinita},
        {181, ZibbitType::LaGrandeCombinasion},
        {184, ZibbitType::LaGrandeCombinasion_Rainbow},
        {185, ZibbitType::JackoJackJack},
        {189, ZibbitType::JackoJackJack_Cursed},
        {190, ZibbitType::NoobiniPizzanini_Cursed},
        {235, ZibbitType::LaGrandeCombinasion_Cursed},
        {236, ZibbitType::JobJobJobSahur},
        {241, ZibbitType::Number67},
        {250, ZibbitType::StrawberryElephant_Cursed},
    };
    for (const auto& [number, type] : numbers) EXPECT_EQ(static_cast<int>(type), number) << EnumName(type);
    EXPECT_EQ(static_cast<int>(CharacterType::GirlDefault), 8);
    EXPECT_EQ(static_cast<int>(CharacterType::RainbowHead), 50);
    EXPECT_EQ(static_cast<int>(RarityType::Cursed), 7);
    EXPECT_EQ(static_cast<int>(VariantType::Cursed), 6);
    EXPECT_EQ(static_cast<int>(PetType::Boneca), 15);
}

TEST_F(TablesTest, EveryZibbitHasItsRowAtItsNumberAndTheCheapestAreAffordable) {
    for (const RawZibbitData* table : {&tables.rawZibbitData, &tables.rawZibbitLucky, &tables.rawZibbitCursedData}) {
        // The size is asserted, not just expected, because the loop below indexes all 251 rows.
        // Row and number must agree in each of the three tables, since a row is picked by its
        // type's number and not searched for.
        ASSERT_EQ(table->rawZibbits.size(), 251u);
        for (int type = 0; type < 251; ++type) EXPECT_EQ(static_cast<int>(table->rawZibbits[type].ZibbitType), type);
    }
    EXPECT_EQ(tables.rawZibbitData.rawZibbits.size() - 1, 250u);  // the kinds that can be collected

    int commons = 0;
    // Row 0 is left out, so the rules on price, income and name bind the rows 1 to 250.
    for (const RawZibbit& row : std::span(tables.rawZibbitData.rawZibbits).subspan(1)) {
        EXPECT_GT(row.BuyCost, 0) << row.Name;
        EXPECT_GT(row.Money, 0) << row.Name;
        // Strictly less: at an equal price a zibbit could be bought and sold again at no loss.
        EXPECT_LT(row.SellPrice, row.BuyCost) << row.Name;
        EXPECT_FALSE(row.Name.empty());
        if (row.RarityType == RarityType::Common && row.VariantType == VariantType::Normal) {
            ++commons;
            EXPECT_LE(row.BuyCost, PlayerProfiles::StartingGold) << row.Name;
        }
    }
    // Without this count the price check above would pass on a table with no plain common zibbit,
    // as it would never run.
    EXPECT_GE(commons, 5);

    const auto& golden = tables.rawZibbitData.rawZibbits[static_cast<int>(ZibbitType::TimCheese_Golden)];
    EXPECT_EQ(golden.VariantType, VariantType::Golden);
    EXPECT_EQ(golden.Name, "Golden Tim Cheese");
    EXPECT_EQ(golden.BuyCost, 2 * tables.rawZibbitData.rawZibbits[static_cast<int>(ZibbitType::TimCheese)].BuyCost);

    // Cursed kinds come only with the season, and the season's own zibbit only as its special spawn.
    const auto cursed = static_cast<int>(ZibbitType::TimCheese_Cursed);
    EXPECT_EQ(tables.rawZibbitLucky.rawZibbits[cursed].Rate, 0);
    EXPECT_GT(tables.rawZibbitCursedData.rawZibbits[cursed].Rate, 0);
    for (const RawZibbitData* table : {&tables.rawZibbitLucky, &tables.rawZibbitCursedData}) {
        EXPECT_EQ(table->rawZibbits[static_cast<int>(ZibbitType::JackoJackJack)].Rate, 0);
    }
}

TEST_F(TablesTest, TheOtherTablesHoldWhatTheModeNeeds) {
    EXPECT_FALSE(tables.rawZibbitCubelandData.rawZibbits.empty());
    EXPECT_FALSE(tables.rawBotZibbitData.rawBotZibbits.empty());
    for (const RawBotZibbit& row : tables.rawBotZibbitData.rawBotZibbits) EXPECT_GT(row.Rate, 0);
    EXPECT_FALSE(tables.legendZibbitData.zibbitLegendInfos.empty());
    EXPECT_FALSE(tables.legendZibbitData.zibbitMythicInfos.empty());
    for (const auto& info : tables.legendZibbitData.zibbitMythicInfos) EXPECT_EQ(info.RarityType, RarityType::Mythic);
    EXPECT_GE(tables.rawNameAiData.rawNameAiCollections.size(), 30u);
    EXPECT_EQ(tables.rawPetData.rawPets.size(), 15u);
    EXPECT_EQ(tables.rawVehicleData.rawVehicles.size(), 6u);
    EXPECT_EQ(tables.rawWeaponData.rawWeapons.size(), 10u);
    EXPECT_EQ(tables.rawTreasureData.rawTreasures.size(), 3u);
    // The highest outfit number is 50, RainbowHead, and numbering starts at 0, hence 51 rows. The
    // loop relies on this size.
    ASSERT_EQ(tables.rawOutfitData.rawOutfits.size(), 51u);
    for (int type = 0; type < 51; ++type)
        EXPECT_EQ(static_cast<int>(tables.rawOutfitData.rawOutfits[type].CharacterType), type);
    EXPECT_EQ(tables.rawOutfitData.Find(CharacterType::Default)->UnlockType, UnlockType::Included);

    // Levels run from 1 without a gap, and each asks for gold and a zibbit.
    std::set<int> levels;
    for (const RawUpgrade& row : tables.rawUpgradeData.rawUpgrades) {
        // A set drops repeated levels and keeps the rest in order, so a first level of 1 and a
        // last one equal to the size leave no room for a gap: 1, 2, 4 would end in 4 with a size
        // of 3.
        levels.insert(row.BaseLevel);
        EXPECT_GT(row.RequireZibbitQty, 0);
    }
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), static_cast<int>(levels.size()));

    EXPECT_EQ(config.playerHouseId, 2);
    EXPECT_LE(config.percentBotLockHouse, 40);  // rivals that lock at almost every turn are never robbed
    // One position for each of the 251 zibbit kinds.
    EXPECT_EQ(config.zibbitPostionDict.size(), 251u);
    EXPECT_EQ(config.colorRarityDict.at(RarityType::Epic), "#5E2A91");
    EXPECT_EQ(config.vehicleInfoDict.size(), 6u);

    // Minutes, not seconds, between the season's phases.
    const auto rotation = SeasonalRotationConfig::Load();
    ASSERT_EQ(rotation.seasons.size(), 1u);
    EXPECT_EQ(rotation.seasons[0].type, SeasonType::Halloween);
    EXPECT_GE(rotation.seasons[0].firstDelay, 60);
    EXPECT_GE(rotation.seasons[0].zibbitSpawnSecond, 60);
}

TEST_F(TablesTest, ABadRowIsRefusedByFileRowAndField) {
    // The reader must throw a FatalFault whose text starts with the expected words; a longer
    // message still passes. A row that is accepted is reported with its JSON, while an exception
    // of another type is not caught here and fails the case by itself.
    const auto fails = [](auto read, const char* json, std::string_view expected) {
        try {
            read(Data::Parse(json, "items.json"));
            ADD_FAILURE() << json;
        } catch (const FatalFault& fault) {
            EXPECT_TRUE(std::string_view(fault.what()).starts_with(expected)) << fault.what();
        }
    };
    const auto pets = [](const Data& file) { file.As<std::vector<RawPet>>(); };
    // This fault concerns the row as a whole, a price of 0 on a pet unlocked by video, so the
    // message names the row but no field. The other rows fail on a single field, which is named.
    fails(pets, R"([{"PetType":"Fox","RarityType":"Rare","UnlockType":"Video","Price":0,"ProfitBonus":1}])",
          "items.json, row 0: Price is below");
    fails(pets, R"([{"PetType":"Wolf","RarityType":"Rare","UnlockType":"Free","ProfitBonus":1}])",
          "items.json, row 0, field 'PetType': 'Wolf' is not a known name");
    fails([](const Data& file) { file.As<std::vector<RawTreasure>>(); },
          R"([{"ChestType":"Wooden","RarityType":"Common","UnlockType":"Free","DropRate":-1,"Gold":5}])",
          "items.json, row 0, field 'DropRate': is below 0");
    // The spawn time of 90 seconds lies beyond the season's duration of 60, so the zibbit would
    // never come.
    fails([](const Data& file) { file.As<std::vector<SeasonDefinition>>(); },
          R"([{"seasonName":"S","type":"Halloween","firstDelay":1,"duration":60,"zibbitSpawnSecond":90}])",
          "items.json, row 0, field 'zibbitSpawnSecond'");
}

TEST_F(TablesTest, TheLegendListsFollowTheirTable) {
    RawZibbitData table;
    // Two Legend rows stand around a Common one. The list must skip the middle row and keep the
    // table's order, which puts LuckyBlock with its rate of 2 at index 1. No row is Mythic, so
    // that list stays empty.
    table.rawZibbits = {{.ZibbitType = ZibbitType::TimCheese, .RarityType = RarityType::Legend, .Rate = 4},
                        {.ZibbitType = ZibbitType::PipiKiwi, .RarityType = RarityType::Common, .Rate = 9},
                        {.ZibbitType = ZibbitType::LuckyBlock, .RarityType = RarityType::Legend, .Rate = 2}};
    // The lists are drawn from a table held by pointer, so the table has to outlive this object;
    // it is declared first for that reason.
    LegendZibbitData legends{.rawZibbitData = &table};
    legends.ConvertLegendZibbitInfo();
    legends.ConvertMythicZibbitInfo();
    ASSERT_EQ(legends.zibbitLegendInfos.size(), 2u);
    EXPECT_EQ(legends.zibbitLegendInfos[1].ZibbitType, ZibbitType::LuckyBlock);
    EXPECT_EQ(legends.zibbitLegendInfos[1].Rate, 2);
    EXPECT_TRUE(legends.zibbitMythicInfos.empty());

    GameConfig bare;
    // One kind has its position already, so the first call adds the other 250 and must leave this
    // y of 1 alone. The second call finds all 251 present and adds none, which the two logged
    // counts confirm.
    bare.zibbitPostionDict[ZibbitType::PipiKiwi] = {0, 1, 0};
    bare.AddZibbitPositionBase();
    EXPECT_EQ(bare.zibbitPostionDict.size(), 251u);
    EXPECT_EQ(bare.zibbitPostionDict[ZibbitType::PipiKiwi].y, 1);
    bare.AddZibbitPositionBase();
    EXPECT_TRUE(log.Has("Đã thêm 250 ZibbitType") && log.Has("Đã thêm 0 ZibbitType"));
}

}  // namespace
}  // namespace Ormund
