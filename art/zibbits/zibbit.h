#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/base/named_enum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Art {

struct Model;

NAMED_ENUM(ZibbitVariant, std::uint8_t, Normal, Golden, Diamond, Rainbow, Cursed);

/// One creature in one variant. The modes number them differently, so the art goes by name.
struct ZibbitLook {
    std::string base;  // "TimCheese"
    ZibbitVariant variant = ZibbitVariant::Normal;

    /// From "TimCheese" or "TimCheese_Golden". An unknown creature or variant is a fault.
    static ZibbitLook Parse(std::string_view name);

    auto operator<=>(const ZibbitLook&) const = default;
};

/// A creature as it is seen: 1.6 to 2.8 m tall, its feet at its object, facing +Z. It bobs, flaps and wags, but only
/// in frames that draw it. It moves its own children, so its object is free to be moved, turned and scaled.
class ZibbitModel final : public BuiltInComponent {
public:
    const ZibbitLook& look() const { return shown; }

    /// Becomes another creature, for pools and display stands.
    void SetLook(const ZibbitLook& look);

    /// Metres from its feet to its top, before any scaling: a label goes above that.
    float height() const;

    /// For tints, fades and outlines. It stays the same through `SetLook`.
    MeshRenderer& renderer() const { return *body; }

private:
    friend ZibbitModel& AddZibbit(Object& parent, const ZibbitLook& look);
    friend class ZibbitCrowd;

    void OnEnable() override;
    void OnDisable() override { roster.Leave(); }
    void Idle(float time);

    ZibbitLook shown;
    const Model* model = nullptr;  // kept for the whole run
    Ref<MeshRenderer> body;
    float phase = 0;  // seconds, so that neighbours are out of step
    Roster<ZibbitModel> roster;
};

/// Adds a child "Model" that shows the creature.
ZibbitModel& AddZibbit(Object& parent, const ZibbitLook& look);

/// Its picture, 160 pixels square on a clear ground. Free until it is first shown.
Sprite ZibbitIcon(const ZibbitLook& look);

/// The same at another size, for a reward or a reveal.
Sprite ZibbitIcon(const ZibbitLook& look, int pixels);

/// Every base name, from common to rare.
const std::vector<std::string>& ZibbitNames();

/// The meshes of a creature, built when first needed. An unknown name is a fault.
const Model& ZibbitMeshes(std::string_view base);

}  // namespace Art
