#pragma once

#include "art/ui/theme.h"
#include "art/zibbits/zibbit.h"
#include "modes/shared/shared.h"

namespace Shared {

/// What the book knows of one kind of zibbit.
struct BookEntry {
    int type = 0;  // as the mode numbers it
    std::string name;
    Art::ZibbitLook look;
    int moneyPerSecond = 0;
    std::string moneyText;   // how a mode writes the income, when not as a short number and "/s"
    bool plainName = false;  // its name in the normal colour, whatever its variant
};

/// Shows one entry of the book, and another when it has scrolled out of view.
class BookCard : public Component {
public:
    static constexpr Vec2 Size{226, 270};

    Ref<Button> slotButton;
    Ref<Text> nameZibbit, txtGoldBySecond;
    Ref<Image> imgSlot, imgZibbit, frameChoose;
    Color colorUnlock = Colors::White, colorLock = Color::Hex(0x14102a);

    /// Of the entry that it shows.
    int type() const { return shownType; }

    void SetInfoSlot(const BookEntry& entry, bool isCollected, bool isChosen);
    static Color GetNameColor(Art::ZibbitVariant variant);

private:
    int shownType = 0;
};

BookCard& AddBookCard(Object& parent);

}  // namespace Shared
