#include "engine/render/texture.h"

#include <algorithm>

#include "engine/base/fault.h"

namespace Engine {

Texture::Texture(int width, int height, TextureSettings settings, std::vector<std::uint8_t> pixels)
    : columns(width), rows(height), options(settings), bytes(std::move(pixels)) {
    if (width <= 0 || height <= 0 || (!bytes.empty() && std::ssize(bytes) != width * height * bytesPerPixel())) {
        throw Fault("a texture's pixels do not match its size");
    }
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const int rowBytes = width * bytesPerPixel();
    if (x < 0 || y < 0 || x + width > columns || y + height > rows || std::ssize(pixels) < rowBytes * height) {
        throw Fault("a write does not fit its texture");
    }
    // A clear texture takes memory a band of rows at a time, down to the lowest row written: a large page that is
    // filled a cell at a time is not cleared all at once, and the rows below stay clear until they are written.
    const auto rowSize = static_cast<std::size_t>(columns) * bytesPerPixel();
    if (bytes.empty()) bytes.reserve(rowSize * rows);
    bytes.resize(std::max(bytes.size(), rowSize * (y + height)));
    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[row * rowBytes], rowBytes, &bytes[((y + row) * columns + x) * bytesPerPixel()]);
    }
    const bool wasClean = changedMin == changedMax;
    changedMin = wasClean ? glm::ivec2(x, y) : glm::min(changedMin, {x, y});
    changedMax = glm::max(changedMax, {x + width, y + height});
}

}  // namespace Engine
