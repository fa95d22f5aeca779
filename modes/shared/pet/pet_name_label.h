#pragma once

#include "engine/ui/world_text.h"
#include "modes/shared/pet/pet_follower.h"

namespace Shared {

/// The name over a pet. It fades while its letters would lie across its owner's figure on the screen, as when the
/// pet trots between the camera and him or stands at his feet, and comes back once they are clear of him.
class PetNameLabel : public Component {
public:
    Ref<WorldText> text;
    Ref<PetFollower> pet;      // whose owner it keeps off
    float ownerHeight = 2;     // metres of the figure over its feet
    float ownerRadius = 0.5f;  // metres round its middle
    float fadeTime = 0.2f;     // seconds to go or come back

private:
    void OnLateUpdate() override;
    bool LiesOnOwner() const;

    float shown = 1;
};

}  // namespace Shared
