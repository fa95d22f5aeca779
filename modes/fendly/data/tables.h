#pragma once

#include <map>

#include "art/zibbits/zibbit.h"
#include "hub/tables/tables.h"
#include "modes/fendly/data/enums.h"

namespace Fendly {

struct RawFyZibbit {
    int ID = 0;
    Fendly::ZibbitType ZibbitType{};
    Fendly::RarityType RarityType{};
    int HouseSpawn = 0;  // the guard house that can give it
    int Rate = 0;        // its weight in that draw
    int SellPrice = 0;
    int Money = 0;  // a second, in a slot at home
    Fendly::VariantType VariantType{};
    std::string Name;       // as the player reads it
    bool takeData = false;  // it is in the book, and rivals may start with it
    Art::ZibbitLook look;

    /// "TimCheese" or "TimCheese_Golden", as analytics spell it.
    std::string TypeName() const;
};

struct RawFySlot {
    int id = 0;
    int videoNeeded = 0;
};

struct RawFySpeedPlayer {
    int Level = 0;
    double Price = 0;     // from the level below
    int SpeedPlus = 0;    // shown, and compared with the guards'
    float TrueSpeed = 0;  // metres a second of the ride and the escape
};

struct RawNpc {
    int HouseId = 0;
    int EnenmySpeed = 0;
    std::string Name;
};

struct RawX2Offer {
    Fendly::UnlockType UnlockType{};
    int Ads = 0;

    static RawX2Offer Read(const Data& row);
};
using RawX2Gold = RawX2Offer;
using RawX2Speed = RawX2Offer;
using FyRawInterData = RawInterData;

struct FyRawOutFitSpawn {
    CharacterType characterType{};
    bool ShouldSpawn = false;
};

struct fyRawRebirthData {
    int RebirthLevel = 0;
    float Monneybonus = 1;  // multiplies the income of every slot
    double MonneyCost = 0;
    std::string DescriptionLevel;
};

/// Everything under data/fendly/ that is a list of rows. A lookup that finds nothing gives null.
struct fyTables {
    std::vector<RawFyZibbit> rawFyZibbits;            // row = type
    std::vector<RawFySlot> rawFySlots;                // row = slot id
    std::vector<RawFySpeedPlayer> rawFySpeedPlayers;  // row = level - 1
    std::vector<RawNpc> rawNpcs;
    std::vector<fyRawRebirthData> fyRawRebirthDatas;
    std::vector<RawX2Gold> rawX2Golds;
    std::vector<RawX2Speed> rawX2Speeds;
    std::vector<FyRawInterData> fyRawInterDatas;
    std::vector<FyRawOutFitSpawn> fyRawOutFitSpawns;
    std::vector<std::string> rawNameAiCollections;

    static fyTables Load();

    const RawFyZibbit* Zibbit(int type) const { return At(rawFyZibbits, type); }
    const RawFyZibbit* Zibbit(ZibbitType type) const { return Zibbit(static_cast<int>(type)); }
    const RawFySlot* SlotRow(int id) const { return At(rawFySlots, id); }
    const RawFySpeedPlayer* SpeedRow(int level) const { return At(rawFySpeedPlayers, level - 1); }
    const RawNpc* GuardRow(int houseId) const { return FindRow(rawNpcs, &RawNpc::HouseId, houseId); }
    const fyRawRebirthData* RebirthRow(int level) const {
        return FindRow(fyRawRebirthDatas, &fyRawRebirthData::RebirthLevel, level);
    }

    /// One of the zibbits of that guard house, each as often as its rate.
    const RawFyZibbit* Draw(int houseId) const;

private:
    template <class Row>
    static const Row* At(const std::vector<Row>& rows, int index) {
        return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
    }
};

/// The colours of labels, as markup spells them.
struct fyGameConfig {
    std::map<RarityType, std::string> colorRarityDict;
    std::map<VariantType, std::string> zibbitColorRarityDict;

    static fyGameConfig Load();
};

}  // namespace Fendly
