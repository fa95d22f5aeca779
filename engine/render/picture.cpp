/*
 * Writes a picture to a PNG file, four tightly packed bytes a pixel.
 */
#include <stb_image_write.h>

#include "engine/render/renderer.h"

namespace Engine {

bool Picture::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace Engine
