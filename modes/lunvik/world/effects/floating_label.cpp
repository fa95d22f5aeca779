#include "modes/lunvik/world/effects/floating_label.h"

#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"

namespace Lunvik {

CameraFoward& AddFloatingLabel(WorldText& text) {
    auto& label = text.object().Add<CameraFoward>();
    label.txtInfo = text;
    label.hidesFar = true;
    label.findPlayer = []() -> Ref<Transform> {
        const auto root = GameControllerZibbit::Instance();
        if (!root || !root->_pThirdPersonController) return {};
        return root->Player().transform();
    };
    // Seen from the camera behind the player, the text must not fade before the player's distance hides it.
    constexpr float FarthestCamera = 90;  // metres: the label's reach from the player and the longest arm
    text.cullDistance = std::max(text.cullDistance, FarthestCamera);
    return label;
}

}  // namespace Lunvik
