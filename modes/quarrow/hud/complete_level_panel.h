#pragma once

#include "modes/quarrow/quarrow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarrow {

/// Shown at the finish: the zibbits found on the course, and the way on or another try.
class CompleteLevelPanel : public BaseUI {
public:
    std::vector<Ref<Image>> zibbitSlots;
    std::vector<Ref<Image>> zibbitFrames;  // behind each slot, in the colour of its zibbit's rarity
    Ref<Text> zibbitCountTxt;
    Ref<Text> titleTxt;

    void OpenPanel();
    void OnRetry();
    void OnNext();
    void ClosePanel();
    int GetMaxZibbitCount() const;

private:
    void ResetSlots();
    void RefreshCollectedSlots();
};

}  // namespace Quarrow
