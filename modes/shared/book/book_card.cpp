/*
 * Builds the cards of the book and paints entries onto them. AddBookCard creates the parts once
 * and stores references to them in the component; SetInfoSlot then sets every part that depends on
 * the entry, so a card can be reused without a trace of the one before.
 */
#include "modes/shared/book/book_card.h"

#include "hub/kit/number_format.h"

namespace Shared {
namespace {

using namespace Art;

struct VariantColors {
    Color plate, name;
};

VariantColors ColorsOf(ZibbitVariant variant) {
    // The variant's number is the index, so the rows must keep the order of the enumeration, and a
    // new variant needs its own row here.
    constexpr VariantColors ByVariant[] = {{Hue::Green, Colors::White},
                                           {Hue::Orange, Hue::Yellow.Lighter(0.3f)},
                                           {Hue::Blue, Color::Hex(0xb8fbff)},
                                           {Hue::Pink, Color::Hex(0xffd9f4)},
                                           {Color::Hex(0x7a4fc4), Color::Hex(0xff8f9a)}};
    return ByVariant[static_cast<int>(variant)];
}

}  // namespace

void BookCard::SetInfoSlot(const BookEntry& entry, bool isCollected, bool isChosen) {
    shownType = entry.type;
    nameZibbit->SetText(entry.name);
    // A plain name changes only the text colour; the plate below still shows the real variant.
    nameZibbit->SetColor(GetNameColor(entry.plainName ? ZibbitVariant::Normal : entry.look.variant));
    txtGoldBySecond->SetText(entry.moneyText.empty() ? Common::ToReadableString(entry.moneyPerSecond) + "/s"
                                                     : entry.moneyText);
    imgSlot->SetColor(ColorsOf(entry.look.variant).plate);
    imgZibbit->SetSprite(ZibbitIcon(entry.look));
    // An entry not yet collected keeps its name and income, but the dark tint reduces its picture
    // to little more than a silhouette.
    imgZibbit->SetColor(isCollected ? colorUnlock : colorLock);
    frameChoose->object().SetActive(isChosen);
}

Color BookCard::GetNameColor(ZibbitVariant variant) {
    return ColorsOf(variant).name;
}

BookCard& AddBookCard(Object& parent) {
    Object& root = AddRect(parent, "Entry", Place::TopLeft({0, 0}, BookCard::Size));
    auto& card = root.Add<BookCard>();
    card.slotButton = root.Add<Button>();
    // Added before the card and 11 units larger on each side, so that it lies behind and only its
    // rim shows.
    card.frameChoose = Theme::AddSurface(root, "Chosen", Place::Fill(-11), Surface::Rounded, Hue::Red);

    const auto parts = Theme::AddCard(root, "Card", Place::Fill(), Hue::Green, 40);
    card.imgSlot = parts.plate;
    card.imgZibbit = parts.picture;
    card.nameZibbit = parts.title;
    card.txtGoldBySecond = Theme::AddLabel(*parts.footer, "Income", Place::Fill(), "", 34, Hue::Yellow);

    // Names are long: two small lines read better than one shrunken one.
    TextStyle style = Theme::LabelStyle(26);
    style.wrap = true;
    style.lineSpacing = 0.95f;
    parts.title->SetStyle(style);
    return card;
}

}  // namespace Shared
