#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/caption.h"

namespace Engine {

/// UTF-8 text in a rectangle, with `<color>` markup. It is set in type only when it is drawn or measured after a
/// change, so giving it the same text every frame is cheap.
class Text final : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    const std::string& text() const { return caption.text(); }
    void SetText(std::string_view text);
    std::string PlainText() const { return WithoutMarkup(text()); }

    TextStyle style() const;
    void SetStyle(const TextStyle& style);

    /// The room that it needs at full size; if it wraps, in lines no longer than `width`.
    Vec2 PreferredSize(float width = Infinity) const { return caption.Measure(width); }

    TextFace face;

    void Paint(Painter& painter, Vec2 size) const override;

private:
    Caption caption;
};

}  // namespace Engine
