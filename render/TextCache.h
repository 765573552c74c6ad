#pragma once
// Texts rasterised by SDL_ttf from the DejaVu font onto shared pages (textures of one channel, the glyphs'
// coverage), kept while they are drawn, so unchanged texts are not rasterised again each frame and texts on
// one page are drawn together.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/core/Math.h"
#include "render/ShelfPacker.h"

typedef struct _TTF_Font TTF_Font;

struct TextTexture {
  GLuint texture = 0;         // the page it lies on
  int width = 0, height = 0;  // pixels
  Vector2 topLeft, extent;    // its place on the page in texture coordinates, rows running down

  // The texture coordinates of a point of the text, (0, 0) its lower-left corner, (1, 1) its upper-right.
  Vector2 At(Vector2 local) const { return topLeft + Vector2(local.x, 1 - local.y) * extent; }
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
    std::size_t page = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Page {
    GLuint texture = 0;
    int width = 0, height = 0;
    ShelfPacker packer;
    int texts = 0;  // live texts on it: none, and the page is free again
  };
  TTF_Font* Font(int pixelSize, bool bold);
  // A page with room for the pixels (a new one when none has), and the text's place on it.
  bool Store(int width, int height, Entry& entry);

  std::string regular_, bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry, std::less<>> entries_;
  std::vector<Page> pages_;
  std::vector<std::uint8_t> coverage_;
  std::uint64_t frame_ = 0;
  bool ready_ = false;
};
