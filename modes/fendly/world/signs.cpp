/*
 * Fills a guard's sign with name, speed and a sample creature. The creature is chosen once at the
 * start, while the text is rewritten on each `SpeedEvent`.
 */
#include "modes/fendly/world/signs.h"

#include "modes/fendly/game_manager.h"

namespace Fendly {

void GuardSign::OnWake() {
    Listen<SpeedEvent>(this, &GuardSign::Refresh);
}

void GuardSign::OnStart() {
    Refresh();
    const RawFyZibbit* best = nullptr;
    for (const RawFyZibbit& row : Tables().rawFyZibbits) {
        if (row.HouseSpawn != houseId || row.VariantType != VariantType::Normal) continue;
        // The highest `Money` wins, and on a tie the earlier row stays.
        if (!best || row.Money > best->Money) best = &row;
    }
    if (best) Build([&] { Art::AddZibbit(*podium, best->look); });
}

void GuardSign::Refresh() {
    const RawNpc* guard = Tables().GuardRow(houseId);
    if (!guard) return;
    // An equal speed already counts as enough: 50 against 50 is green.
    const auto color = Profile().SpeedPlus < guard->EnenmySpeed ? "#FF8088" : "#8CEB74";
    lettering->SetText(fmt::format("{}\n<color={}>Speed {}</color>", guard->Name, color, guard->EnenmySpeed));
}

}  // namespace Fendly
