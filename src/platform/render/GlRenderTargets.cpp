/*
 * Keeps a framebuffer with a colour texture and a depth buffer for each picture name, and switches
 * drawing between them and the window. Bind makes or remakes these objects as needed, and Find
 * hands out the texture by the same name, so a picture has to be bound once before it can be
 * found. GL objects are released only in Free, which runs on a size change and in Unload.
 */
#include "platform/render/GlRenderTargets.h"

#include <epoxy/gl.h>

#include "platform/core/Log.h"
#include "platform/render/RenderTexture.h"

namespace Platform {

bool GlRenderTargets::Bind(const RenderTexture& picture) {
    Target* target = nullptr;
    for (Target& t : targets_) {
        if (t.name == picture.name())
            target = &t;
    }
    if (target == nullptr) {
        target = &targets_.emplace_back();
        target->name = picture.name();
    }
    // A refused framebuffer keeps its non-zero name, so the same size is neither tried nor logged
    // again each frame; only a new size gets another attempt.
    if (target->framebuffer == 0 || target->width != picture.width() ||
        target->height != picture.height()) {
        Free(*target);
        target->width = picture.width();
        target->height = picture.height();
        glGenTextures(1, &target->texture);
        glBindTexture(GL_TEXTURE_2D, target->texture);
        // The null pointer reserves storage without filling it; the contents come from what is
        // drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target->width, target->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &target->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width,
                              target->height);
        glGenFramebuffers(1, &target->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               target->texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  target->depth);
        target->complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!target->complete)
            Log::Error("Render texture \"", target->name, "\" (", target->width, " x ",
                       target->height, "): the driver refuses its framebuffer");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->complete ? target->framebuffer : 0);
    return target->complete;
}

void GlRenderTargets::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// A picture whose framebuffer was refused gives 0 like an unknown name, though its texture exists.
unsigned GlRenderTargets::Find(std::string_view name) const {
    for (const Target& t : targets_) {
        if (t.name == name)
            return t.complete ? t.texture : 0;
    }
    return 0;
}

// Zeroes the names after deleting, so that a second call deletes nothing; the entry keeps its
// picture name.
void GlRenderTargets::Free(Target& target) {
    if (target.framebuffer != 0)
        glDeleteFramebuffers(1, &target.framebuffer);
    if (target.depth != 0)
        glDeleteRenderbuffers(1, &target.depth);
    if (target.texture != 0)
        glDeleteTextures(1, &target.texture);
    target.framebuffer = target.depth = target.texture = 0;
    target.complete = false;
}

void GlRenderTargets::Unload() {
    for (Target& t : targets_)
        Free(t);
    targets_.clear();
}

}  // namespace Platform
