#pragma once

#include "art/layers.h"
#include "engine/render/camera.h"
#include "modes/shared/shared.h"

namespace Shared {

enum class CamType : std::uint8_t { third_person, first_person };

/// Switches a rig between the view over the player and the view from the player's eyes, where the player's own body
/// is not drawn and a stand-in (hands, a held weapon) is shown instead.
class FirstPersonView : public Component {
public:
    Ref<Camera> camera;       // the rig's
    Ref<Object> _playerFake;  // shown only from the eyes
    int playerLayer = Art::Layers::Player;

    CamType camType() const { return current; }
    void ChangeCamType(CamType camType);

    /// Draws that layer with the rig's camera again; stops drawing it with the main camera. A number that is no
    /// layer, or a name that no layer has, changes nothing.
    void EnableLayer(int layer);
    void DisableLayer(int layer);
    void EnableLayer(std::string_view layerName) { EnableLayer(LayerNames::Find(layerName)); }
    void DisableLayer(std::string_view layerName) { DisableLayer(LayerNames::Find(layerName)); }

private:
    CamType current = CamType::third_person;
};

}  // namespace Shared
