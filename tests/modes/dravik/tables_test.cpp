/*
 * Checks the mode's data tables: which kinds exist, how each one is found in the world, how
 * rarities are styled, the rocket's fuel settings and the sound clips. Most tests load the real
 * data and hold it against fixed expectations or hold one table against another, so an edit that
 * breaks a rule shared by two tables fails here. FileWith builds complete or deliberately broken
 * files in memory, which go through Data::Parse and ZibbitTables::Read to show that a broken one
 * is refused with a message naming its fault.
 */
#include "modes/dravik/data/tables.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include <fmt/ranges.h>

#include "modes/dravik/game_manager.h"
#include "tests/support/engine_test.h"

namespace Dravik {
namespace {

class DravikTablesTest : public EngineTest {};

TEST_F(DravikTablesTest, TheBookHasEveryKindOnceInKindOrderWithItsName) {
    const auto book = RawCollectionData::Load();
    ASSERT_EQ(book.rawCollections.size(), 85u);
    for (int number = 0; const RawCollection& row : book.rawCollections) {
        EXPECT_EQ(row.Id, number);
        // The number moves on only in this second check, so the Id and the kind are both held
        // against the same row number. A kind left out fails here from its place on.
        EXPECT_EQ(static_cast<int>(row.DKZibbitType), number++);
    }
    // The samples show how a name differs from its identifier: words are split at capitals and a
    // run of digits stays one word, so Number67 reads Number 67.
    const std::pair<DKZibbitType, const char*> names[] = {
        {DKZibbitType::NoobiniPizzanini, "Noobini Pizzanini"},
        {DKZibbitType::BrBrBrPatapim, "Br Br Br Patapim"},
        {DKZibbitType::LumacaLanterna, "Lumaca Lanterna"},
        {DKZibbitType::TrenostruzzoTurbo4000, "Trenostruzzo Turbo 4000"},
        {DKZibbitType::Number67, "Number 67"},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(book.Find(type)->Name, name);
    EXPECT_EQ(book.Find(DKZibbitType::StrawberryElephant)->RarityType, RarityType::Godly);
    EXPECT_EQ(book.Find(DKZibbitType::JobJobJobSahur)->RarityType, RarityType::Secret);
}

TEST_F(DravikTablesTest, EveryKindHasExactlyOneWayToBeFound) {
    const auto tables = ZibbitTables::Load();
    ASSERT_EQ(tables.walking.rawSpawnLoops.size(), 85u);  // the draw weighs kind i by row i
    for (int number = 0; const RawSpawnLoop& row : tables.walking.rawSpawnLoops) {
        EXPECT_EQ(static_cast<int>(row.DKZibbitType), number++);
        // A kind that does not walk still has a row, with a rate of 0 and the type None, which
        // keeps row numbers equal to kind numbers.
        EXPECT_EQ(row.ZibbitSpawnType, row.ApearRate > 0 ? ZibbitSpawnType::Move : ZibbitSpawnType::None);
    }

    std::set<int> spots;
    for (const RawSpawnRandomOnMap& row : tables.standing.rawSpawnRandomOnMaps) {
        spots.insert(row.IdSpawn);
        EXPECT_EQ(row.ZibbitSpawnType, ZibbitSpawnType::DontMove);
    }
    // A set drops duplicates, so equal sizes mean that no two rows share a spot. Counting from 0,
    // n spots without a gap end at n - 1: spots 0, 1 and 3 would give 3 where 2 is expected.
    EXPECT_EQ(spots.size(), tables.standing.rawSpawnRandomOnMaps.size()) << "a spot for each";
    EXPECT_EQ(*spots.rbegin(), static_cast<int>(spots.size()) - 1) << "spots from 0 with no gap";
    EXPECT_LE(spots.size(), 50u);
    // With at most 50 standing kinds and at most 18 VIPs, at least 17 of the 85 kinds are left to
    // walk, since the loop below allows each kind one way only.
    EXPECT_GE(tables.vip.rawSpawnZibbitVips.size(), 12u);
    EXPECT_LE(tables.vip.rawSpawnZibbitVips.size(), 18u);

    for (const DKZibbitType type : EnumValues<DKZibbitType>()) {
        const bool walks = tables.walking.Find(type)->ApearRate > 0;
        const bool stands = tables.standing.Find(type) != nullptr;
        const bool vip = tables.vip.Find(type) != nullptr;
        // The bools add up as integers: 0 means that no table brings the kind into the world, 2 or
        // 3 that several claim it.
        EXPECT_EQ(walks + stands + vip, 1) << EnumName(type);
        const RarityType rarity = tables.book.Find(type)->RarityType;
        // Find gives null for a kind that does not stand or is no VIP, so the book's own rarity
        // takes that place and the comparison passes. The walking table has a row for every kind
        // and needs no such substitute.
        for (const RarityType other :
             {tables.walking.Find(type)->RarityType, stands ? tables.standing.Find(type)->RarityType : rarity,
              vip ? tables.vip.Find(type)->RarityType : rarity}) {
            EXPECT_EQ(other, rarity) << EnumName(type);
        }
    }
    // The rarest stand last, where the map has its hardest spots.
    EXPECT_EQ(tables.standing.rawSpawnRandomOnMaps.back().RarityType, RarityType::Secret);
    EXPECT_EQ(tables.standing.rawSpawnRandomOnMaps.front().RarityType, RarityType::Legend);
}

TEST_F(DravikTablesTest, AWalkerIsMoreOftenCommonThanRare) {
    const auto walking = RawSpawnLoopData::Load();
    // Starts at the largest int so that the first rarity has no earlier rate to stay below.
    int lastRate = std::numeric_limits<int>::max();
    for (const RarityType rarity : {RarityType::Common, RarityType::Rare, RarityType::Epic}) {
        // The first row of a rarity speaks for all of it; later rows of the same rarity are not
        // compared.
        const auto row = std::ranges::find(walking.rawSpawnLoops, rarity, &RawSpawnLoop::RarityType);
        ASSERT_NE(row, walking.rawSpawnLoops.end());
        EXPECT_GT(row->ApearRate, 0) << EnumName(rarity);
        EXPECT_LT(row->ApearRate, lastRate) << EnumName(rarity);
        lastRate = row->ApearRate;
    }
}

TEST_F(DravikTablesTest, RaritiesAreLabelledInTheirColourAndOutline) {
    const auto styles = RawRarityStyleData::Load();
    const std::tuple<RarityType, std::uint32_t, bool> cases[] = {
        {RarityType::Common, 0x8CA7B4, false}, {RarityType::Rare, 0x00D0FF, false},
        {RarityType::Epic, 0x1100FF, false},   {RarityType::Legend, 0xFFFF00, false},
        {RarityType::Mythic, 0xFF0004, false}, {RarityType::Cosmic, 0xFF00C8, true},
        {RarityType::Godly, 0xFFFFFF, false},  {RarityType::Secret, 0x000000, true},
    };
    // The count catches a style that has no case here, while the lookups below catch a case that
    // has no style.
    ASSERT_EQ(styles.rawRarityStyles.size(), std::size(cases));
    for (const auto& [rarity, rgb, outline] : cases) {
        const RawRarityStyle* style = styles.Find(rarity);
        ASSERT_TRUE(style) << EnumName(rarity);
        EXPECT_EQ(style->color, Color::Hex(rgb)) << EnumName(rarity);
        EXPECT_EQ(style->whiteOutline, outline) << EnumName(rarity);
    }
}

/// A file in which Common holds every kind, the first ones as given, followed by `moreGroups`, and then by an empty
/// group for each other rarity that they do not name, but `missing`.
std::string FileWith(std::string_view firstKinds, std::string_view vip, std::string_view moreGroups = "",
                     std::optional<RarityType> missing = {}) {
    std::vector<std::string> kinds;
    if (!firstKinds.empty()) kinds.emplace_back(firstKinds);
    for (const DKZibbitType type : EnumValues<DKZibbitType>()) {
        // NoobiniPizzanini is left to the caller: pass it in firstKinds for a complete file, or
        // leave it out for a file in which one kind has no rarity. Any other kind passed there
        // ends up listed twice.
        if (type != DKZibbitType::NoobiniPizzanini) kinds.push_back(fmt::format(R"("{}")", type));
    }
    std::string groups(moreGroups);
    for (const RarityType rarity : EnumValues<RarityType>()) {
        // Common always counts as named because the text returned below writes its group. The
        // others are looked up by name in moreGroups, so a group given there is not followed by an
        // empty double.
        const bool named = rarity == RarityType::Common || moreGroups.find(EnumName(rarity)) != std::string_view::npos;
        // An empty optional is unequal to every rarity, so by default no group is held back.
        if (!named && rarity != missing) {
            groups += fmt::format(R"(,{{"RarityType": "{}", "color": "#FFFFFF", "kinds": []}})", rarity);
        }
    }
    return fmt::format(
        R"({{"rarities": [{{"RarityType": "Common", "color": "#8CA7B4", "walkRate": 1, "kinds": [{}]}}{}],
                           "vip": [{}]}})",
        fmt::join(kinds, ","), groups, vip);
}

TEST_F(DravikTablesTest, AFaultInTheFileIsNamed) {
    // The unbroken file has to be accepted first; otherwise the cases below might be refused for a
    // fault of the helper and not for the one they plant.
    const auto whole = ZibbitTables::Read(Data::Parse(FileWith(R"("NoobiniPizzanini")", ""), "zibbits.json"));
    EXPECT_EQ(whole.book.rawCollections.size(), 85u);
    EXPECT_TRUE(whole.vip.rawSpawnZibbitVips.empty());

    // Fluriflura is doubled because the helper lists it as well. The Pizzanini case also leaves
    // NoobiniPizzanini without a rarity, so it shows that the unknown name is what gets reported.
    const std::pair<std::string, const char*> cases[] = {
        {FileWith(R"("NoobiniPizzanini","Fluriflura")", ""), "the kind already has a rarity"},
        {FileWith(R"("Pizzanini")", ""), "'Pizzanini' is not a known name"},
        {FileWith("", ""), "NoobiniPizzanini has no rarity"},
        {FileWith(R"("NoobiniPizzanini")", R"("Number67","Number67")"), "the kind is listed twice"},
        {FileWith(R"("NoobiniPizzanini")", "", R"(,{"RarityType": "Common", "color": "#000000", "kinds": []})"),
         "the rarity is listed twice"},
        {FileWith(R"("NoobiniPizzanini")", "",
                  R"(,{"RarityType": "Rare", "color": "#000000", "walkRate": -2, "kinds": []})"),
         "it is never negative"},
        {FileWith(R"("NoobiniPizzanini")", "", "", RarityType::Secret), "Secret has no group"},
    };
    for (const auto& [json, reason] : cases) {
        try {
            ZibbitTables::Read(Data::Parse(json, "zibbits.json"));
            // Reached only when Read accepts the broken file, since a refusal leaves by the
            // exception.
            ADD_FAILURE() << "accepted: " << reason;
        } catch (const FatalFault& fault) {
            const std::string_view what = fault.what();
            EXPECT_TRUE(what.starts_with("zibbits.json")) << what;
            EXPECT_NE(what.find(reason), std::string_view::npos) << what;
        }
    }
}

TEST_F(DravikTablesTest, TheRocketTakesThreeCansOfOneUnitEachHalfAMinuteApart) {
    const auto config = Dk_GameConfig::Load();
    EXPECT_EQ(config.rocketOil, 3);
    EXPECT_EQ(config.oneRefuel, 1);
    EXPECT_EQ(config.timeFuelStation, 30);

    // Each text breaks one rule: a tank that holds nothing, a can that adds nothing, a negative
    // wait, and a missing oneRefuel.
    for (const char* json :
         {R"({"rocketOil": 0, "oneRefuel": 1, "timeFuelStation": 30})",
          R"({"rocketOil": 3, "oneRefuel": 0, "timeFuelStation": 30})",
          R"({"rocketOil": 3, "oneRefuel": 1, "timeFuelStation": -1})", R"({"rocketOil": 3, "timeFuelStation": 30})"}) {
        EXPECT_THROW(Dk_GameConfig::Read(Data::Parse(json, "config.json")), FatalFault) << json;
    }
}

TEST_F(DravikTablesTest, EverySoundOfTheModeHasAClip) {
    const auto profile = Data::Load("dravik/sounds.json").As<Dravik_AudioProfile>();
    // Going through the enum means that a sound added without a clip fails here under its own
    // name.
    for (const Dk_SoundType sound : EnumValues<Dk_SoundType>()) EXPECT_TRUE(profile.GetClip(sound)) << EnumName(sound);
    EXPECT_FALSE(profile.GetClipFromEnumInt(6)) << "no sound has the number";
}

}  // namespace
}  // namespace Dravik
