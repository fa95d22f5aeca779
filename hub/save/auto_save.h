#pragma once

#include "hub/hub.h"

namespace Common {

/// Saves a mode at the three moments after which it may never run again: pause, quit and the end of its scene.
///
///     object().Add<AutoSave>(Callback<>{this, &GameManager::SaveProfile});
class AutoSave : public Component {
public:
    explicit AutoSave(Callback<> save) : save(std::move(save)) {}

private:
    void OnPause(bool paused) override {
        if (paused) save();
    }
    void OnQuit() override { save(); }
    void OnDestroy() override { save(); }

    Callback<> save;
};

}  // namespace Common
