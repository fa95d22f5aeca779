#pragma once

#include "modes/pavrel/data/tables.h"

namespace Engine {
class Text;
}

namespace Pavrel {

/// One world on the world panel: open by rebirths or by videos, and a door to it when it is open.
class WorldItem : public Component {
public:
    WordType wordType{};
    Ref<Text> vidCount, rebirthCount, worldName;
    Ref<Object> btnYouHere, btnUnlock, btnTeleport;

    void SetInfo(const RawWorldData& row);
    void OnUnlockWithVid();
    void OnTeleportWorld();

private:
    bool busy = false;  // while its video plays
};

/// The worlds, open while the player stands in the world zone.
class WordPanel : public BaseUI {
public:
    std::vector<Ref<WorldItem>> worldItems;

    void SetInfo() override;
    void SetInfoWorldItem();
    void Close();
};

/// The world zone of a course.
class ShowWordSelectPanel : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Pavrel
