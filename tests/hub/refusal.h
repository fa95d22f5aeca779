#pragma once

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "hub/kit/notice.h"
#include "tests/support/engine_test.h"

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

/// The same on a wide phone, a wider one and a tablet, each part as "1280x720 Emblem"; `layOut` runs the frames that
/// lay a screen out. The screen is as it was afterwards.
template <class LayOut>
std::vector<std::string> HiddenByARefusalOnEveryScreen(const Object& window, LayOut layOut) {
    const int wide = Screen::Width(), high = Screen::Height();
    std::vector<std::string> hidden;
    for (const auto [width, height] : Screens) {
        Screen::SetSize(width, height);
        layOut();
        for (const std::string& part : HiddenByARefusal(window))
            hidden.push_back(std::to_string(width) + "x" + std::to_string(height) + " " + part);
    }
    Screen::SetSize(wide, high);
    return hidden;
}

}  // namespace Common
