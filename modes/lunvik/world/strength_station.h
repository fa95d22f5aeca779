#pragma once

#include "engine/physics/collider.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

/// The strength station: standing in it opens the strength panel, and walking out closes it.
class PowerLassoWorld : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task Open();
    Task Close();
};

}  // namespace Lunvik
