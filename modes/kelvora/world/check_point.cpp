/*
 * Keeps a checkpoint's lights in step with the saved restart point. With index 3 saved, points 0
 * to 3 start green and point 4 gray.
 */
#include "modes/kelvora/world/check_point.h"

#include "art/effects/effects.h"
#include "art/ui/hues.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {

void CheckPoint::SetInfo() {
    SetComplete(Profile().CurCheckPoint >= ID);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    // A reached point ignores further touches, so the save, sound and effect do not repeat.
    if (isComplete || !other.HasTag(Tags::Player)) return;
    SetComplete(true);
    Profile().SetCheckPoint(ID);
    PlaySound(kv_Soutype::checkPoint);
    Art::PlayEffect("upgrade", other.transform().position());
}

void CheckPoint::SetComplete(bool complete) {
    isComplete = complete;
    for (const auto& light : lights) light->SetColor(complete ? Art::Hue::Green : Art::Hue::Gray);
}

}  // namespace Kelvora
