#pragma once
// Texts rasterised by SDL_ttf from the DejaVu font into textures, kept while they are drawn, so unchanged
// texts are not rasterised again each frame.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

struct TextTexture {
  GLuint id = 0;
  int width = 0, height = 0;  // pixels
};

class TextCache {
 public:
  TextCache() = default;
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // False, with a log line, when no DejaVu font is found: texts are then left out.
  bool Init();
  // The text at a pixel size, wrapped at wrapWidth pixels (0: only at line breaks), its lines aligned
  // 0 left, 1 centre, 2 right; nullptr for an empty text or without a font.
  const TextTexture* Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, int lineAlign);
  // Frees the texts that have not been drawn for a while.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, bool, int, int>;
  struct Entry {
    TextTexture texture;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);

  std::string regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry, std::less<>> entries_;
  std::uint64_t frame_ = 0;
  bool ready_ = false;
};
