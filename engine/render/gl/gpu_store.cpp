/*
 * Makes and keeps the graphics card's copies of meshes and textures. `Upload` finds a copy through
 * the weak pointer in the original, or makes one and leaves that pointer behind; for a texture it
 * also sends the rectangle changed since the last call. Pixels pass through `Send`, which
 * premultiplies them and builds the smaller levels on the processor. The store holds the copies
 * and only weak pointers to the originals, so `Sweep` can tell which are no longer wanted.
 */
#include "engine/render/gl/gpu_store.h"

#include <algorithm>

namespace Engine {
namespace {

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Alpha itself stays as it is. Adding 127 rounds to the nearest: 200 at alpha 128 becomes
        // 100, and 255 at alpha 255 stays 255.
        for (std::size_t channel = i; channel < i + 3; ++channel)
            rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
    }
}

/// Fills the bound texture's smaller levels. A software driver would stall to compile a shader for this.
void SendMipmaps(std::vector<std::uint8_t> pixels, glm::ivec2 size, int channels) {
    // Each level is made from the one before: 8x4 gives 4x2, 2x1 and 1x1.
    for (int level = 1; size != glm::ivec2(1); ++level) {
        const auto at = [&](int x, int y, int channel) {
            // The clamp matters once a side is down to 1 pixel, which is then read twice. Of an
            // odd side, such as 5, the last pixel is left out.
            return pixels[(std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)) * channels + channel];
        };
        const glm::ivec2 half = glm::max(size / 2, 1);
        std::vector<std::uint8_t> halved(half.x * half.y * channels);
        auto next = halved.begin();
        for (int y = 0; y < half.y * 2; y += 2) {
            for (int x = 0; x < half.x * 2; x += 2) {
                for (int c = 0; c < channels; ++c)
                    *next++ = (at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c) + 2) / 4;
            }
        }
        pixels = std::move(halved);
        size = half;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, channels == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
}

/// A texture may be sent in the middle of a clipped pass: the clip would keep the clear from most of it.
void ClearTexture(GLuint texture) {
    GLint drawing = 0;
    // The caller's framebuffer and clip are noted here and put back below, so that its pass can go
    // on.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    Gl::Switch(GL_SCISSOR_TEST, false);
    const Gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLfloat clear[4] = {};
    glClearBufferfv(GL_COLOR, 0, clear);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    Gl::Switch(GL_SCISSOR_TEST, clipped);
}

void Allocate(const Texture& texture) {
    const TextureSettings& settings = texture.settings();
    // The count must match the loop in `SendMipmaps`, down to 1x1: 256 pixels have 9 levels, and
    // so have 300 (300, 150, 75, 37, 18, 9, 4, 2, 1).
    const int levels = settings.mipmaps ? std::bit_width<unsigned>(std::max(texture.width(), texture.height())) : 1;
    // This storage can't change its size or format later; pixels only go in through
    // `glTexSubImage2D`.
    glTexStorage2D(GL_TEXTURE_2D, levels, settings.format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, texture.width(),
                   texture.height());
    Gl::SetSampling(GL_TEXTURE_2D, settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
                    settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void GpuVertex::SetAttributes() {
    constexpr std::size_t Stride = sizeof(GpuVertex);
    Gl::SetAttribute(0, 3, Gl::Field::Float, Stride, offsetof(GpuVertex, position));
    Gl::SetAttribute(1, 4, Gl::Field::SignedUnitByte, Stride, offsetof(GpuVertex, normal));
    Gl::SetAttribute(2, 4, Gl::Field::UnitByte, Stride, offsetof(GpuVertex, color));
    Gl::SetAttribute(3, 2, Gl::Field::Float, Stride, offsetof(GpuVertex, uv));
    Gl::SetAttribute(4, 4, Gl::Field::Byte, Stride, offsetof(GpuVertex, extra));
}

std::array<std::int8_t, 4> GpuVertex::PackNormal(Vec3 normal, float glow) {
    // The conversion cuts off the fraction: 0.5 becomes 63, and 1 becomes 127.
    const glm::i8vec4 packed(Vec4(Normalized(normal), Clamp01(glow)) * 127.0f);
    return {packed.x, packed.y, packed.z, packed.w};
}

const GpuMesh& GpuStore::Upload(const SharedMesh& mesh) {
    // `known` ends here, but the store's own pointer keeps the copy alive, so the reference holds
    // until a `Sweep` drops it.
    if (const auto known = mesh->uploaded.lock()) return *known;

    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh->vertices().size());
    for (const Vertex& vertex : mesh->vertices()) {
        vertices.push_back({vertex.position,
                            GpuVertex::PackNormal(vertex.normal, vertex.glow),
                            Pack(vertex.color),
                            vertex.uv,
                            {vertex.part, vertex.keepsColor}});
    }
    GpuMesh& copy = *meshes.emplace_back(std::make_shared<GpuMesh>());
    copy.source = mesh;
    copy.serial = nextSerial++;
    // Bound first because a vertex array remembers its index buffer, and the attributes take the
    // vertex buffer that is bound when they are set.
    glBindVertexArray(copy.layout);
    Gl::Fill(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices(), GL_STATIC_DRAW);
    GpuVertex::SetAttributes();
    copy.packed = std::move(vertices);
    mesh->uploaded = meshes.back();
    return copy;
}

GLuint GpuStore::Upload(const SharedTexture& texture) {
    auto copy = texture->uploaded.lock();
    if (!copy) {
        copy = textures.emplace_back(std::make_shared<GpuTexture>());
        copy->source = texture;
        texture->uploaded = copy;
        glBindTexture(GL_TEXTURE_2D, copy->id);
        Allocate(*texture);
        // A texture without pixels still needs defined contents, as new storage has none.
        if (texture->bytes.empty()) {
            ClearTexture(copy->id);
        } else {
            Send(*texture, {0, 0}, {texture->width(), texture->height()});
        }
    } else if (texture->changedMin != texture->changedMax) {
        glBindTexture(GL_TEXTURE_2D, copy->id);
        Send(*texture, texture->changedMin, texture->changedMax);
    }
    // Marks everything as sent, or the next call would send the same pixels again.
    texture->changedMin = texture->changedMax = {0, 0};
    return copy->id;
}

void GpuStore::Send(const Texture& texture, glm::ivec2 min, glm::ivec2 max) {
    // The smaller levels are worked out from the whole picture, so a part of it would not do.
    if (texture.settings().mipmaps) min = {0, 0}, max = {texture.width(), texture.height()};
    const glm::ivec2 size = max - min;
    const int rowBytes = size.x * texture.bytesPerPixel();
    std::vector<std::uint8_t> pixels(rowBytes * size.y);  // clear where the texture has no rows yet
    // Counts the rows that have pixels so far. With 10 stored, a piece of 6 rows from row 8 copies
    // 2 and leaves 4 clear; a piece that starts beyond them copies none.
    const int stored = static_cast<int>(texture.bytes.size()) / (texture.width() * texture.bytesPerPixel());
    for (int row = 0; row < std::min(size.y, stored - min.y); ++row) {
        const int start = ((min.y + row) * texture.width() + min.x) * texture.bytesPerPixel();
        std::copy_n(&texture.bytes[start], rowBytes, &pixels[row * rowBytes]);
    }
    const bool isRgba = texture.settings().format == PixelFormat::Rgba;
    if (isRgba) Premultiply(pixels);  // or filtering would bleed the colour of clear pixels into the edges
    // Rows are packed without gaps. With the usual alignment of 4, one-channel rows 5 pixels wide
    // would be read as 8 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, size.x, size.y, isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pixels.data());
    // Comes last, as it gives the pixels away. They are already premultiplied, so the averages are
    // right at clear edges.
    if (texture.settings().mipmaps) SendMipmaps(std::move(pixels), size, texture.bytesPerPixel());
}

// Erasing a copy deletes its OpenGL objects unless something else shares it, so the context must
// be current. References and ids from `Upload` should not be kept past this unless their originals
// live on.
void GpuStore::Sweep() {
    const auto isOrphan = [](const auto& copy) { return copy->source.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace Engine
