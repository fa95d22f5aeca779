/*
 * Hands out pooled copies of a template and takes them back. A copy is given a ticket naming its
 * pool, and returning or destroying it reads that ticket, so callers need not know the template. A
 * copy without one is destroyed.
 */
#include "modes/shared/pool/template_pool.h"

#include "core/pool/fast_pool_manager.h"

namespace Shared {
namespace {

/// Lets a copy find its way back without its key.
struct PoolTicket : Component {
    Ref<FastPool> pool;
};

}  // namespace

Object& TakeFromPool(const AnyTemplate& source, Vec3 position, Quat rotation, Ref<Transform> parent) {
    const auto pool = FastPoolManager::GetPool(source, 0);
    if (parent) {
        position = parent->InverseTransformPoint(position);
        // For a unit rotation the conjugate is the inverse, so this turns the world rotation into
        // one relative to the parent.
        rotation = glm::conjugate(parent->rotation()) * rotation;
    }
    Object& copy = *pool->FastInstantiate(position, rotation, parent);
    if (!copy.Find<PoolTicket>()) copy.Add<PoolTicket>().pool = pool;
    return copy;
}

void ReturnToPool(Ref<Object> copy) {
    if (!copy) return;
    const auto ticket = copy->Find<PoolTicket>();
    if (!ticket || !ticket->pool) return copy->Destroy();
    ticket->pool->FastDestroy(copy);
    if (copy) copy->SetParent(nullptr, Keep::LocalPose);
}

void DestroyNow(Ref<Object> copy) {
    if (!copy) return;
    if (const auto ticket = copy->Find<PoolTicket>(); ticket && ticket->pool) ticket->pool->Forget(*copy);
    copy->DestroyNow();
}

}  // namespace Shared
