/*
 * Stands in for an ad network by remembering which kinds of unit were asked for and answering
 * through notices. `Load` records the kind, `IsReady` reads that record, and `Show` uses it up, so
 * each full-screen showing needs a fresh `Load`.
 */
#include "services/local/local_mediation.h"

#include "engine/platform/application.h"
#include "services/local/reel.h"

namespace Orl::Ads {
namespace {
constexpr float SkippedAfter = 0.15f;  // of the reel's length
}

void LocalMediation::Load(const AdUnit& unit) {
    requested.insert(unit.kind);
    // Readiness is asked again when this runs, since a `Show` or a change of `videoEnding` in
    // between can withdraw it.
    After(0, [this, unit] {
        if (IsReady(unit)) Tell(unit.kind, AdNotice::Loaded);
    });
}

bool LocalMediation::IsReady(const AdUnit& unit) const {
    // While no video loads, the request stays open, so there is one as soon as that changes.
    return requested.contains(unit.kind) && !(unit.kind == AdsType::Rewarded && videoEnding == VideoEnding::None);
}

void LocalMediation::Show(const AdUnit& unit, const std::string& placement) {
    const AdsType kind = unit.kind;
    if (kind == AdsType::Banner || kind == AdsType::MREC) return;
    // Comes before the failure check, so a showing that fails uses up the request too.
    requested.erase(kind);

    const bool isVideo = kind == AdsType::Rewarded;
    if (isVideo) placements.Add(placement);
    if (Application::CoveringScreen() || (isVideo && videoEnding == VideoEnding::Fail)) {
        return Tell(kind, AdNotice::DisplayFailed);
    }

    const bool skips = isVideo && videoEnding == VideoEnding::Skip;
    // With 3 seconds a skipped video closes after 0.45, short of its end, so it brings no reward.
    Reel::Play(
        {.seconds = reelSeconds, .closesAfter = skips ? reelSeconds * SkippedAfter : Infinity, .rewards = isVideo},
        {this, [this, kind, isVideo](bool watched) {
             // The reward is told before `Hidden`, so a listener that settles up on `Hidden`
             // already knows of it.
             if (isVideo && watched) Tell(kind, AdNotice::RewardReceived);
             Tell(kind, AdNotice::Hidden);
         }});
    Tell(kind, AdNotice::Displayed);
    Tell(kind, AdNotice::RevenuePaid);
}

}  // namespace Orl::Ads
