#pragma once

#include "art/art.h"

/// The colours of the interface. Green says yes, yellow costs cash, purple costs a video, red closes or warns.
namespace Art::Hue {

inline constexpr Color Ink = Color::Hex(0x231c4a);    // outlines, and text on paper
inline constexpr Color Paper = Color::Hex(0xfff7e6);  // the inside of a window
inline constexpr Color Sand = Color::Hex(0xf0dfbd);   // a well sunk into paper
inline constexpr Color Slate = Color::Hex(0x4b4f8c);
inline constexpr Color Gray = Color::Hex(0xaab0c8);
inline constexpr Color Red = Color::Hex(0xff5560);
inline constexpr Color Orange = Color::Hex(0xff9a33);
inline constexpr Color Yellow = Color::Hex(0xffd335);
inline constexpr Color Green = Color::Hex(0x62dd45);
inline constexpr Color Teal = Color::Hex(0x2fdcc4);
inline constexpr Color Blue = Color::Hex(0x3fb0ff);
inline constexpr Color Purple = Color::Hex(0xb070ff);
inline constexpr Color Pink = Color::Hex(0xff74c4);
inline constexpr Color Shade = Ink.WithAlpha(0.62f);  // behind a window, or behind text over the world

}  // namespace Art::Hue
