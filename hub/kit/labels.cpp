#include "hub/kit/labels.h"

namespace Common {

void CameraFoward::OnTickableUpdated(float) {
    if (!main || !main->IsActiveAndEnabled()) main = Camera::Main();
    if (main) transform().SetRotation(LookRotation(main->transform().forward()));
}

void CameraFoward::Culling() {
    if (!txtInfo || !player) return;
    txtInfo->SetEnabled(Distance(player->position(), transform().position()) <= activeDistance);
}

void ScrolTextMesh::ChangedTexture(SharedTexture newTexture) {
    texture = std::move(newTexture);
    if (txPro) txPro->face.texture = texture;
    if (txProUI) txProUI->face.texture = texture;
}

void ScrolTextMesh::OnTickableUpdated(float dt) {
    if (txPro) txPro->face.offset = offset -= dt * speed;
    if (txProUI) txProUI->face.offset = offset -= dt * speed;
}

}  // namespace Common
