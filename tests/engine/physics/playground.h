#pragma once

#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "tests/support/engine_test.h"

namespace Engine {

/// Blocks to build test maps from.
class Playground : public EngineTest {
protected:
    static BoxCollider& Block(Vec3 min, Vec3 max, std::string name = "Block") {
        return NewObject(std::move(name), (min + max) / 2.0f).Add<BoxCollider>(max - min);
    }

    /// Its top is at height 0.
    static BoxCollider& Floor() { return Block({-1000, -1, -1000}, {1000, 0, 1000}, "Floor"); }

    /// A slab that rises along Z from `foot`.
    static BoxCollider& Ramp(Vec3 foot, float degrees, float length) {
        Object& ramp = NewObject("Ramp", foot);
        ramp.SetRotation(Euler(-degrees, 0, 0));
        return ramp.Add<BoxCollider>(Vec3{10, 1, length}, Vec3{0, -0.5f, length / 2});
    }

    /// A floor at height 0 and a wall at x = 1, both in pieces, from `startZ` on.
    static void TiledCorridor(float startZ, int tiles) {
        for (int i = 0; i < tiles; ++i) {
            const float z = startZ + 1.7f * static_cast<float>(i);
            Block({-5, -1, z}, {5, 0, z + 1.7f});
            Block({1, 0, z}, {2, 3, z + 1.7f});
        }
    }

    static Body& CapsuleBody(Vec3 feet, bool frozen) {
        Object& object = NewObject("Body", feet);
        object.Add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0});
        Body& body = object.Add<Body>();
        body.freezeRotation = frozen;
        return body;
    }
};

struct ContactRecorder final : Component, ContactListener {
    void OnContact(const Contact& contact) override { contacts.push_back(contact); }

    std::vector<Contact> contacts;
};

}  // namespace Engine
