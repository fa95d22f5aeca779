#pragma once

#include <vector>

#include "modes/glastor/data/enums.h"

namespace Engine {
class Text;
}

namespace Glastor {

/// One chapter of the list: its name, and a mark once it has been won.
class ItemChapter : public Component {
public:
    ChappterType chappterType{};
    Ref<Object> gCompleted;
    Ref<Text> txName;

    void SetInfo();

    /// Starts the chapter, from inside the mode.
    void Open();
};

/// The list of the six chapters. Any of them can be started.
class HomePanel : public BaseUI {
public:
    std::vector<Ref<ItemChapter>> itemChapters;

    void Open();
    void Close() { Hide(); }
    void LoadInfo();
    void Setting();
    void OpenWeapon() {}  // the list has no weapon shop of its own
    /// The skin shop, made first when it is not yet.
    void OpenSkin();

private:
    void OnStart() override { LoadInfo(); }
};

}  // namespace Glastor
