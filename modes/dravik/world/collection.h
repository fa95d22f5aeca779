#pragma once

#include "modes/dravik/data/tables.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dravik {

/// One entry of the book: a silhouette until it is found.
class IndexItem : public Component {
public:
    Ref<Image> icon, bgRarity;
    Ref<Text> txtName;
    const RawCollection* data = nullptr;
    DKZibbitType type{};
    bool unlock = false;

    void SetInfor(const RawCollection& row);
};

/// A rarity tab. Its event is heard by nothing yet: a tap changes nothing.
class TabSelect : public Component {
public:
    TabIndex type{};
    void OnClick();
};

/// The collection book: every kind, in book order.
class CollecPanel : public BaseUI {
public:
    Template<IndexItem> itemIndexPrefab;
    Ref<Transform> parent;
    Ref<Text> txtCount;

    void Open();
    void Close() { Hide(); }
    /// Builds the entries afresh.
    void SpawnIndexItems();

private:
    // The HUD steps aside while it is up.
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
};

}  // namespace Dravik
