/*
 * Stores a surface's properties and routes access by name: the shader's main colour name reaches
 * the color field, metallic and mode have their own fields, and other names go to lists that grow
 * on first set.
 */
#include "host/render/Material.h"

namespace {
// Returns a pointer into the list, valid only until the next append; null means the name was never
// set.
template <class T>
T* FindProperty(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (auto& [key, value] : list)
    if (key == name) return &value;
  return nullptr;
}
template <class T>
const T* FindProperty(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [key, value] : list)
    if (key == name) return &value;
  return nullptr;
}
}  // namespace

namespace {
constexpr std::string_view kMetallic = "_Metallic";
constexpr std::string_view kMode = "_Mode";
}  // namespace

Material::Material(Shader s, Color c, std::string n) : name(std::move(n)), shader(s), color(c) {}

std::shared_ptr<Material> Material::Make(Shader s, Color c, std::string n) {
  return std::make_shared<Material>(s, c, std::move(n));
}

// Depends on the current shader, so after a switch to Additive "_Color" is an ordinary listed
// colour and "_TintColor" reaches the main one.
std::string_view Material::mainColorName() const { return shader == Shader::Additive ? "_TintColor" : "_Color"; }

bool Material::HasProperty(std::string_view p) const {
  if (shader != Shader::Additive && (p == kMetallic || p == kMode)) return true;
  return p == mainColorName() || FindProperty(floats_, p) || FindProperty(colors_, p);
}

Color Material::GetColor(std::string_view p) const {
  if (p == mainColorName()) return color;
  const Color* c = FindProperty(colors_, p);
  return c ? *c : Color::Clear();
}

// Overwrites an existing entry before appending, which keeps each name in the list once.
void Material::SetColor(std::string_view p, Color value) {
  if (p == mainColorName()) {
    color = value;
  } else if (Color* c = FindProperty(colors_, p)) {
    *c = value;
  } else {
    colors_.emplace_back(std::string(p), value);
  }
}

float Material::GetFloat(std::string_view p) const {
  if (p == kMetallic) return metallic_;
  if (p == kMode) return mode_;
  const float* f = FindProperty(floats_, p);
  return f ? *f : 0.0f;
}

void Material::SetFloat(std::string_view p, float value) {
  if (p == kMetallic)
    metallic_ = value;
  else if (p == kMode)
    mode_ = value;
  else if (float* f = FindProperty(floats_, p))
    *f = value;
  else
    floats_.emplace_back(std::string(p), value);
}

// Mode 1 (cut-out) still counts as opaque, while 2 and 3 blend; Additive blends whatever its mode.
bool Material::blended() const { return shader == Shader::Additive || mode_ >= 2.0f; }
