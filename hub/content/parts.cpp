/*
 * Holds the parts that several hub screens are built from: the hidden start, the backdrop, the
 * logo, the loading bar and the offline notice.
 */
#include "hub/content/parts.h"

#include "engine/platform/data.h"

namespace Common {
namespace {

Sprite Gradient(Color top, Color bottom) {
    constexpr int Steps = 64;
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < Steps; ++row) {
        // Dividing by 63 and not 64 makes the last row exactly the bottom colour: row 0 gives 0,
        // row 63 gives 1.
        const Color color = Lerp(top, bottom, row / (Steps - 1.0f));
        // The alpha is fixed at 1, so the gradient is opaque even if a colour passed in is not.
        for (const float channel : {color.r, color.g, color.b, 1.0f}) pixels.push_back(RoundToInt(channel * 255));
    }
    return {.texture = MakeTexture(1, Steps, {}, std::move(pixels))};
}

}  // namespace

// Changes the flag and the canvas together, so that what the panel reports matches what is drawn.
// The object itself stays active.
void StartHidden(BaseUI& panel) {
    panel.UiElement().isVisible = false;
    panel.UiElement().canvas().SetEnabled(false);
}

void AddBackdrop(Object& screen, Color top, Color bottom) {
    // The screen needs its canvas by now, so make it a panel first. Call this before adding other
    // widgets, which then lie in front.
    screen.Get<Canvas>().hidesWorld = true;
    AddWidget<Image>(screen, "Backdrop", Place::WholeScreen(), Gradient(top, bottom));
    Theme::AddRays(screen, Place::Center({0, 80}, {2300, 2300}), Colors::White.WithAlpha(0.3f));
}

Object& AddLogo(Object& parent, const Place& place, float height) {
    constexpr std::string_view Title =
        "<color=#ffd335>Z</color><color=#ff9a33>i</color><color=#ff74c4>b</color><color=#b98bff>b</color>"
        "<color=#5cc4ff>i</color><color=#2fdcc4>t</color><color=#7dea5a>s</color>";
    Object& logo = Theme::AddLabel(parent, "Logo", place, Title, height).object();
    logo.SetLocalRotation(Euler(0, 0, 3));
    // Swells to 1.04 and back without end, 0.9 seconds each way.
    ScaleTo(logo, 1.04f, 0.9f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    return logo;
}

LoadingBar AddLoadingBar(Object& screen) {
    const auto bar = Theme::AddBar(screen, "Bar", Place::Bottom({0, 70}, {1100, 72}), Hue::Green);
    auto& texts = bar.root->Add<LoadingTexts>();
    texts.loadings = Data::Load("hub/config.json").Get<std::vector<std::string>>("loadingTexts");
    texts.loadingTxt = bar.label;
    // Starts empty, whatever fill the bar is built with.
    bar.fill->SetFill(0);
    return {bar.fill, texts};
}

Button& AddOfflineNotice(Object& parent) {
    const Place corner = Place::BottomLeft({78, 8}, {320, 56});
    Text& text = Theme::AddNotice(parent, "OfflineNotice", corner, "No connection", Hue::Red);
    const Place beside = Place::Left({-70, 12}, Vec2(Theme::SmallestTarget));
    // The button goes under the label's parent, as its neighbour and not its child.
    return *Theme::AddButton(*text.object().parent(), "Offline", beside, "", Hue::Red, Icon("network")).button;
}

}  // namespace Common
