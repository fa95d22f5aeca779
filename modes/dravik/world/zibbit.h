#pragma once

#include "core/tick/tickable_behaviour.h"
#include "engine/render/texture.h"
#include "modes/dravik/data/tables.h"

namespace Art {
class ZibbitModel;
}
namespace Engine {
class Body;
class Image;
class Text;
class WorldText;
}  // namespace Engine

namespace Dravik {

/// A zibbit on the map: standing at a spot, or walking a lane to its end. The first touch of a kind not found yet puts
/// it in the book.
class DkZibbit : public TickableBehaviour {
public:
    DKZibbitType type{};
    Ref<Art::ZibbitModel> model;
    const RawSpawnRandomOnMap* dataSpawnRandom = nullptr;
    const RawSpawnLoop* dataLoop = nullptr;
    const RawSpawnZibbitVip* dataVip = nullptr;
    ZibbitSpawnType spawnType = ZibbitSpawnType::None;
    Ref<WorldText> txtRarity;
    float moveSpeed = 3;  // metres a second
    Vec3 startPoint{}, endPoint{};
    Ref<Body> rb;

    void SetInfoRandom(const RawSpawnRandomOnMap& row);
    void SetInfoVip(const RawSpawnZibbitVip& row, bool useGravity);
    void SetInfoLoop(const RawSpawnLoop& row, Vec3 start, Vec3 end);

    void ApplyRarityStyle(RarityType rarity);
    const RawCollection* GetRawCollection() const;

    void OnTickableUpdated(float dt) override;

private:
    void OnTriggerEnter(Collider& other) override;

    /// What every set-up begins with: a copy from the pool may still be popping, shrunk or falling.
    void SetUp(DKZibbitType kind, RarityType rarity, ZibbitSpawnType spawn, bool useGravity);
};

/// A zibbit of the same pace and the same walk; the map's zibbits are of this kind.
class FrZibbitMove : public DkZibbit {};

/// Announces a find, and hides itself a moment later.
class FoundZibbitPanel : public BaseUI {
public:
    Ref<Image> icon;
    Ref<Text> txtRarity, txtName;
    float timeHide = 1;  // seconds

    using BaseUI::SetInfo;
    void SetInfo(Sprite zibbitSprite, std::string_view name, RarityType rarity);
    void StartAutoHide();
    void Open() { Show(); }
    void Close() { Hide(); }

private:
    TaskHandle hideRoutine;
};

/// How a rarity's name is written: its colour, and whether it has a white outline.
const RawRarityStyle& StyleOf(RarityType rarity);

/// The rarity's name on a label in the world or on a panel, in its colour and its rim: white for the cosmic and the
/// secret ones.
template <class Label>
void StyleRarityLabel(Label& label, RarityType rarity);

}  // namespace Dravik
