#pragma once

#include "engine/physics/contact.h"
#include "engine/ui/text.h"
#include "modes/kelvora/kelvora.h"
#include "modes/shared/hud/fall_panel.h"

namespace Kelvora {

/// Offers the way back to the checkpoint for ten seconds, after a death or a long fall. After a fall (`canSpawn`) the
/// player is alive, and the end of the countdown only closes the panel.
class DiePanel : public Shared::FallPanel {
public:
    Ref<Text> outcome;  // says what the end of the countdown brings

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
