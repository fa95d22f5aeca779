#pragma once

#include "engine/render/packing.h"
#include "engine/render/texture.h"

namespace Engine {

/// An RGBA texture from a function that gives the `Color` at each uv.
template <class Paint>
SharedTexture PaintTexture(int width, int height, TextureSettings settings, Paint paint) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(width * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const auto channel : Pack(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)))) pixels.push_back(channel);
        }
    }
    return MakeTexture(width, height, settings, std::move(pixels));
}

}  // namespace Engine
