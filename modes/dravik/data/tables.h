#pragma once

#include "engine/math/color.h"
#include "hub/tables/tables.h"
#include "modes/dravik/data/enums.h"

namespace Dravik {

// The rows of data/dravik/. `Find` gives the first row of a kind, or null.

/// A row of the collection book. The rows are the book, in book order.
struct RawCollection {
    int Id = 0;
    Dravik::DKZibbitType DKZibbitType{};
    Dravik::RarityType RarityType{};
    std::string Name;  // as the player reads it when found
};

struct RawCollectionData : RawTable<RawCollectionData, RawCollection, &RawCollection::DKZibbitType> {
    std::vector<RawCollection> rawCollections;
    static constexpr auto Rows = &RawCollectionData::rawCollections;
};
RawCollectionData LoadTable(TableOf<RawCollectionData>);

/// A zibbit that stands at a numbered spot of the map until it is found.
struct RawSpawnRandomOnMap {
    int ID = 0;
    int IdSpawn = 0;  // the spot
    Dravik::DKZibbitType DKZibbitType{};
    Dravik::RarityType RarityType{};
    std::string Name;
    Dravik::ZibbitSpawnType ZibbitSpawnType{};
};

struct RawSpawnRandomOnMapData
    : RawTable<RawSpawnRandomOnMapData, RawSpawnRandomOnMap, &RawSpawnRandomOnMap::DKZibbitType> {
    std::vector<RawSpawnRandomOnMap> rawSpawnRandomOnMaps;
    static constexpr auto Rows = &RawSpawnRandomOnMapData::rawSpawnRandomOnMaps;
};
RawSpawnRandomOnMapData LoadTable(TableOf<RawSpawnRandomOnMapData>);

/// The walking draw. Row i weighs kind number i, so there is one row for each kind, in kind order.
struct RawSpawnLoop {
    int ID = 0;
    Dravik::DKZibbitType DKZibbitType{};
    Dravik::RarityType RarityType{};
    std::string Name;
    Dravik::ZibbitSpawnType ZibbitSpawnType{};
    int ApearRate = 0;  // draw weight; 0 for a kind that never walks
};

struct RawSpawnLoopData : RawTable<RawSpawnLoopData, RawSpawnLoop, &RawSpawnLoop::DKZibbitType> {
    std::vector<RawSpawnLoop> rawSpawnLoops;
    static constexpr auto Rows = &RawSpawnLoopData::rawSpawnLoops;
};
RawSpawnLoopData LoadTable(TableOf<RawSpawnLoopData>);

/// A kind that only the coin machine and the rocket give.
struct RawSpawnZibbitVip {
    int id = 0;
    Dravik::DKZibbitType DKZibbitType{};
    Dravik::RarityType RarityType{};
    std::string Name;
    Dravik::ZibbitSpawnType ZibbitSpawnType{};
};

struct RawSpawnZibbitVipData : RawTable<RawSpawnZibbitVipData, RawSpawnZibbitVip, &RawSpawnZibbitVip::DKZibbitType> {
    std::vector<RawSpawnZibbitVip> rawSpawnZibbitVips;
    static constexpr auto Rows = &RawSpawnZibbitVipData::rawSpawnZibbitVips;
};
RawSpawnZibbitVipData LoadTable(TableOf<RawSpawnZibbitVipData>);

/// How a rarity's name is written on a zibbit's label and on the found panel.
struct RawRarityStyle {
    Dravik::RarityType RarityType{};
    Color color;
    bool whiteOutline = false;  // else no outline
};

struct RawRarityStyleData : RawTable<RawRarityStyleData, RawRarityStyle, &RawRarityStyle::RarityType> {
    std::vector<RawRarityStyle> rawRarityStyles;
    static constexpr auto Rows = &RawRarityStyleData::rawRarityStyles;
};
RawRarityStyleData LoadTable(TableOf<RawRarityStyleData>);

/// All the tables of data/dravik/zibbits.json, which follow from each kind's rarity and the list of VIP kinds:
/// - the book has every kind, in kind order, named by its member name spelled out;
/// - a kind walks with its rarity's `walkRate`, unless it is a VIP;
/// - a kind that neither walks nor is a VIP stands at a spot of its own: the n-th of them, in kind order, at spot n,
///   so the rarest stand at the last spots.
struct ZibbitTables {
    RawCollectionData book;
    RawSpawnLoopData walking;
    RawSpawnRandomOnMapData standing;
    RawSpawnZibbitVipData vip;
    RawRarityStyleData styles;

    static ZibbitTables Read(const Data& file);
    static ZibbitTables Load();
};

/// "BrBrBrPatapim" as "Br Br Br Patapim", "Number67" as "Number 67".
std::string SpelledOut(std::string_view memberName);

/// The numbers of the fuel station and the rocket.
struct Dk_GameConfig {
    int rocketOil = 3;         // fuel units that launch the rocket
    int timeFuelStation = 30;  // seconds from one can to the next
    int oneRefuel = 1;         // fuel units in a can

    static Dk_GameConfig Read(const Data& file);
    static Dk_GameConfig Load();
};

}  // namespace Dravik
