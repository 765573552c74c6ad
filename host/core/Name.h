#pragma once
// A name made into a number once, so that tags and animator parameters are compared as integers and no frame
// compares text. A literal becomes its number while compiling; other text (read from a table, a test's
// parameter) through the explicit constructor, meant for set-up. The number is the 64-bit FNV-1a hash of the
// text: a table of names would be state shared by every engine, and the game's few dozen names do not collide.
#include <cstddef>
#include <cstdint>
#include <string_view>

class Name {
 public:
  constexpr Name() = default;
  template <std::size_t N>
  consteval Name(const char (&text)[N]) : id_(Hash({text, N - 1})) {}
  constexpr explicit Name(std::string_view text) : id_(Hash(text)) {}

  constexpr bool operator==(const Name&) const = default;
  constexpr std::uint64_t id() const { return id_; }

 private:
  static constexpr std::uint64_t Hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return h;
  }

  std::uint64_t id_ = Hash({});
};
