#pragma once

#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

/// A legendary or mythic kind and its weight.
struct ZibbitLegendInfo {
    Ormund::ZibbitType ZibbitType{};
    Ormund::RarityType RarityType{};
    int Rate = 0;
};

/// The kinds that a timed legendary spawn would draw from, taken from the table's Legend and Mythic rows.
struct LegendZibbitData {
    const RawZibbitData* rawZibbitData = nullptr;
    std::vector<ZibbitLegendInfo> zibbitLegendInfos;
    std::vector<ZibbitLegendInfo> zibbitMythicInfos;

    /// Both lists, filled from the table.
    static LegendZibbitData From(const RawZibbitData& table);

    void ConvertLegendZibbitInfo() { Convert(RarityType::Legend, zibbitLegendInfos); }
    void ConvertMythicZibbitInfo() { Convert(RarityType::Mythic, zibbitMythicInfos); }

private:
    void Convert(RarityType rarity, std::vector<ZibbitLegendInfo>& into) const;
};

}  // namespace Lunvik
