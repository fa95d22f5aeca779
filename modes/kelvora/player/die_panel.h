#pragma once

#include "engine/physics/contact.h"
#include "engine/ui/text.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// Offers the way back to the checkpoint for ten seconds, after a death or a long fall.
class DiePanel : public BaseUI {
public:
    static constexpr float CountdownTime = 10;  // seconds

    Ref<Text> cooldown;
    Ref<Text> outcome;  // says what the end of the countdown brings
    float time = CountdownTime;
    bool isCounting = false;
    bool canSpawn = false;  // the player is alive: the end of the countdown only closes the panel

    void Open(bool isAlive);
    void Close();

    void OnSpawnDefault();

    /// The revive button. The countdown waits under the video, and runs on unless that revives the player.
    void OnGoBack();

private:
    void OnUpdate() override;
};

/// Kills the player who touches its collider, solid or trigger.
class KvPlaneDie : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override { OnTriggerEnter(*contact.other); }
};

/// Hidden at first.
DiePanel& AddDiePanel(Object& parent, int sortingOrder);

}  // namespace Kelvora
