/*
 * Checks the mode's rule tables and configuration as plain data, which the fixture supplies as
 * `tables` and `config`. Most of the checks rest on one numbering: a zibbit's enum number is its
 * row, and four rows in a run hold the four variants of one creature. One test feeds hand-written
 * JSON to the readers instead, and expects a FatalFault whose text leads to the bad entry.
 */
#include "art/zibbits/zibbit.h"
#include "tests/modes/lunvik/lunvik_test.h"

namespace Lunvik {
namespace {

using LunvikTablesTest = LunvikDataTest;

// The order is a contract: 324 rows are 81 creatures times 4 variants, so type 6 sits in row 6
// with variant 6 % 4 = 2. Home slots save a zibbit by this number, so one inserted in the middle
// would change what an older save means.
TEST_F(LunvikTablesTest, EveryZibbitHasItsRowAtItsNumber) {
    const auto& rows = tables.rawLVZibbitData.rawLVZibbits;
    ASSERT_EQ(rows.size(), 324u);
    const int firstStrength = tables.rawUpgradeStrengthData.rawUpgradeStrengths.front().Strength;
    for (int type = 0; type < 324; ++type) {
        SCOPED_TRACE(EnumName(static_cast<LVZibbitType>(type)));
        const RawLVZibbit& row = rows[type];
        EXPECT_EQ(static_cast<int>(row.LVZibbitType), type);
        EXPECT_EQ(static_cast<int>(row.VariantType), type % 4);
        EXPECT_GE(row.NoisyArea, 1);
        EXPECT_FALSE(row.Name.empty());
        EXPECT_NE(row.RarityType, RarityType::Cursed);
        if (IsTree(row.LVZibbitType)) {
            EXPECT_EQ(row.ApearRate, 0);  // scenery is never drawn
            continue;
        }
        EXPECT_GT(row.ApearRate, 0);
        EXPECT_GT(row.Dolar, 0);
        EXPECT_GT(row.Sell, row.Dolar);
        if (row.RarityType == RarityType::Common) {
            // The player carries every common one at full speed from the start.
            EXPECT_LE(row.Strength, firstStrength);
            // The fixed cap still holds when the first strength level is raised, which would
            // loosen the check above.
            EXPECT_LE(row.Strength, 15);
        }
    }
    EXPECT_EQ(rows[static_cast<int>(LVZibbitType::BrBrBrPatapim_Golden)].Name, "Golden Br Br Br Patapim");
    EXPECT_EQ(rows[static_cast<int>(LVZibbitType::GaramaAndMadundung)].Name, "Garama and Madundung");
    // One past the end and below zero both give null instead of a read outside the rows, so a
    // caller with an unchecked number must test the result.
    EXPECT_EQ(tables.rawLVZibbitData.Row(324), nullptr);
    EXPECT_EQ(tables.rawLVZibbitData.Row(-1), nullptr);
}

// A look is found by parsing the enum's name, so TimCheese_Golden must split into a known base and
// its variant. The set folds the four variants together, and 324 / 4 leaves 81 bases.
TEST_F(LunvikTablesTest, EveryZibbitHasALookOfItsOwn) {
    const auto& known = Art::ZibbitNames();
    std::set<std::string> bases;
    for (const LVZibbitType type : EnumValues<LVZibbitType>()) {
        const Art::ZibbitLook look = Art::ZibbitLook::Parse(EnumName(type));
        EXPECT_NE(std::ranges::find(known, look.base), known.end()) << EnumName(type);
        EXPECT_EQ(static_cast<int>(look.variant), VariantNumber(type)) << EnumName(type);
        bases.insert(look.base);
    }
    EXPECT_EQ(bases.size(), 81u);
}

// Neighbours within one block of four are compared: for base 8, row 9 with 8, 10 with 9 and 11
// with 10. Rate and money must change at each step, while strength and cups may stay level.
TEST_F(LunvikTablesTest, ABetterVariantIsRarerRicherAndHeavier) {
    const auto& rows = tables.rawLVZibbitData.rawLVZibbits;
    for (int base = 0; base < 324; base += 4) {
        // A tree's rates are all 0, so the strict fall in rate could not hold for it.
        if (IsTree(static_cast<LVZibbitType>(base))) continue;
        for (int variant = 1; variant < 4; ++variant) {
            SCOPED_TRACE(EnumName(static_cast<LVZibbitType>(base + variant)));
            const RawLVZibbit &better = rows[base + variant], &worse = rows[base + variant - 1];
            EXPECT_EQ(better.RarityType, worse.RarityType);
            EXPECT_LT(better.ApearRate, worse.ApearRate);
            EXPECT_GT(better.Dolar, worse.Dolar);
            EXPECT_GE(better.Strength, worse.Strength);
            EXPECT_GE(better.Cup, worse.Cup);
        }
    }
    // And a rarer creature is rarer and pays more than a commoner one.
    const RawLVZibbit& common = rows[static_cast<int>(LVZibbitType::NoobiniPizzanini)];
    const RawLVZibbit& secret = rows[static_cast<int>(LVZibbitType::SantaMafia)];
    EXPECT_EQ(secret.RarityType, RarityType::Secret);
    EXPECT_LT(secret.ApearRate, common.ApearRate);
    EXPECT_GT(secret.Dolar, common.Dolar);
    EXPECT_GT(secret.NoisyArea, common.NoisyArea);
}

TEST_F(LunvikTablesTest, StrengthLevelsRiseAndTheLastOneCarriesAnything) {
    const auto& levels = tables.rawUpgradeStrengthData.rawUpgradeStrengths;
    ASSERT_GE(levels.size(), 25u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].Level, static_cast<int>(i));
        // The first level has nothing below it, and `i - 1` would wrap round to a huge index.
        if (i == 0) continue;
        EXPECT_GT(levels[i].Strength, levels[i - 1].Strength);
        EXPECT_GT(levels[i].Cost, levels[i - 1].Cost);
    }
    int heaviest = 0;
    for (const RawLVZibbit& row : tables.rawLVZibbitData.rawLVZibbits) heaviest = std::max(heaviest, row.Strength);
    EXPECT_GE(levels.back().Strength, heaviest);

    const auto& table = tables.rawUpgradeStrengthData;
    // Levels outside the table are clamped to its ends. Addresses are compared, so AtLevel has to
    // return a reference into the table and not to a copy.
    EXPECT_EQ(&table.AtLevel(-3), &levels.front());
    EXPECT_EQ(&table.AtLevel(9999), &levels.back());
}

TEST_F(LunvikTablesTest, TheSnowShopHasThreeSetsOfEveryKind) {
    const auto& offers = tables.rawChristmasShopData.rawChristmasShops;
    for (int set = 1; set <= 3; ++set) {
        std::vector<ShopChristmasType> kinds;
        for (const RawChristmasShop& offer : offers) {
            if (offer.ID == set) kinds.push_back(offer.ShopChristmasType);
            EXPECT_GT(offer.Price, 0);
        }
        EXPECT_EQ(kinds, (std::vector{ShopChristmasType::Zibbit, ShopChristmasType::Skin, ShopChristmasType::Pet,
                                      ShopChristmasType::Weapon}))
            << "set " << set;
    }
    EXPECT_EQ(offers.front().LVZibbitType, LVZibbitType::SantaMafia);
    // Three sets of four. The count also catches an offer whose ID is not 1, 2 or 3, which the
    // loop above would pass over.
    EXPECT_EQ(offers.size(), 12u);
}

TEST_F(LunvikTablesTest, ABadRuleIsRefusedByFileRowAndField) {
    // Passes only when the reader throws a FatalFault whose text contains `expected`. A reader
    // that accepts the JSON reaches ADD_FAILURE, and any other exception escapes the helper and
    // fails the test.
    const auto fails = [](auto read, const std::string& json, std::string_view expected) {
        try {
            read(Data::Parse(json, "zibbits.json"));
            ADD_FAILURE() << json;
        } catch (const FatalFault& fault) {
            EXPECT_NE(std::string_view(fault.what()).find(expected), std::string_view::npos) << fault.what();
        }
    };
    const std::string variants =
        R"("sellSeconds": 40, "names": {}, "scenery": [], "variants": [)"
        R"({"VariantType": "Normal", "name": "", "rate": 1, "money": 1, "strength": 1, "cup": 1, "noise": 0},)"
        R"({"VariantType": "Golden", "name": "Golden", "rate": 0.1, "money": 2, "strength": 1, "cup": 1, "noise": 0},)"
        R"({"VariantType": "Diamond", "name": "Diamond", "rate": 0.1, "money": 3, "strength": 1, "cup": 1, "noise": 0},)"
        R"({"VariantType": "Rainbow", "name": "Rainbow", "rate": 0.1, "money": 4, "strength": 1, "cup": 1, "noise": 0}])";
    // NOISE stands without quotes, so the text that `file` puts in its place is read as a JSON
    // number.
    const std::string common = R"("rarities": {"Common": {"ApearRate": 100, "Strength": 3, "strengthStep": 0,)"
                               R"( "Dolar": 2, "Cup": 1, "NoisyArea": NOISE, "step": 0}})";
    const auto file = [&](std::string creatures, std::string noise = "1") {
        std::string grades = common;
        grades.replace(grades.find("NOISE"), 5, noise);
        return "{" + variants + ", " + grades + R"(, "creatures": {"Common": [)" + creatures + "]}}";
    };
    const auto zibbits = [](const Data& rules) { RawLVZibbitData::FromRules(rules); };
    fails(zibbits, file(R"("TimCheese", "TimCheese")"), "is listed twice");
    // The list takes base names only; the variants come from the "variants" section.
    fails(zibbits, file(R"("TimCheese_Golden")"), "names a variant");
    // A list that is valid in itself is still refused while another zibbit is left without a row.
    fails(zibbits, file(R"("TimCheese")"), "NoobiniPizzanini has no row");
    fails(zibbits, file(R"("Wolf")"), "zibbits.json, field 'creatures'");
    // NoobiniPizzanini is missing here too, yet the noise is what gets reported, so that check has
    // to run before the search for missing rows.
    fails(zibbits, file(R"("TimCheese")", "0"), "gives a noise below 1");
    fails([](const Data& rule) { RawUpgradeStrengthData::FromRule(rule); },
          R"({"levels": 30, "first": 15, "step": 20, "firstCost": 100, "growth": 0})", "field 'growth'");
    // Rows are counted from 0 in the message, and a tree's golden variant is scenery just as the
    // plain tree is.
    fails([](const Data& rows) { rows.As<std::vector<RawChristmasShop>>(); },
          R"([{"ID": 1, "ShopChristmasType": "Zibbit", "LVZibbitType": "ChristmasTree_Golden", "Price": 5}])",
          "row 0, field 'LVZibbitType': is scenery");
}

// A default-built GameConfig is tested here and not the fixture's `config`, so an edit to the
// configuration file cannot hide a changed default.
TEST_F(LunvikTablesTest, ANewConfigurationHoldsTheDefaults) {
    const GameConfig fresh;
    EXPECT_EQ(fresh.playerHouseId, 2);
    EXPECT_EQ(fresh.lockDurationSeconds, 60);
    EXPECT_EQ(fresh.rateLockNormal, 1);
    EXPECT_EQ(fresh.rateLockReward, 5);
    EXPECT_EQ(fresh.trapMax, 5);
    EXPECT_EQ(fresh.TimeDie, 120);
    EXPECT_EQ(fresh.timeEventChristmas, 600);
    EXPECT_EQ(fresh.percentBotLockHouse, 85);
    EXPECT_EQ(fresh.colorRarityDict.size(), 7u);
    EXPECT_EQ(fresh.zibbitColorRarityDict.size(), 6u);
    EXPECT_EQ(fresh.RarityColor(RarityType::Cursed), "");
    EXPECT_EQ(fresh.VariantColor(VariantType::Cursed), "");
    EXPECT_EQ(fresh.RarityColor(RarityType::Epic), "#5E2A91");
}

TEST_F(LunvikTablesTest, TheModesConfigurationFile) {
    EXPECT_EQ(config.weaponInitInventory,
              (std::vector{WeaponType::IceSlap, WeaponType::VineSlap, WeaponType::CosmicSlap}));
    for (const VehicleType vehicle : EnumValues<VehicleType>()) {
        if (vehicle != VehicleType::None) EXPECT_TRUE(config.vehicleInfoDict.contains(vehicle)) << EnumName(vehicle);
    }
    // Sizes are compared, so a new ZibbitType needs a position in the file before this passes
    // again.
    EXPECT_EQ(config.zibbitPostionDict.size(), static_cast<std::size_t>(EnumCount<ZibbitType>()));
    EXPECT_FALSE(config.colorRarityDict.contains(RarityType::Cursed));
}

// Both switches start as true, so the false at the end can only come from GetRemoteConfig. The
// work is done on a copy, which leaves `config` as it was loaded.
TEST_F(LunvikTablesTest, TheRemoteStepShowsWhatTheSwitchesHidAndLeavesTheRest) {
    GameConfig remote = config;
    remote.inter_capping = 45;
    remote.inter_after_reward_time = 20;
    remote.inter_start_level = 3;
    remote.is_ios = true;
    remote.isHideAdsBreak = true;
    remote.GetRemoteConfig();  // with no ad service yet, as in a test or before start-up ends
    EXPECT_EQ(remote.inter_capping, 45);
    EXPECT_EQ(remote.inter_start_level, 3);
    EXPECT_FALSE(remote.is_ios);
    EXPECT_FALSE(remote.isHideAdsBreak);
}

}  // namespace
}  // namespace Lunvik
