#pragma once

#include "core/ui/base_ui.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "hub/kit/progress_reward.h"
#include "modes/shared/shared.h"

// A treasure chest on the map and the window that pays it out. A free chest opens at a touch, another after its
// ring and a video; the window pays once, or twice after a second video, and then lets the next chest come.
namespace Ormund {
using Engine::Callback;
using Engine::Collider;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::Text;
using TessarGame::UI::BaseUI;

class TreasureChestReward : public Component {
public:
    Ref<Lunvik::ProgressReward> progressReward;
    Ref<Object> lid;  // swings open
    bool needsVideo = false;
    int gold = 0;
    std::string placement = "watch_ads_treasureChest";

    /// The player stands in it.
    std::function<bool(Collider&)> isPlayer;

    /// Open, half a second after the lid went up.
    Callback<TreasureChestReward&> onOpened;

    /// While it holds, stepping out of the ring lets a running fill go on (a player knocked out of it, say).
    std::function<bool()> keepsFilling;

    /// The video that opens it was watched to its end.
    Callback<> onVideoWatched;

    /// Shows it, shut, with that much gold inside.
    void SetupChest(int amount, bool video);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnRewardComplete();
    void OpenChest();

    bool opening = false;
};

class TreasureChestPanel : public BaseUI {
public:
    Ref<Text> textGold;
    Ref<Object> claimX1, claimX2;
    std::string placement = "watch_ads_treasureChest";

    /// Pays the gold, once; `doubled` after the video.
    Callback<int> onClaim;

    /// Closed, whichever way: the next chest may come.
    Callback<> onClosed;

    /// The video that doubles the gold was watched to its end.
    Callback<> onVideoWatched;

    void Open(int gold);
    void ClickClaimX1();
    void ClickClaimX2();

private:
    void Claim(int amount);

    int gold = 0;
    bool claimed = true;  // until a chest is opened
};

}  // namespace Ormund
