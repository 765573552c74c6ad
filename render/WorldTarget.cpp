#include "render/WorldTarget.h"

#include "host/log/Log.h"
#include "render/GlContext.h"
#include "render/ShaderSources.h"

namespace {
constexpr int kSamples = 4;

// The format of the colour buffer bound for drawing. OpenGL ES resolves samples only into a buffer of their own
// format (desktop OpenGL converts), and a phone's window is often without alpha or of fewer bits.
GLenum DestinationFormat(GLint destination) {
  const GLenum attachment = destination ? GL_COLOR_ATTACHMENT0 : GlContext::Es() ? GL_BACK : GL_BACK_LEFT;
  const GLenum sizes[4] = {GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
                           GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
  GLint bits[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i)
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, sizes[i], &bits[i]);
  const auto is = [&](int r, int g, int b, int a) {
    return bits[0] == r && bits[1] == g && bits[2] == b && bits[3] == a;
  };
  if (is(8, 8, 8, 0)) return GL_RGB8;
  if (is(5, 6, 5, 0)) return GL_RGB565;
  if (is(10, 10, 10, 2)) return GL_RGB10_A2;
  return GL_RGBA8;
}
}  // namespace

WorldTarget::~WorldTarget() {
  Release();
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool WorldTarget::Init(Smoothing smoothing) {
  smoothing_ = smoothing;
  if (smoothing_ == Smoothing::Multisampled) return true;
  glGenVertexArrays(1, &emptyVao_);
  return edgePass_.Build("edge smoothing", ShaderSources::kScreenVertex, ShaderSources::kEdgeSmoothingFragment);
}

// Textures and renderbuffers have separate names in GL, so colour_ must be deleted by the call
// that matches smoothing_. Zeroing the names lets Release run again without harm and tells Begin
// to make new buffers.
void WorldTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) {
    if (smoothing_ == Smoothing::EdgePass)
      glDeleteTextures(1, &colour_);
    else
      glDeleteRenderbuffers(1, &colour_);
  }
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

bool WorldTarget::Make(int width, int height) {
  width_ = width;
  height_ = height;
  madeFor_ = destination_;
  const GLenum samplesFormat = DestinationFormat(destination_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  if (smoothing_ == Smoothing::EdgePass) {
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The pass reads between pixels to average them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  } else {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, width, height);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, samplesFormat, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool WorldTarget::Begin(int width, int height) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination_);
  if (failed_) return false;
  if (!framebuffer_ || width != width_ || height != height_ || destination_ != madeFor_) {
    Release();
    if (!Make(width, height)) {
      Log::Line("no buffers of its own for the world: it is drawn straight, without smoothed edges");
      Release();
      failed_ = true;
      glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination_));
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void WorldTarget::Resolve() {
  if (smoothing_ == Smoothing::Multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(destination_));
    // Resolving samples by a blit needs source and destination rectangles of the same size, so
    // this copy cannot scale.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination_));
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(destination_));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  edgePass_.Use();
  edgePass_.Set("uWorld", 0);
  // The step from one pixel to the next in texture coordinates: at a width of 800 it is 0.00125.
  edgePass_.Set("uTexel", Vector2(1.0f / float(width_), 1.0f / float(height_)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glBindVertexArray(emptyVao_);
  // The three vertices come from no buffer; the empty vertex array is bound because a core profile
  // does not draw without one.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}
