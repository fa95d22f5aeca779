/*
 * Builds the pop-ups for the character choice, for progress towards a video reward and for the
 * rating. A panel component is made first with AddPopUp, then a themed window is laid out on its
 * object, and the widgets are stored in the panel's fields. Behaviour stays in the panel classes:
 * the code here only ties button clicks to their methods. DressVideoProgress and AddRatingWindow
 * work on a panel that already exists, so a caller can use them on one that it has made in another
 * way.
 */
#include "hub/content/parts.h"
#include "hub/game_manager.h"
#include "hub/kit/notice.h"
#include "hub/panels/choose_character_panel.h"
#include "hub/shop/upgrade_panel.h"
#include "hub/sound/audio_manager.h"

namespace Common {
namespace {

// Ties one card to the panel in both directions: the choice gets a reference to the panel, and the
// panel lists the choice in characterItems. `x` is the offset of the card's centre, so -260 and
// 260 with a width of 460 leave 60 units between the two cards.
void AddChoice(ChooseCharacterPanel& panel, Object& body, SexType type, const char* name, float x, Color color) {
    const auto card = Theme::AddCard(body, name, Place::Center({x, 0}, {460, 600}), color, 110);
    auto& choice = card.root->Add<ChooseCharacter>();
    choice.type = type;
    choice.panel = panel;
    choice.imageSelect =
        Theme::AddPicture(*card.root, "Mark", Place::TopRight({-18, -18}, {110, 110}), Icon("check")).object();
    // The type has to be set on the choice before this, because charType() is asked for the outfit
    // to show.
    card.picture->SetSprite(Hub().commonSpriteCollection.GetOutfit(choice.charType()));
    Theme::AddLabel(*card.footer, "Name", Place::Fill(), name, 80);

    auto& button = card.root->Add<Button>();
    button.onClick.Add(&choice, &ChooseCharacter::OnChoose);
    button.onClick.Add(&choice, PlayClick);
    panel.characterItems.emplace_back(choice);
}

}  // namespace

ChooseCharacterPanel& AddCharacterChoice(Object& parent) {
    auto& panel = AddPopUp<ChooseCharacterPanel>(parent, "ChooseCharacterPanel", Order::CharacterChoice);
    const auto window = Theme::AddWindow(panel.object(), "Choose your character", {1160, 850}, Hue::Teal, Icon("skin"));
    // With the close button off, the window itself offers no way out but a choice.
    window.close->object().SetActive(false);
    AddChoice(panel, *window.body, SexType::Man, "Boy", -260, Hue::Blue);
    AddChoice(panel, *window.body, SexType::Woman, "Girl", 260, Hue::Pink);
    return panel;
}

void DressVideoProgress(VideoProgressPanel& panel) {
    // A little below the middle, so that a refusal of its video leaves the gift and the close button in sight.
    constexpr Vec2 size{900, 880};
    const auto window = Theme::AddWindow(panel.object(), "Unlock", size, Hue::Purple, Icon("gift"));
    // The centre lies half the height, 440 units, from UnderTheNotices, so an edge of the window
    // stays on that line if the size is changed.
    Rect::Of(*window.frame).SetPlace(Place::Center({0, UnderTheNotices - size.y / 2}, size));
    window.close->onClick.Add(&panel, &VideoProgressPanel::Close);

    Object& body = *window.body;
    Theme::AddRays(body, Place::Top({0, -16}, {420, 420}));
    panel.itemIcon = Theme::AddPicture(body, "Item", Place::Top({0, 24}, {340, 340}));
    const auto bar = Theme::AddBar(body, "Progress", Place::Top({0, 390}, {660, 68}), Hue::Green);
    panel.fill = bar.fill;
    panel.fillPercent = bar.label;

    // The count of videos and the word of congratulation share this one place, so the panel must
    // show only one of them at a time.
    const Place line = Place::Top({0, 470}, {760, 84});
    panel.videoText = Theme::AddParagraph(body, "VideosLeft", line, "", 50);
    panel.congratsText = Theme::AddLabel(body, "Unlocked", line, "", 62, Hue::Yellow);

    // Watch and claim also lie on top of each other. Claim is added later and so would cover the
    // other if both were active.
    const Place foot = Place::Bottom({0, 20}, {500, 130});
    const auto watch = Theme::AddVideoButton(body, "WatchVideo", foot, " ");
    const auto claim = Theme::AddButton(body, "Claim", foot, "Claim", Hue::Green, Icon("gift"));
    watch.button->onClick.Add(&panel, &VideoProgressPanel::OnClickWatchAd);
    claim.button->onClick.Add(&panel, &VideoProgressPanel::OnClickClaim);
    panel.adButton = watch.button->object();
    panel.adText = watch.label;
    panel.claimButton = claim.button->object();
}

CommonUpgradeBasePanel& AddVideoProgress(Object& parent) {
    auto& panel = AddPopUp<CommonUpgradeBasePanel>(parent, "VideoProgressPanel", Order::VideoProgress);
    DressVideoProgress(panel);
    return panel;
}

// Only draws the window. The stars are appended to the caller's list, and the buttons come back
// without any action for the caller to wire, as AddRating does.
RatingWindow AddRatingWindow(Object& panel, std::string_view title, std::string_view plea,
                             std::vector<Ref<Object>>& stars) {
    const auto window = Theme::AddWindow(panel, title, {1040, 680}, Hue::Orange, Icon("heart"));
    Object& body = *window.body;
    Theme::AddParagraph(body, "Plea", Place::TopStrip(110, {20, 16}), plea, 46);
    Object& row = AddRect(body, "Stars", Place::Center({0, 30}, {860, 170}));
    row.Add<RowLayout>(12.0f);
    for (int i = 0; i < 5; ++i) {
        // The full star is a child of its empty socket and fills it, so hiding the star uncovers
        // the empty one in the same spot.
        Object& socket = Theme::AddPicture(row, "Socket", Place::Sized({156, 156}), Icon("star_empty")).object();
        stars.emplace_back(Theme::AddPicture(socket, "Star", Place::Fill(), Icon("star")).object());
    }
    const auto rate = Theme::AddButton(body, "FiveStar", Place::Bottom({0, 24}, {520, 130}), "Rate 5 stars");
    // The whole row of stars is a button too. It gives the same answer as the button below,
    // whichever star is tapped.
    return {.close = window.close, .fiveStars = {rate.button, row.Add<Button>()}};
}

Rating& AddRating(Object& parent) {
    auto& panel = AddPopUp<Rating>(parent, "RatingPanel", Order::Rating);
    const RatingWindow window =
        AddRatingWindow(panel.object(), "Having fun?", "If you like Zibbits, give it some stars!", panel.star);
    window.close->onClick.Add(&panel, &Rating::Close);
    window.close->onClick.Add(&panel, PlayClick);
    for (const Ref<Button>& button : window.fiveStars) {
        button->onClick.Add(&panel, &Rating::FiveStar);
        button->onClick.Add(&panel, PlayClick);
    }
    return panel;
}

}  // namespace Common
