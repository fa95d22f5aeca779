#pragma once

#include "engine/render/mesh_renderer.h"
#include "modes/lunvik/lunvik.h"

// Helpers for whoever builds a map: each acts on its branch, the object that carries it and every active object below
// it, when its recipe calls it. None of them is on the map that the player plays. The colour cycle
// that a map may carry is the hub's `EffectCanh`.
namespace Lunvik {

class ZibbitMonster;

/// Mesh colliders for a branch of scenery, and its ground layer.
class AddMeshCollider : public Component {
public:
    /// Each mesh without a collider of any kind gets one of its own triangles.
    void AddMesh();
    void DestroyMeshCollider();
    void AddGroundLayer();
};

/// One tag for a whole branch.
class AddTags : public Component {
public:
    std::string Tag;

    void AddTag();
};

/// Box colliders that fit the meshes of a branch.
class AutoAddBoxCollider : public Component {
public:
    /// Each mesh without a collider gets a box around what it draws.
    void AddBoxColliders();

    /// The number taken away.
    int DestroyAllBoxColliders();
};

/// The stray road zibbits of a map, gathered and then removed.
class DestroyZibbitInMap : public Component {
public:
    std::vector<Ref<ZibbitMonster>> zibbitMonsters;

    /// Every road zibbit of the open scenes, the inactive ones too.
    void Validate();
    void DestroyAll();
};

/// Plain drawing for one mesh: no shadow.
class OptimizeMesh : public Component {
public:
    Ref<MeshRenderer> meshRenderer;

    void Validate();
    void Optimize();
};

/// Plain drawing for every mesh of a branch, the inactive ones too.
class OptimizeMeshManager : public Component {
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;

    void Validate();
};

/// Turns a zibbit of the zone into a display model: no label, no reach, no rules; only what it looks like.
class RemoveObject : public Component {
public:
    void Validate();
};

}  // namespace Lunvik
