/*
 * Builds a framebuffer from a colour and a depth renderbuffer and leaves it bound, so the drawing
 * that follows lands there until another is bound.
 */
#include "app/OffscreenTarget.h"

#include <epoxy/gl.h>

OffscreenTarget::~OffscreenTarget() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  // OpenGL ignores zero names, so these need no check of their own.
  glDeleteRenderbuffers(2, renderbuffers_);
}

bool OffscreenTarget::Create(int width, int height) {
  glGenRenderbuffers(2, renderbuffers_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
  // Depth for a world drawn straight here, where the driver gives the renderer no multisampled buffers.
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
  // On false the objects made so far stay until the destructor deletes them.
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void OffscreenTarget::FinishFrame() { glFinish(); }

// Only the read binding changes; drawing keeps its target.
void OffscreenTarget::BindForReading() { glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_); }
