#pragma once

#include "modes/vannoch/data/tables.h"
#include "modes/vannoch/world/video_pad.h"

namespace Vannoch {

/// The gate over a pit. Videos open it for good. Its lids lie below its object and go with it.
class HideSpotItem : public VideoPad {
public:
    int id = 0;
    Ref<Object> shelterSigns;  // shown once it is open

private:
    void OnStart() override;
    std::optional<std::string> Placement() const override;
    void OnVideoWatched() override;
    void Open();

    std::optional<RawHidingSpot> _data;
};

}  // namespace Vannoch
