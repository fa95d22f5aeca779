#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

struct GpuTexture;
struct PortraitOrder;

enum class PixelFormat {
    Rgba,        // four bytes a pixel, straight alpha
    OneChannel,  // one byte a pixel: a distance field
};

struct TextureSettings {
    PixelFormat format = PixelFormat::Rgba;
    bool repeats = false;  // beyond 0..1; otherwise the edge is stretched
    bool mipmaps = false;  // for what is seen from afar; rebuilt after every write
};

/// A picture, in rows from the top: uv (0, 0) is its top left corner. What has changed goes to the graphics card
/// when it is next drawn.
class Texture {
public:
    /// Without pixels it is clear, and takes no memory until it is written to.
    Texture(int width, int height, TextureSettings settings = {}, std::vector<std::uint8_t> pixels = {});

    int width() const { return columns; }
    int height() const { return rows; }
    const TextureSettings& settings() const { return options; }
    int bytesPerPixel() const { return options.format == PixelFormat::Rgba ? 4 : 1; }
    /// Rows from the top. Those below the lowest that has been written to may be missing: they are clear.
    std::span<const std::uint8_t> pixels() const { return bytes; }

    /// Replaces a rectangle with tightly packed rows. One that does not fit is a fault.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

private:
    friend class GpuStore;

    int columns, rows;
    TextureSettings options;
    std::vector<std::uint8_t> bytes;
    glm::ivec2 changedMin{0}, changedMax{0};
    std::weak_ptr<GpuTexture> uploaded;
};

using SharedTexture = std::shared_ptr<Texture>;

inline SharedTexture MakeTexture(int width, int height, TextureSettings settings = {},
                                 std::vector<std::uint8_t> pixels = {}) {
    return std::make_shared<Texture>(width, height, settings, std::move(pixels));
}

/// A rectangle of a texture. An empty one draws as plain white.
struct Sprite {
    SharedTexture texture;
    Vec2 uvMin{0, 0};                         // top left
    Vec2 uvMax{1, 1};                         // bottom right
    Vec4 border{0};                           // pixels that nine-slicing does not stretch: left, bottom, right, top
    std::shared_ptr<PortraitOrder> portrait;  // set when the picture is of a model: see `Portrait`

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// In pixels.
    Vec2 size() const { return texture ? (uvMax - uvMin) * Vec2(texture->width(), texture->height()) : Vec2(1); }
};

}  // namespace Engine
