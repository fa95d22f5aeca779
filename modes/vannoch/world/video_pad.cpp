#include "modes/vannoch/world/video_pad.h"

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "hub/analytics.h"
#include "modes/vannoch/player/player.h"
#include "services/services.h"

namespace Vannoch {

void VideoPad::ShowCount(int watched, int needed) {
    videoCountText->SetText(fmt::format("{}/{}", watched, needed));
}

void VideoPad::OnTriggerEnter(Collider& other) {
    if (IsPlayerSteppingOn(other) && Placement()) progressReward->isFill = true;
}

void VideoPad::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) progressReward->StopAndEmpty();
}

// A full ring stays full until the player steps off, so one visit asks for one video however that ends.
void VideoPad::OnProgressComplete() {
    const auto placement = Placement();
    if (!placement) return;
    ShowRewarded(*placement, {this, [this] {
                                  OnVideoWatched();
                                  TrackShowReward();
                              }});
}

}  // namespace Vannoch
