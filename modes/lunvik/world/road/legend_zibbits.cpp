/*
 * Copies the type, rarity and rate of table rows into draw lists, one list per rarity.
 */
#include "modes/lunvik/world/road/legend_zibbits.h"

namespace Lunvik {

LegendZibbitData LegendZibbitData::From(const RawZibbitData& table) {
    // Only the address is kept, so the table must outlive this data.
    LegendZibbitData data{.rawZibbitData = &table};
    data.ConvertLegendZibbitInfo();
    data.ConvertMythicZibbitInfo();
    return data;
}

void LegendZibbitData::Convert(RarityType rarity, std::vector<ZibbitLegendInfo>& into) const {
    if (!rawZibbitData || rawZibbitData->rawZibbits.empty()) return;
    into.clear();
    for (const auto& row : rawZibbitData->rawZibbits) {
        if (row.RarityType == rarity) into.push_back({row.ZibbitType, row.RarityType, row.Rate});
    }
}

}  // namespace Lunvik
