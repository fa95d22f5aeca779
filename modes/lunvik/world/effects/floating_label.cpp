#include "modes/lunvik/world/effects/floating_label.h"

#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/player/player.h"

namespace Lunvik {

void CameraFoward::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    main = Camera::Main();
    activeDistance = 70;
}

void CameraFoward::OnStart() {
    Run(TakePlayer());
}

Task CameraFoward::TakePlayer() {
    co_await NextFrame();
    hasLooked = true;
    FindPlayer();
}

void CameraFoward::FindPlayer() {
    const auto root = GameControllerZibbit::Instance();
    if (root && root->_pThirdPersonController) player = root->Player().transform();
}

void CameraFoward::OnTickableUpdated(float) {
    if (main && main->IsActiveAndEnabled()) {
        transform().SetRotation(LookRotation(main->transform().forward()));
    } else {
        main = Camera::Main();
    }
    // A new outfit brings a new body: the label follows that one.
    if (!player && hasLooked) FindPlayer();
    if (!txtInfo || !player) return;
    const Vec3 apart = player->position() - transform().position();
    const bool near = glm::dot(apart, apart) <= activeDistance * activeDistance;
    if (txtInfo->enabled() != near) txtInfo->SetEnabled(near);
}

CameraFoward& AddFloatingLabel(WorldText& text) {
    auto& label = text.object().Add<CameraFoward>();
    label.txtInfo = text;
    // Seen from the camera behind the player, the text must not fade before the player's distance hides it.
    constexpr float FarthestCamera = 90;  // metres: the label's reach from the player and the longest arm
    text.cullDistance = std::max(text.cullDistance, FarthestCamera);
    return label;
}

}  // namespace Lunvik
