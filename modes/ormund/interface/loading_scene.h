#pragma once

#include "modes/ormund/ormund.h"

namespace Ormund {

/// Brings the mode in from the hub: a fresh profile, then the mode's scene by its address through the hub's loading
/// panel, and once it is there the hub's camera off and its loading panel away.
class LoadingScene : public Component {
public:
    static constexpr std::string_view Address = "0_Ormund";

    void LoadScene();
    void OrmundNormal();
    void OnUnloaded();

private:
    void OnStart() override { Run(Begin()); }
    Task Begin();
};

}  // namespace Ormund
