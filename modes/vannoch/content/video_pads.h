/*
 * Builds the body of a video pad, puts the given kind of VideoPad on its root, and links the
 * progress ring and the count to it.
 */
#pragma once

#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "hub/content/kit.h"
#include "modes/vannoch/world/video_pad.h"

namespace Vannoch {

/// A purple pad with the video icon, a title and a count.
template <std::derived_from<VideoPad> Pad>
Pad& AddVideoPad(Object& parent, std::string name, Vec3 position, std::string title) {
    const auto parts = Art::Level::Pad(
        parent, std::move(name), position,
        {.color = Art::Hue::Purple, .label = std::move(title), .icon = Art::Icon("video"), .labelHeight = 4.4f});
    auto& pad = parts.root->template Add<Pad>();
    pad.progressReward = AddProgressRing<ProgressReward>(*parts.ring);
    // The count starts empty and stands at 1.7, well below the title at 4.4.
    pad.videoCountText = Art::Level::Label(*parts.root, "Count", {0, 1.7f, 0}, "", 0.8f);
    return pad;
}

}  // namespace Vannoch
