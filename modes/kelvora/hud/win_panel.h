#pragma once

#include "modes/kelvora/kelvora.h"

namespace Engine {
class PanelParticles;
class Text;
}  // namespace Engine

namespace Kelvora {

/// Shows the count of climbs before and after this one. Its button starts the next.
class WinPanel : public BaseUI {
public:
    Ref<Text> tOld, tNew;
    Ref<PanelParticles> winEffect;

    void Open();
    void Close();
    void SetInfo() override;
    void OnClick();
};

}  // namespace Kelvora
