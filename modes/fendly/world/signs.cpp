#include "modes/fendly/world/signs.h"

#include "art/ui/hues.h"
#include "engine/physics/collider.h"
#include "modes/fendly/game_manager.h"

namespace Fendly {

void GuardSign::OnWake() {
    Listen<SpeedEvent>(this, &GuardSign::Refresh);
}

void GuardSign::Refresh() {
    const RawNpc* guard = Tables().GuardRow(houseId);
    if (!guard) return;
    guardName->SetText(guard->Name);
    speed->SetText(fmt::format("Speed {}", guard->EnenmySpeed));
    speed->SetColor((Profile().SpeedPlus < guard->EnenmySpeed ? Art::Hue::Red : Art::Hue::Green).Lighter(0.25f));
}

void FirstRideHint::OnStart() {
    arrows->SetActive(Profile().zibbitUnlock.DistinctCount() == 0);
}

void FirstRideHint::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) arrows->SetActive(false);
}

}  // namespace Fendly
