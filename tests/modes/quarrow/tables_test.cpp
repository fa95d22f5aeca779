/*
 * Reads the mode's data tables as shipped and checks the rules that other code relies on: fixed
 * zibbit numbers, a picture for each row, and one row for each item of the bar. The fault tests
 * take the shipped text, spoil one spot and expect a FatalFault that names the file and the place.
 * An edit therefore depends on the exact wording and layout of the JSON files. The hub's pictures
 * need the hub managers, so that test has a fixture of its own.
 */
#include <set>

#include "engine/platform/files.h"
#include "hub/game_manager.h"
#include "modes/quarrow/data/config.h"
#include "modes/quarrow/data/equipment.h"
#include "modes/quarrow/data/zibbits.h"
#include "modes/quarrow/profile/zibbit_unlock_bits.h"
#include "tests/modes/mode_test.h"

namespace Quarrow {
namespace {

std::string FileText(std::string_view file) {
    return ReadFile(AssetPath(fmt::format("data/{}", file))).value();
}

/// The file with its first `from` made `to`.
std::string Edited(std::string text, std::string_view from, std::string_view to) {
    // The searched text must occur in the file: replace throws when the position is npos. The
    // expectation before it puts the missing text into the report.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

/// The fault's text, or nothing when the table reads.
template <class Read>
std::string FaultOf(Read read) {
    // Only a FatalFault becomes text. Any other exception passes through and fails the test.
    try {
        read();
    } catch (const FatalFault& fault) {
        return fault.what();
    }
    return "";
}

TEST(QuarrowTables, EveryZibbitHasItsSavedNumberAndAPicture) {
    const RawQWZibbitData table = RawQWZibbitData::Load();
    ASSERT_EQ(table.rawQWZibbits.size(), 284u);  // every type but None

    // These numbers are also the bit indices of the saved collection, so renumbering a creature
    // would turn a player's found zibbit into another one. New rows need numbers that are not yet
    // taken.
    const std::pair<int, std::string_view> pinned[] = {
        {1, "NoobiniPizzanini"},
        {2, "NoobiniPizzanini_Golden"},
        {5, "Fluriflura"},
        {9, "LiriliLarila"},
        {185, "JackoJackJack"},
        {188, "JackoJackJack_Rainbow"},
        {189, "JackoJackJack_Cursed"},
        {190, "NoobiniPizzanini_Cursed"},
        {235, "LaGrandeCombinasion_Cursed"},
        {236, "JobJobJobSahur"},
        {240, "JobJobJobSahur_Cursed"},
        {241, "Number67"},
        {250, "StrawberryElephant_Cursed"},
        {1001, "AnpaliBabel"},
        {1033, "UrubiniFlamenguini"},
    };
    for (const auto& [number, name] : pinned) {
        const RawQWZibbit* row = table.Find(static_cast<ZibbitType>(number));
        ASSERT_TRUE(row) << number;
        EXPECT_EQ(row->TypeName(), name);
        EXPECT_EQ(row->ID, number);
    }
    EXPECT_EQ(table.Find(static_cast<ZibbitType>(1000))->look.variant, Art::ZibbitVariant::Normal);
    // The numbering has a gap: 251 has no row although 1000 does, so a number must be looked up
    // and not used as a row index.
    EXPECT_FALSE(table.Find(static_cast<ZibbitType>(251)));
    EXPECT_FALSE(table.Find(ZibbitType::None));
    EXPECT_EQ(ZibbitTypeName(table, static_cast<ZibbitType>(9)), "LiriliLarila");

    std::set<ZibbitType> types;
    for (const RawQWZibbit& row : table.rawQWZibbits) {
        // The insertion fails on a type already seen, which is how a number used twice is found.
        EXPECT_TRUE(types.insert(row.ZibbitType).second) << row.TypeName();
        EXPECT_TRUE(Art::ZibbitIcon(row.look)) << row.TypeName();
        // The look must be recoverable from the type's name alone, including its variant suffix.
        EXPECT_EQ(Art::ZibbitLook::Parse(row.TypeName()), row.look);
    }
    // A variant is never less rare than its creature.
    EXPECT_GE(table.Find(static_cast<ZibbitType>(4))->RarityType, table.Find(static_cast<ZibbitType>(1))->RarityType);
    // The display name is the variant's prefix followed by the creature's name, so the prefix has
    // to carry its own trailing space.
    EXPECT_EQ(table.Find(static_cast<ZibbitType>(2))->Name, "Golden Noobini Pizzanini");

    // The 84 creatures need 1034 bits.
    EXPECT_EQ(ZibbitUnlockBits::RequiredBits(table.rawQWZibbits), 1034);
    // An empty table still gets the minimum capacity. The full one needs its highest number plus
    // one, 1033 + 1 = 1034, since bit 0 is counted as well.
    EXPECT_EQ(ZibbitUnlockBits::RequiredBits({}), ZibbitUnlockBits::MinimumBitCapacity);
}

TEST(QuarrowTables, AFaultyZibbitTableIsRefusedWithItsPlace) {
    const std::string file = FileText("quarrow/zibbits.json");
    // Each case breaks one rule: a repeated name, a name without a picture, a missing creature, an
    // unknown rarity and a prefix of the wrong type. The reader checks a fixed number of
    // creatures, so adding one to the file means changing that count too.
    const std::pair<std::string, std::string_view> cases[] = {
        {Edited(file, "\"Fluriflura\"", "\"NoobiniPizzanini\""), "'NoobiniPizzanini' is listed twice"},
        {Edited(file, "\"Fluriflura\"", "\"Nobody\""), "there is no picture of 'Nobody'"},
        {Edited(file, "{\"name\": \"Fluriflura\", \"rarity\": \"Common\"},", ""), "holds 46 creatures, not 47"},
        {Edited(file, "\"SigmaBoy\", \"rarity\": \"", "\"SigmaBoy\", \"rarity\": \"Shiny"), "is not a known name"},
        {Edited(file, "\"Golden \"", "7"), "field 'prefix'"},
    };
    for (const auto& [json, expected] : cases) {
        const std::string fault = FaultOf([&] { ReadZibbits(Data::Parse(json, "zibbits.json")); });
        EXPECT_TRUE(fault.starts_with("zibbits.json")) << fault;
        EXPECT_NE(fault.find(expected), std::string::npos) << fault;
    }
    // The untouched text must read without a fault, which shows that the faults above come from
    // the edits.
    EXPECT_EQ(FaultOf([&] { ReadZibbits(Data::Parse(file, "zibbits.json")); }), "");
}

TEST(QuarrowTables, EachItemOfTheBarHasOneRowAndTheHubsItemBothWays) {
    const RawQWCashShopData table = RawQWCashShopData::Load();
    ASSERT_EQ(table.rawQWCashShops.size(), 7u);
    for (const RawQWCashShop& row : table.rawQWCashShops) {
        const auto coil = CoilTypeOf(row.CashShopItemType);
        const auto slap = SlapTypeOf(row.CashShopItemType);
        // An item is either a coil or a slap, never both or neither. The check is an ASSERT
        // because the next line dereferences whichever of the two is set.
        ASSERT_NE(coil.has_value(), slap.has_value()) << EnumName(row.CashShopItemType);
        EXPECT_EQ(coil ? CashShopItemOf(*coil) : CashShopItemOf(*slap), row.CashShopItemType);
        // The lower bound matters only for rows bought by video.
        if (row.BuyType == BuyType::Video) EXPECT_GE(row.VidCount, 1) << EnumName(row.CashShopItemType);
        EXPECT_FALSE(row.DisplayName.empty());
    }
    // The two enums name this item differently, so the mapping cannot go by name.
    EXPECT_EQ(SlapTypeOf(CashShopItemType::GrapplingHook), SlapType::Hook);
    EXPECT_EQ(CashShopItemOf(SlapType::CosmicSlap), CashShopItemType::CosmicSlap);
    EXPECT_EQ(SlapTypeOf(CashShopItemType::InfinitySlap), SlapType::InfinitySlap);
    // These slaps have no place in the bar, so the way back gives an empty result and callers must
    // check it before use.
    for (const SlapType none :
         {SlapType::None, SlapType::IceSlap, SlapType::VineSlap, SlapType::Sword, SlapType::Lava}) {
        EXPECT_FALSE(CashShopItemOf(none)) << EnumName(none);
    }
    EXPECT_FALSE(CashShopItemOf(CoilType::None));
    EXPECT_FALSE(CashShopItemOf(static_cast<CoilType>(9)));
    EXPECT_FALSE(CoilTypeOf(CashShopItemType::NormalSlap));
    EXPECT_FALSE(SlapTypeOf(CashShopItemType::None));
}

TEST(QuarrowTables, AFaultyEquipmentTableIsRefusedWithItsPlace) {
    const std::string file = FileText("quarrow/equipment.json");
    // The messages count SpeedCoil as row 1 and GravityCoil as row 2. When both say GravityCoil,
    // the fault lands on the later of them, row 2.
    const std::pair<std::string, std::string_view> cases[] = {
        {Edited(file, "\"SpeedCoil\"", "\"GravityCoil\""),
         "row 2, field 'CashShopItemType': the item has a row already"},
        {Edited(file, "\"SpeedCoil\"", "\"None\""), "row 1, field 'CashShopItemType': None is no item"},
        {Edited(file, "\"VidCount\": 1", "\"VidCount\": 0"), "row 1: VidCount is below 1"},
    };
    for (const auto& [json, expected] : cases) {
        const std::string fault = FaultOf([&] { ReadCashShop(Data::Parse(json, "equipment.json")); });
        EXPECT_TRUE(fault.starts_with("equipment.json")) << fault;
        EXPECT_NE(fault.find(expected), std::string::npos) << fault;
    }
    // Cuts the file before its last row and closes the array again, so the JSON stays valid and
    // just one item lacks its row. The search relies on rows indented by two spaces.
    const std::string shortTable = file.substr(0, file.rfind(",\n  {")) + "\n]";
    EXPECT_NE(FaultOf([&] { ReadCashShop(Data::Parse(shortTable, "equipment.json")); }).find("an item has no row"),
              std::string::npos);
}

// The hub managers are built in the constructor, so Hub() can be used from the first line of a
// test.
class QuarrowHubTables : public Common::ModeTest {
protected:
    QuarrowHubTables() {
        Build([] { AddHubManagers(Scenes::Current()); });
    }
};

TEST_F(QuarrowHubTables, EveryItemOfTheBarHasTheHubsPicture) {
    for (const RawQWCashShop& row : RawQWCashShopData::Load().rawQWCashShops) {
        const auto& sprites = Hub().commonSpriteCollection;
        const auto coil = CoilTypeOf(row.CashShopItemType);
        // Dereferencing the slap relies on each item being a coil or a slap, which an earlier test
        // checks.
        EXPECT_TRUE(coil ? sprites.GetCoilSprite(*coil) : sprites.GetSlapSprite(*SlapTypeOf(row.CashShopItemType)))
            << EnumName(row.CashShopItemType);
    }
}

TEST(QuarrowTables, TheTuningAndTheNamesRead) {
    const GameConfig config = GameConfig::Load();
    EXPECT_EQ(config.interStartTime, 90);
    EXPECT_EQ(config.timeFrequency, 60);
    EXPECT_GT(config.coilConfig.speedCoilSpeedMultiplier, 1);
    // Zero is the boundary that must be refused. The text gives no coil settings, yet the fault
    // has to be about interStartTime.
    const std::string fault =
        FaultOf([] { GameConfig::Read(Data::Parse(R"({"interStartTime": 0, "timeFrequency": 60})", "config.json")); });
    EXPECT_TRUE(fault.starts_with("config.json, field 'interStartTime': it must be above 0")) << fault;

    const auto names = RawNameAiCollectionData::Load();
    ASSERT_FALSE(names.rawNameAiCollections.empty());
    for (const auto& row : names.rawNameAiCollections) EXPECT_FALSE(row.Name.empty());
}

}  // namespace
}  // namespace Quarrow
