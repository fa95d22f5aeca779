#include "modes/shared/camera/first_person.h"

namespace Shared {
namespace {

bool IsLayer(int layer) {
    return layer >= 0 && layer < LayerCount;
}

}  // namespace

void FirstPersonView::ChangeCamType(CamType camType) {
    current = camType;
    const bool fromTheEyes = camType == CamType::first_person;
    if (_playerFake) _playerFake->SetActive(fromTheEyes);
    if (fromTheEyes) {
        DisableLayer(playerLayer);
    } else {
        EnableLayer(playerLayer);
    }
}

void FirstPersonView::EnableLayer(int layer) {
    if (camera && IsLayer(layer)) camera->layers = camera->layers | LayerMask::Of(layer);
}

void FirstPersonView::DisableLayer(int layer) {
    const auto main = Camera::Main();
    // The inverted mask clears this layer's bit and leaves the others as they were.
    if (main && IsLayer(layer)) main->layers.bits &= ~LayerMask::Of(layer).bits;
}

}  // namespace Shared
