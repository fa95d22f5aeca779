/*
 * Restarts a cover's fade on each enable and calls its hooks at the two ends; the clearing cover's
 * start switches the darkening one off.
 */
#include "modes/lunvik/interface/hud/fade_overlay.h"

#include "engine/async/tweens.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"

namespace Lunvik {

void OverlayFade::OnEnable() {
    // A fade still running would go on writing the opacity set below.
    fading.Kill();
    group->SetAlpha(from);
    if (onStart) onStart();
    fading = FadeTo(*group, to, duration).OnComplete(this, [this] {
        if (onComplete) onComplete();
    });
}

void FadeOUT::OnStart() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->animatorIn) ui->animatorIn->SetActive(false);
}

}  // namespace Lunvik
