/*
 * Sets the label's opacity in each late update from how far the sign lies ahead of the player.
 */
#include "modes/pavrel/world/gap_sign.h"

#include "engine/ui/world_text.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/player/player.h"

namespace Pavrel {

float GapSign::Shown() const {
    const auto level = Pz_GameController::Instance();
    if (!level || !level->player) return 1;
    const float ahead = transform().position().z - level->player->transform().position().z;  // the lane runs along +Z
    // At 6 metres ahead, (6 - 4) / (8 - 4) gives 0.5; once passed, the negative distance clamps to
    // 0.
    return std::clamp((ahead - GoneAt) / (ShownFrom - GoneAt), 0.0f, 1.0f);
}

void GapSign::OnLateUpdate() {
    if (label) label->SetAlpha(Shown());
}

}  // namespace Pavrel
