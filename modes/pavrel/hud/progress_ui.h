#pragma once

#include "modes/pavrel/pavrel.h"

namespace Engine {
class Image;
class Rect;
}  // namespace Engine

namespace Pavrel {

class BotController;
class pz_MapController;

/// The race's progress bar: an avatar for the player and one for each rival, as high as each has come down the
/// course.
class pz_ProgressUI : public Component {
public:
    Ref<Rect> playerAva;
    Ref<Image> playerPicture;
    Ref<Rect> container;  // the bots' avatars are made under it
    Ref<pz_MapController> map;

    void RefreshMapReference();
    void RefreshPlayerAvatar();
    void RegisterBot(Ref<BotController> bot);
    void UnregisterBot(Ref<BotController> bot);
    void ClearAllTrackers();

    /// 0 at the player's spawn, 1 at the enemies' spawn and beyond.
    float ProgressOf(Vec3 position) const;

private:
    struct Tracker {
        Ref<BotController> bot;
        Ref<Rect> avatar;
    };

    void OnStart() override { RefreshMapReference(); }
    void OnUpdate() override;
    void Place(Rect& avatar, Vec3 position) const;

    std::vector<Tracker> botTrackers;
};

}  // namespace Pavrel
