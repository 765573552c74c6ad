#pragma once
// How a surface looks: a shader kind, a main colour with alpha, and named float and colour properties.
//   Standard: lit. "_Color" is the main colour; "_Metallic" brightens it (1 = lit up, the blink look);
//             "_Mode" 0 opaque (alpha ignored), 1 cut-out, 2 fade and 3 transparent (both blended).
//   Unlit:    the colour as it is, with the same "_Mode".
//   Additive: glows; "_TintColor" is the main colour, its alpha the strength.
// Renderers share materials by pointer; a renderer's own copy comes from MeshRenderer::material().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Math.h"

class Material {
 public:
  enum class Shader : std::uint8_t { Standard, Unlit, Additive };

  explicit Material(Shader shader = Shader::Standard, Color color = Color::White(), std::string name = "Material");
  static std::shared_ptr<Material> Make(Shader shader, Color color, std::string name = "Material");

  std::string name;
  Shader shader;
  Color color;

  // The name of the main colour property of this shader ("_Color" or "_TintColor").
  std::string_view mainColorName() const;
  bool HasProperty(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  // Unset floats read 0.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

  // Drawn after opaque geometry, sorted, without writing depth.
  bool blended() const;
  float metallic() const { return metallic_; }

  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

 private:
  // "_Metallic" and "_Mode" are read at every draw: kept apart from the named ones.
  float metallic_ = 0;
  float mode_ = 0;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};
