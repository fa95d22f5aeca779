#include "engine/physics/collide/tumbling.h"

#include <map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collide/bullet_math.h"
#include "engine/physics/collide/contact_log.h"

namespace Engine::Collide {
namespace {

// The smallest margin of a hull, and also the shortest safe step that Load reckons with.
constexpr float HullMargin = 0.01f;  // metres
constexpr float ReachMargin = 0.5f;  // metres beyond a body's motion in which solids get stand-ins
constexpr float DefaultInertia = 0.4f;
constexpr int MostSubsteps = 16;

Bounds BoundsOf(std::span<Proxy* const> solids) {
    Bounds all;
    for (const Proxy* solid : solids) all.Include(solid->shape.bounds);
    return all;
}

/// A body of Bullet's world, with the shapes that it owns.
class Piece {
public:
    /// `origin` and `rotation` are the frame in which the shapes are fixed.
    Piece(btDynamicsWorld& world, std::vector<Proxy*> from, Vec3 origin, Quat rotation, float mass)
        : solids(std::move(from)), source(solids.front()->collider), world(world), rigid(mass, nullptr, &compound) {
        // The conjugate of a unit quaternion is its inverse: it takes world points into the frame
        // of the piece.
        const Quat inverse = glm::conjugate(rotation);
        for (const Proxy* solid : solids) {
            // Copied, because `solids` holds plain pointers that may outlive their colliders.
            // IsMadeOf compares these numbers and never follows the old pointers.
            serials.push_back(solid->serial);
            compound.addChildShape(btTransform::getIdentity(), &MakeShape(solid->shape, origin, inverse));
        }
        rigid.setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(origin)));
        rigid.setFriction(1);  // the two sides' frictions are multiplied
        rigid.setUserPointer(this);
        // Bullet would otherwise put a slow body to sleep and stop moving it.
        if (mass > 0) rigid.setActivationState(DISABLE_DEACTIVATION);
        // Comes last: adding the body enters its box in the broadphase and can call LayerFilter,
        // which reads the user pointer.
        world.addRigidBody(&rigid);
    }
    ~Piece() { world.removeRigidBody(&rigid); }

    btRigidBody& body() { return rigid; }
    bool IsMadeOf(std::span<Proxy* const> others) const {
        return std::ranges::equal(serials, others, {}, {}, &Proxy::serial);
    }

    std::vector<Proxy*> solids;
    Ref<Collider> source;  // the first of them
    Vec3 centerOfMass;     // in the object's axes
    bool needed = true;

private:
    // Bullet's triangle mesh shape is for static bodies only, so a moving mesh becomes the hull of
    // its points. All shapes of a piece share `triangles`, which works because a static piece has
    // just one solid.
    btCollisionShape& MakeShape(const Shape& shape, Vec3 origin, Quat inverse) {
        std::vector<btVector3> points;
        for (const Vec3& point : shape.points) points.push_back(ToBullet(inverse * (point - origin)));
        const int count = static_cast<int>(points.size());
        if (shape.isTriangles && rigid.isStaticObject()) {
            for (int i = 0; i < count; i += 3) triangles.addTriangle(points[i], points[i + 1], points[i + 2]);
            return *shapes.emplace_back(new btBvhTriangleMeshShape(&triangles, true));
        }
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), count);
        // Bullet adds the margin around the points, which makes round shapes exact: a ball of
        // radius 0.5 is a hull of one point with a margin of 0.5.
        hull->setMargin(std::max(shape.radius, HullMargin));
        // The constructor cached the box with Bullet's default margin, and the compound takes its
        // own box from this one.
        hull->recalcLocalAabb();
        return *shapes.emplace_back(std::move(hull));
    }

    btDynamicsWorld& world;
    std::vector<std::uint64_t> serials;
    btTriangleMesh triangles;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btRigidBody rigid;
};

// The first solid speaks for the whole piece, both for its layer and in the contact log.
const Proxy& SolidOf(const void* userPointer) {
    return *static_cast<const Piece*>(userPointer)->solids.front();
}

struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (first->isStaticObject() && second->isStaticObject()) return false;
        const int layer = SolidOf(second->getUserPointer()).collider.object().layer();
        return TheSpace().MaskOf(SolidOf(first->getUserPointer())).Has(layer);
    }
};

// Bullet sets aside its pools up front, with thousands of entries by default. A full pool falls
// back on the heap, so 128 does not limit the contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

}  // namespace

class Tumbling::Simulation {
public:
    Simulation() {
        // Bodies arrive with their forces already applied, so Bullet must add none.
        world.setGravity({0, 0, 0});
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    void Step(std::span<const Entry> entries) {
        DropOutdated(entries);
        float pace = 0;
        for (const Entry& entry : entries) pace = std::max(pace, Load(entry));
        for (const Entry& entry : entries) AddStandIns(entry);
        std::erase_if(standIns, [](const auto& each) { return !each.second->needed; });

        // The fastest body sets the number for all: a pace of 2.5 gives 3 substeps, and a body at
        // rest still gets 1. The upper limit bounds the cost; past it, a substep is longer than
        // the safe one.
        const int substeps = std::clamp(static_cast<int>(std::ceil(pace)), 1, MostSubsteps);
        for (int i = 0; i < substeps; ++i) {
            // With 0 as the most substeps, Bullet makes one step of exactly this length instead of
            // saving up time for steps of its own.
            world.stepSimulation(Time::FixedDelta / static_cast<float>(substeps), 0);
            // After each substep, since a bounce can begin and end within one physics step.
            ReportContacts();
        }
        for (const Entry& entry : entries) Store(entry);
    }

private:
    using Pieces = std::map<std::uint64_t, std::unique_ptr<Piece>>;

    // Needs at least one solid in the entry, as do the bounds and the piece made from it.
    static std::uint64_t KeyOf(const Entry& entry) { return entry.solids.front()->serial; }

    /// Whatever is kept has live colliders behind it.
    void DropOutdated(std::span<const Entry> entries) {
        std::erase_if(bodies, [&](const auto& each) {
            return std::ranges::none_of(entries,
                                        [&](const Entry& entry) { return each.second->IsMadeOf(entry.solids); });
        });
        std::erase_if(standIns, [&](const auto& each) {
            const Collider* collider = each.second->source.Get();
            each.second->needed = false;
            return !collider || Space::ProxyOf(*collider).changed || IsEntered(Space::ProxyOf(*collider), entries);
        });
    }

    static bool IsEntered(const Proxy& proxy, std::span<const Entry> entries) {
        return std::ranges::any_of(entries, [&](const Entry& entry) { return proxy.actor == entry.body->object(); });
    }

    /// Returns how many substeps it takes for the body not to pass through anything.
    float Load(const Entry& entry) {
        const Body& body = *entry.body;
        const Vec3 position = body.transform().position();
        const Quat rotation = body.transform().rotation();
        const Bounds bounds = BoundsOf(entry.solids);
        auto& piece = bodies[KeyOf(entry)];
        if (!piece) {
            piece = std::make_unique<Piece>(world, entry.solids, bounds.center(), rotation, 1);
            // Measured only when the piece is made, since the centre of the bounds can shift as a
            // shape turns. An offset of (0, 0.5, 0) becomes (0, 0, 0.5) in the world after a
            // quarter turn about X.
            piece->centerOfMass = glm::conjugate(rotation) * (bounds.center() - position);
        }
        btRigidBody& rigid = piece->body();
        // An inertia of zero means to Bullet that the body cannot be turned. This goes before the
        // transform, because setting that recomputes the inertia in world axes.
        rigid.setMassProps(body.mass, ToBullet(Vec3(body.freezeRotation ? 0 : body.mass * UnitInertia(entry.solids))));
        rigid.setCenterOfMassTransform(
            btTransform(ToBullet(rotation), ToBullet(position + rotation * piece->centerOfMass)));
        rigid.setLinearVelocity(ToBullet(body.velocity()));
        rigid.setAngularVelocity(ToBullet(body.angularVelocity()));
        rigid.setFriction(body.friction);
        const Vec3 size = bounds.size();
        // A substep may cover 0.4 of the thinnest side: a box 0.5 m thin that travels 0.5 m in the
        // step gives 0.5 / 0.2 = 2.5. The lower limit keeps a flat body from dividing by zero.
        const float safeStep = std::max(0.4f * std::min({size.x, size.y, size.z}), HullMargin);
        return Length(body.velocity()) * Time::FixedDelta / safeStep;
    }

    void AddStandIns(const Entry& entry) {
        const float reach = Length(entry.body->velocity()) * Time::FixedDelta + ReachMargin;
        for (Proxy* solid : TheSpace().Find(Grown(BoundsOf(entry.solids), reach), {}, {})) {
            // Solids of entered bodies are in the world already.
            const auto isPartOf = [&](const auto& each) { return std::ranges::count(each.second->solids, solid) > 0; };
            if (std::ranges::any_of(bodies, isPartOf)) continue;
            // One found here from an earlier step still fits, as DropOutdated has let go of those
            // whose colliders changed.
            auto& piece = standIns[solid->serial];
            if (!piece)
                piece = std::make_unique<Piece>(world, std::vector{solid}, solid->shape.bounds.center(), Quat{}, 0);
            piece->needed = true;
        }
    }

    void ReportContacts() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            // Bullet keeps a manifold while the boxes overlap, even if the shapes don't touch.
            if (manifold.getNumContacts() == 0) continue;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            PerRun<ContactLog>().Note(SolidOf(manifold.getBody0()->getUserPointer()),
                                      SolidOf(manifold.getBody1()->getUserPointer()),
                                      FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
        }
    }

    // Undoes the offset of Load with the new rotation: a centre at (0, 2, 0) with an offset of (0,
    // 0.5, 0), unturned, puts the object at (0, 1.5, 0).
    void Store(const Entry& entry) {
        Piece& piece = *bodies[KeyOf(entry)];
        const btRigidBody& rigid = piece.body();
        const Quat rotation = FromBullet(rigid.getWorldTransform().getRotation());
        entry.body->transform().SetRotation(rotation);
        entry.body->MovePosition(FromBullet(rigid.getCenterOfMassPosition()) - rotation * piece.centerOfMass);
        entry.body->SetVelocity(FromBullet(rigid.getLinearVelocity()));
        entry.body->SetAngularVelocity(FromBullet(rigid.getAngularVelocity()));
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerFilter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Declared after the world so that they are destroyed before it: each piece removes itself
    // from it.
    Pieces bodies;
    Pieces standIns;
};

// Defined here, where Simulation is a complete type, as the unique_ptr to it requires.
Tumbling::Tumbling() = default;
Tumbling::~Tumbling() = default;

// The pointers are kept until Step, so the body and its solids must live until then.
void Tumbling::Enter(Body& body, std::vector<Proxy*> solids) {
    entered.push_back({&body, std::move(solids)});
}

void Tumbling::Step() {
    if (entered.empty()) return simulation.reset();
    if (!simulation) simulation = std::make_unique<Simulation>();
    // Load reads the shapes directly, before any search has been made.
    TheSpace().CatchUp();
    // Empties the list: a body has to be entered again for every step.
    simulation->Step(std::exchange(entered, {}));
}

// For a cube of 1 m this gives 3 / 18 = 1/6, its true moment. The lower limit keeps a tiny body
// from reaching zero, which would stop it from turning.
float Tumbling::UnitInertia(std::span<Proxy* const> solids) {
    // The mean of the three moments of the box around it.
    return solids.empty() ? DefaultInertia : std::max(LengthSquared(BoundsOf(solids).size()) / 18, 1e-4f);
}

}  // namespace Engine::Collide
