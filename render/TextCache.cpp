/*
 * Looks a text up by content, size, weight, wrap width and alignment, and rasterises and uploads
 * it only on a miss. Init must succeed first, since Get returns nullptr until then. Get stamps the
 * entry with the current frame number, and EndFrame advances that number and deletes entries left
 * unused too long. Textures are created and deleted here, so a GL context must be current, also in
 * the destructor.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "host/log/Log.h"

namespace {
// A text last used in frame 10 survives while the counter is at most 130 and goes when it reaches
// 131.
constexpr std::uint64_t kKeepFrames = 120;

// Returns the first match, with the directory from the environment searched before the system
// ones, or an empty string.
std::string FindFont(const char* file) {
  std::vector<std::string> dirs;
  if (const char* dir = std::getenv("SLASHBOUND_FONT_DIR")) dirs.emplace_back(dir);
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                           "/usr/local/share/fonts"});
  for (const std::string& d : dirs) {
    const std::filesystem::path p = std::filesystem::path(d) / file;
    // With an error code, an unreadable directory counts as a miss instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.id);
  // Fonts belong to the library, so they close before TTF_Quit.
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
  // A failed open is stored as null too, so it is logged once per size and weight, not each frame.
  fonts_[key] = font;
  return font;
}

const TextTexture* TextCache::Get(std::string_view text, int size, bool bold, int wrap, int align) {
  if (!ready_ || text.empty() || size <= 0) return nullptr;
  // Capped before the key is built, so sizes 600 and 800 share one entry.
  size = std::min(size, 512);
  const Key key{std::string(text), size, bold, std::max(wrap, 0), align};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  TTF_Font* font = Font(size, bold);
  if (!font) return nullptr;
  // Alignment is state of the font, which other texts share, so it is set before each rendering.
  TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                             : TTF_WRAPPED_ALIGN_LEFT);
  // Drawn white, with no colour in the key: one texture serves a text in whatever colour it is
  // tinted.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255},
                                                      Uint32(std::max(wrap, 0)));
  if (!drawn) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  Entry entry;
  entry.texture.width = rgba->w;
  entry.texture.height = rgba->h;
  entry.lastUsed = frame_;
  glGenTextures(1, &entry.texture.id);
  glBindTexture(GL_TEXTURE_2D, entry.texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Surface rows may be padded: a pitch of 416 bytes is 104 pixels, even if the text is 100 wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  // Map nodes do not move, so the pointer holds until EndFrame drops the entry.
  return &entries_.emplace(key, entry).first->second.texture;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    glDeleteTextures(1, &kv.second.texture.id);
    return true;
  });
}
