/*
 * Gives drawing a framebuffer with depth and hands back the colours as a texture. Resolve works on
 * the framebuffer that Bind left current, so Bind comes first.
 */
#include "engine/render/gl/render_target.h"

namespace Engine {

void RenderTarget::Bind(glm::ivec2 wanted) {
    // Storage is made anew only when the size changes.
    if (std::exchange(size, wanted) != wanted) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate() {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // glTexStorage2D fixes a texture's size for good, so another size needs a new texture.
    picture = {};
    Gl::BindTexture(0, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    Gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // With multisampling the texture belongs to resolved, and drawn gets a renderbuffer for its
    // colours.
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? resolved : drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (samples > 0) attach(multisampled, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GLuint RenderTarget::Resolve(Gl::Meter& meter) {
    const GLenum unwanted = GL_DEPTH_ATTACHMENT;  // spares a tiling graphics card from writing it out
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &unwanted);
    meter.InDriver([&] {
        // Without samples the drawing went straight into the picture.
        if (samples == 0) return;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
    return picture;
}

}  // namespace Engine
