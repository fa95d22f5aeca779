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

void VideoPad::EmptyRing() {
    progressReward->isFill = false;
    progressReward->ResetProcess();
}

void VideoPad::OnTriggerEnter(Collider& other) {
    if (!_isPurchasing && PlayerOf(other) && Placement()) progressReward->isFill = true;
}

void VideoPad::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::Player)) EmptyRing();
}

void VideoPad::OnProgressComplete() {
    const auto placement = Placement();
    if (_isPurchasing || !placement) return;
    _isPurchasing = true;
    const auto complete = [this] {
        _isPurchasing = false;
        OnVideoWatched();
        TrackShowReward();
    };
    AdManager::Instance()->ShowRewardedVideo({this, complete}, {this, [this] { _isPurchasing = false; }}, *placement);
}

}  // namespace Vannoch
