#pragma once

#include "engine/scene/roster.h"
#include "engine/ui/text/caption.h"

namespace Engine {

/// A label in the scene, aligned on its object's position and scaled with it. The style's size is in metres.
/// It costs nothing while it is out of sight, and all labels in view are drawn together.
class WorldText final : public BuiltInComponent {
public:
    static constexpr TextStyle DefaultStyle{.size = 0.5f, .outline = 0.09f};

    explicit WorldText(std::string_view text = {}, const TextStyle& style = DefaultStyle);

    const std::string& text() const { return caption.text(); }
    void SetText(std::string_view text) { caption.SetText(text); }
    std::string PlainText() const { return WithoutMarkup(text()); }

    TextStyle style() const;
    void SetStyle(const TextStyle& style);

    Color color() const { return tint; }
    void SetColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void SetAlpha(float alpha) { tint.a = alpha; }

    bool billboard = true;    // off: read looking along the object's forward
    float cullDistance = 60;  // metres; it fades out over the last tenth
    Vec2 box{0};              // metres to wrap and shrink into, centred on the object; 0: unbounded on that axis
    float giveWay = 1;        // 0 to 1, times its alpha: for whatever keeps labels out of each other's way
    TextFace face;

    void Paint(Painter& painter) const;

    /// Metres from its position that it may reach when unscaled.
    float Reach() const;

    /// The area that its letters cover, in metres of its own plane when unscaled, from its position.
    std::pair<Vec2, Vec2> Bounds() const;

private:
    void OnWake() override;
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    Caption caption;
    Color tint;
    Roster<WorldText> roster;
};

}  // namespace Engine
