#pragma once

#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"

namespace Pavrel {

class pz_MapController;

/// A button on the course that the player steps on: one enemy, every enemy of the world, or a nuke on the rivals.
/// A kind must be unlocked; all are from the start, and a video unlocks one for good.
class ButtonSummon67 : public Component {
public:
    ButtonOnMapType buttonType{};
    Ref<pz_MapController> map;
    Ref<Object> videoOffer;  // shown only while the kind is locked

    void CheckStatusAndExecute();
    void OnBuyVideo();
    void UnlockPermanently();
    void ExecuteSummonLogic();
    void ExecuteNukeLogic();

    /// Whether the profile holds this kind.
    bool IsUnlocked() const;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    Task IESummonAllBosses();
    void ShowOffer();

    bool busy = false;  // while its video plays
};

/// The pad beside a locked button that plays the video for it.
class ButtonVideoPad : public Component {
public:
    Ref<ButtonSummon67> button;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Pavrel
