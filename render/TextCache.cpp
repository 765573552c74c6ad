/*
 * Turns strings into white-text coverage on shared GL textures and hands out where each one lies.
 * Get answers from entries_ when the same text, size, weight, wrap and alignment was drawn before;
 * otherwise it renders with SDL_ttf, copies the alpha into coverage_, and Store uploads that
 * buffer to a page. EndFrame advances the frame count that Get stamps on entries and drops the
 * stale ones. Init must succeed first, or Get returns nullptr.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/log/Log.h"

namespace {
// Counted in EndFrame calls: a text last asked for at frame 10 survives frame 130 and goes at 131.
constexpr std::uint64_t kKeepFrames = 120;
// A page's side in pixels: a few hundred texts of the HUD's sizes. A larger text gets a page of its size.
constexpr int kPageSide = 1024;

// The first directory holding the file wins, the environment's before the system's; an empty
// string means none has it. The error_code keeps an unreadable directory from throwing.
std::string FindFont(const char* file) {
  std::vector<std::string> dirs;
  if (const char* dir = std::getenv("SLASHBOUND_FONT_DIR")) dirs.emplace_back(dir);
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                           "/usr/local/share/fonts"});
  for (const std::string& d : dirs) {
    const std::filesystem::path p = std::filesystem::path(d) / file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}
}  // namespace

TextCache::~TextCache() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  // Fonts are closed while SDL_ttf is still running, so this precedes TTF_Quit.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  if (ready_) TTF_Quit();
}

bool TextCache::Init() {
  regular_ = FindFont("DejaVuSans.ttf");
  bold_ = FindFont("DejaVuSans-Bold.ttf");
  if (regular_.empty()) {
    Log::Line("no DejaVuSans.ttf found (install fonts-dejavu-core or set SLASHBOUND_FONT_DIR): texts are not drawn");
    return false;
  }
  if (bold_.empty()) bold_ = regular_;
  if (TTF_Init() != 0) {
    Log::Line(std::string("SDL_ttf does not start: ") + TTF_GetError());
    return false;
  }
  ready_ = true;
  return true;
}

TTF_Font* TextCache::Font(int size, bool bold) {
  const auto key = std::make_pair(size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), size);
  if (!font) Log::Line(std::string("font does not open: ") + TTF_GetError());
  // A failed open is stored as null too, so it is logged once per size and weight and not retried.
  fonts_[key] = font;
  return font;
}

// The pointer leads into a map node, which later insertions do not move; it holds until EndFrame
// drops the entry.
const TextTexture* TextCache::Get(std::string_view text, int size, bool bold, int wrap, int align) {
  if (!ready_ || text.empty() || size <= 0) return nullptr;
  // Clamped before the key is built, so sizes 512 and 600 share one entry.
  size = std::min(size, 512);
  const Key key{std::string(text), size, bold, std::max(wrap, 0), align};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  TTF_Font* font = Font(size, bold);
  if (!font) return nullptr;
  // Alignment is state of the font, which texts of other alignments share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                             : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                                      Uint32(std::max(wrap, 0)));
  if (!drawn) return nullptr;
  // The text is white: only its coverage (alpha) is kept, with a clear pixel all round so that texts next
  // to each other on a page do not bleed into each other when drawn scaled.
  const int w = drawn->w, h = drawn->h, stride = w + 2;
  // Zeroing gives the clear border. For w = 3 the stride is 5, and the text's first pixel lands at
  // index 6.
  coverage_.assign(std::size_t(stride) * std::size_t(h + 2), 0);
  SDL_LockSurface(drawn);
  const SDL_PixelFormat& format = *drawn->format;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch);
    for (int x = 0; x < w; ++x)
      coverage_[std::size_t(y + 1) * std::size_t(stride) + std::size_t(x + 1)] =
          std::uint8_t((row[x] & format.Amask) >> format.Ashift);
  }
  SDL_UnlockSurface(drawn);
  SDL_FreeSurface(drawn);
  Entry entry;
  entry.lastUsed = frame_;
  if (!Store(w, h, entry)) return nullptr;
  return &entries_.emplace(key, entry).first->second.texture;
}

bool TextCache::Store(int width, int height, Entry& entry) {
  const int w = width + 2, h = height + 2;
  std::optional<ShelfPacker::Place> place;
  std::size_t index = 0;
  while (index < pages_.size() && !(place = pages_[index].packer.Take(w, h))) ++index;
  // The search ended with index equal to pages_.size(), which is just where the new page is
  // appended.
  if (!place) {
    const int pw = std::max(kPageSide, w), ph = std::max(kPageSide, h);
    Page& page = pages_.emplace_back(Page{0, pw, ph, ShelfPacker(pw, ph)});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pw, ph, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    place = page.packer.Take(w, h);
    if (!place) return false;
  }
  Page& page = pages_[index];
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // Rows are w bytes with no padding, while GL's default expects multiples of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  ++page.texts;
  entry.page = index;
  const Vector2 pageSize(page.width, page.height);
  // Adding 1 steps over the clear border, which the extent leaves out too.
  entry.texture = {page.texture, width, height, Vector2(place->x + 1, place->y + 1) / pageSize,
                   Vector2(width, height) / pageSize};
  return true;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    Page& page = pages_[kv.second.page];
    // The packer cannot free one rectangle, so space returns only when a page's last text goes.
    // Pages stay in pages_, keeping the entries' indices valid.
    if (--page.texts == 0) page.packer.Clear();
    return true;
  });
}
