/*
 * Builds the rebirth window from theme parts: two cards side by side, a savings bar, and a cash
 * and a video button in the same two columns as the cards. It returns the parts that a caller
 * fills or wires up, such as the bonus labels, which start empty. The bar is filled separately,
 * through `ShowSavings`.
 */
#include "modes/shared/rebirth/rebirth_window.h"

#include "engine/async/tweens.h"

namespace Shared {
namespace {

using namespace Art;

constexpr Vec2 CardSize{450, 370};
// The columns lie 580 apart and a card is 450 wide, which leaves a gap of 130 for the arrow of
// 110.
constexpr float ColumnOffset = 290;  // of the cards and the buttons from the middle

RebirthCard AddStage(Object& body, std::string name, float x, Color color, bool shines) {
    Object& root = Theme::AddSurface(body, name, Place::Top({x, 14}, CardSize), Surface::Plate, color).object();
    if (shines) Theme::AddRays(root, Place::Center({0, 14}, {300, 300}), Colors::White.WithAlpha(0.7f));
    Theme::AddPicture(root, "Picture", Place::Center({0, 14}, Vec2(shines ? 190 : 150)),
                      Icon(shines ? "income" : "cash"));
    return {root, Theme::AddLabel(root, "Title", Place::TopStrip(70, {20, 12}), name, 54),
            Theme::AddLabel(root, "Bonus", Place::BottomStrip(76, {24, 28}), "", 54, Hue::Yellow)};
}

Button& WithTerms(const Theme::ButtonParts& parts, std::string_view terms) {
    // Wider than its button, yet with columns 580 apart two texts of 540 keep 40 between them.
    Theme::AddParagraph(parts.button->object(), "Terms", Place::Bottom({0, -58}, {540, 56}), terms, 34);
    return *parts.button;
}

}  // namespace

RebirthWindow AddRebirthWindow(Object& panel, std::string_view videoTerms, std::string_view cashTerms) {
    const auto window = Theme::AddWindow(panel, "Rebirth", {1240, 880}, Hue::Pink, Icon("rebirth"));
    Object& body = *window.body;
    Theme::AddPicture(body, "Arrow", Place::Top({0, 145}, {110, 110}), Icon("right"));

    const auto place = [](float x) { return Place::Bottom({x, 72}, {CardSize.x, 124}); };
    const auto cash = Theme::AddButton(body, "RebirthCash", place(-ColumnOffset), "Rebirth", Hue::Yellow, Icon("cash"));
    const auto video = Theme::AddVideoButton(body, "RebirthVideo", place(ColumnOffset), "Rebirth");
    // The width runs from the outer edge of one card to that of the other: 2 * 290 + 450 = 1030.
    const auto savings = Theme::AddBar(body, "Savings", Place::Top({0, 410}, {1030, 80}), Hue::Blue.Darker(0.3f));
    savings.root->FindChild("Track")->Get<Image>().SetColor(Hue::Ink.Lighter(0.06f));
    savings.label->SetStyle(Theme::LabelStyle(50));
    return {.current = AddStage(body, "Now", -ColumnOffset, Hue::Blue, false),
            .next = AddStage(body, "Next", ColumnOffset, Hue::Orange, true),
            .savings = savings,
            .cash = WithTerms(cash, cashTerms),
            .video = WithTerms(video, videoTerms),
            .close = window.close};
}

void ShowSavings(Image& fill, double cost, double cash, float seconds) {
    // An earlier run still under way would go on pulling the bar towards its old share.
    KillTweens(fill);
    // 500 of 2000 fills a quarter. Cash that meets the cost fills it whole, without dividing, so a
    // price of 0 with no cash works too.
    FillTo(fill, cash < cost ? static_cast<float>(cash / cost) : 1, seconds);
}

}  // namespace Shared
