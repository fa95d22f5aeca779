#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_loading.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "hub/kit/notice.h"

namespace Common {

/// The parts of a window at its top edge and above it (its title, emblem and close button) that the refusal of a
/// video, which stands above the windows, would hide on the screen as it is now. Lay the screen out first.
inline std::vector<std::string> HiddenByARefusal(const Object& window) {
    Object& canvas = Scenes::Current().Add("RefusalProbe");
    canvas.Add<Canvas>();
    Notice& refusal = AddNotice(canvas, "Refusal", "No video right now. Try again soon!", AboveTheWindows);
    const Area covered = Rect::Of(refusal.object()).ScreenArea();
    std::vector<std::string> hidden;
    for (const char* part : {"Title", "Emblem", "Close"}) {
        const auto found = window.FindChild(part);
        if (!found || Rect::Of(*found).ScreenArea().Overlaps(covered)) hidden.emplace_back(part);
    }
    canvas.DestroyNow();
    return hidden;
}

}  // namespace Common
