/*
 * Turns the mode's two JSON files into checked tables. ZibbitTables::Read first gathers what the
 * rarity groups and the VIP list say into one scratch record per kind, then walks the enum and
 * writes the rows from those records. Input that breaks a rule is reported with Fail on the node
 * at fault, and the later steps build on what the earlier ones checked. Each LoadTable overload
 * reads the whole zibbit file again and keeps one of its tables.
 */
#include "modes/dravik/data/tables.h"

#include <cctype>
#include <optional>

namespace Dravik {

namespace {

constexpr std::string_view ZibbitFile = "dravik/zibbits.json";

/// What the file says of one kind.
struct Kind {
    // Empty until a rarity group names the kind; that is how both a second mention and a missing
    // one are noticed.
    std::optional<RarityType> rarity;
    // Copied from the kind's rarity group. A VIP keeps the group's value here and gets 0 only when
    // the rows are written.
    int walkRate = 0;
    bool vip = false;
};

// A field that is left out counts as 0, so the kinds of a group without a walkRate do not walk.
int NonNegative(const Data& group, std::string_view field) {
    const int value = group.Get(field, 0);
    if (value < 0) group[field].Fail("it is never negative");
    return value;
}

}  // namespace

// Puts a space before a capital that follows a small letter or a digit, and before a digit that
// follows a letter. "Lv2Bot" becomes "Lv 2 Bot": the 2 follows a v and the B follows a digit. A
// run of capitals stays together, so "ABCat" comes out unchanged.
std::string SpelledOut(std::string_view memberName) {
    std::string name;
    for (std::size_t i = 0; i < memberName.size(); ++i) {
        // The <cctype> functions are undefined for negative values, which a plain char can hold,
        // hence the unsigned type.
        const auto c = static_cast<unsigned char>(memberName[i]);
        if (i > 0) {
            const auto before = static_cast<unsigned char>(memberName[i - 1]);
            const bool wordStarts = std::isupper(c) && (std::islower(before) || std::isdigit(before));
            const bool numberStarts = std::isdigit(c) && std::isalpha(before);
            if (wordStarts || numberStarts) name += ' ';
        }
        name += static_cast<char>(c);
    }
    return name;
}

ZibbitTables ZibbitTables::Read(const Data& file) {
    // Indexed by the number of the kind, so the values of DKZibbitType have to run from 0 without
    // gaps.
    std::vector<Kind> kinds(EnumCount<DKZibbitType>());
    ZibbitTables tables;

    for (const Data& group : file["rarities"].Items()) {
        const auto rarity = group.Get<RarityType>("RarityType");
        // Each row is pushed as its group is read, so Find sees the earlier groups here. It gives
        // only the first match, and a second style for the same rarity would never be used.
        if (tables.styles.Find(rarity)) group["RarityType"].Fail("the rarity is listed twice");
        tables.styles.rawRarityStyles.push_back({rarity, group.Get<Color>("color"), group.Get("whiteOutline", false)});

        const int walkRate = NonNegative(group, "walkRate");
        for (const Data& item : group["kinds"].Items()) {
            Kind& kind = kinds[static_cast<std::size_t>(item.As<DKZibbitType>())];
            if (kind.rarity) item.Fail("the kind already has a rarity");
            kind.rarity = rarity;
            kind.walkRate = walkRate;
        }
    }
    for (const RarityType rarity : EnumValues<RarityType>()) {
        if (!tables.styles.Find(rarity)) file["rarities"].Fail(fmt::format("{} has no group", rarity));
    }
    // From here on each kind must have a rarity, as the code below dereferences it without a test.
    for (const DKZibbitType type : EnumValues<DKZibbitType>()) {
        if (!kinds[static_cast<std::size_t>(type)].rarity) file["rarities"].Fail(fmt::format("{} has no rarity", type));
    }

    for (const Data& item : file["vip"].Items()) {
        const auto type = item.As<DKZibbitType>();
        Kind& kind = kinds[static_cast<std::size_t>(type)];
        if (kind.vip) item.Fail("the kind is listed twice");
        kind.vip = true;
        // The id is the place in the file's VIP list, counted from 0, and not the number of the
        // kind.
        tables.vip.rawSpawnZibbitVips.push_back({.id = static_cast<int>(tables.vip.rawSpawnZibbitVips.size()),
                                                 .DKZibbitType = type,
                                                 .RarityType = *kind.rarity,
                                                 .Name = SpelledOut(EnumName(type)),
                                                 .ZibbitSpawnType = ZibbitSpawnType::DontMove});
    }

    // Each turn adds one row to the book and one to the walking table, even for a kind that never
    // walks. Skipping a kind here would shift the weights of all the kinds after it.
    for (const DKZibbitType type : EnumValues<DKZibbitType>()) {
        const Kind& kind = kinds[static_cast<std::size_t>(type)];
        const int number = static_cast<int>(type);
        const std::string name = SpelledOut(EnumName(type));
        // A VIP whose rarity has a walkRate of 5 still gets 0 here, so its walking row has no
        // weight and the type None.
        const int walkRate = kind.vip ? 0 : kind.walkRate;

        tables.book.rawCollections.push_back({number, type, *kind.rarity, name});
        tables.walking.rawSpawnLoops.push_back(
            {.ID = number,
             .DKZibbitType = type,
             .RarityType = *kind.rarity,
             .Name = name,
             .ZibbitSpawnType = walkRate > 0 ? ZibbitSpawnType::Move : ZibbitSpawnType::None,
             .ApearRate = walkRate});
        if (walkRate == 0 && !kind.vip) {
            // Counts the standing rows so far. If kinds 0 and 2 stand and kind 1 walks, they get
            // spots 0 and 1. Changing a walkRate to or from 0 therefore moves the later kinds to
            // other spots.
            const int spot = static_cast<int>(tables.standing.rawSpawnRandomOnMaps.size());
            tables.standing.rawSpawnRandomOnMaps.push_back({.ID = spot,
                                                            .IdSpawn = spot,
                                                            .DKZibbitType = type,
                                                            .RarityType = *kind.rarity,
                                                            .Name = name,
                                                            .ZibbitSpawnType = ZibbitSpawnType::DontMove});
        }
    }
    return tables;
}

ZibbitTables ZibbitTables::Load() {
    return Read(Data::Load(ZibbitFile));
}

RawCollectionData LoadTable(TableOf<RawCollectionData>) {
    return ZibbitTables::Load().book;
}

RawSpawnRandomOnMapData LoadTable(TableOf<RawSpawnRandomOnMapData>) {
    return ZibbitTables::Load().standing;
}

RawSpawnLoopData LoadTable(TableOf<RawSpawnLoopData>) {
    return ZibbitTables::Load().walking;
}

RawSpawnZibbitVipData LoadTable(TableOf<RawSpawnZibbitVipData>) {
    return ZibbitTables::Load().vip;
}

RawRarityStyleData LoadTable(TableOf<RawRarityStyleData>) {
    return ZibbitTables::Load().styles;
}

Dk_GameConfig Dk_GameConfig::Read(const Data& file) {
    const auto atLeast = [&](std::string_view field, int least) {
        const int value = file.Get<int>(field);
        if (value < least) file[field].Fail(fmt::format("it is at least {}", least));
        return value;
    };
    // A wait of 0 seconds is accepted, but a rocket that needs no fuel or a can that holds none is
    // refused.
    return {.rocketOil = atLeast("rocketOil", 1),
            .timeFuelStation = atLeast("timeFuelStation", 0),
            .oneRefuel = atLeast("oneRefuel", 1)};
}

Dk_GameConfig Dk_GameConfig::Load() {
    return Read(Data::Load("dravik/config.json"));
}

}  // namespace Dravik
