/*
 * Stores the tapped choice in the save and the profile, then tells the rest of the hub through
 * events. The panel offers itself only while the profile holds no choice.
 */
#include "hub/panels/choose_character_panel.h"

#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"

namespace Common {

void ChooseCharacter::OnChoose() {
    Log::Info("Choose Character {}", type);
    Saved::SetEnum(PlayerPrefKey::SAVED_GENDER, type);
    panel->OnItemSelected(*this);
    // The profile is changed before the events below are raised, so a listener that reads it finds
    // the new character.
    SharedProfile().SetCharacterType(charType());
    SharedProfile().SetChooseCharacter(true);
    SharedProfile().Save();
    panel->Hide();

    // The first mode is running behind the panel, and its player has spawned already.
    Raise(SelectCharacterEvent{charType()});
    Raise(RefreshSkinShopEvent{});
}

void ChooseCharacterPanel::SetInfo() {
    if (!SharedProfile().IsChooseCharacter) Run(UniShow());
    RefreshSelectionVisual();
}

Task ChooseCharacterPanel::UniShow() {
    co_await Seconds(1);
    // Asked again because a choice may have been made during the wait.
    if (!SharedProfile().IsChooseCharacter) Show();
}

void ChooseCharacterPanel::RefreshSelectionVisual() {
    Mark(SavedGender());
}

void ChooseCharacterPanel::Mark(SexType type) {
    for (const auto& choice : characterItems) choice->imageSelect->SetActive(choice->type == type);
}

}  // namespace Common
