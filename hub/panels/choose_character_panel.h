#pragma once

#include <vector>

#include "hub/enums.h"

namespace Common {

class ChooseCharacterPanel;

/// One of the two choices.
class ChooseCharacter : public Component {
public:
    SexType type = SexType::Man;
    Ref<Object> imageSelect;  // shown while this is the marked choice
    Ref<ChooseCharacterPanel> panel;

    /// The default skin that goes with it.
    CharacterType charType() const {
        return type == SexType::Man ? CharacterType::Default : CharacterType::GirlDefault;
    }

    void OnChoose();
};

/// Asks, on the first run, whether the player is a boy or a girl.
class ChooseCharacterPanel : public BaseUI {
public:
    std::vector<Ref<ChooseCharacter>> characterItems;

    /// Opens a second from now, unless a character has been chosen by then.
    void SetInfo() override;
    void RefreshSelectionVisual();
    void OnItemSelected(const ChooseCharacter& choice) { Mark(choice.type); }

private:
    Task UniShow();
    void Mark(SexType type);
};

}  // namespace Common
