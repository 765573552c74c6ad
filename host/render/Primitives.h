#pragma once
// One-line scene objects that show a primitive, for scene builders.
#include <string>

#include "host/core/Math.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

class GameObject;
class Transform;

// A new object with a mesh renderer of that shape and its own lit material of that colour.
GameObject* CreatePrimitive(Mesh mesh, const std::string& name, Transform* parent = nullptr,
                            Color color = Color::White(), Material::Shader shader = Material::Shader::Standard);
