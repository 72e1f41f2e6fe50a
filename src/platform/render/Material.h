#pragma once
// What a renderer or UI graphic draws with, as a value: a name, a shader (none: the default kind of
// draw) and named colour, vector, float and texture properties (a shader's inputs: a mask's centre
// and radius, say). A property read that was never set gives zero; a texture reads as none once it
// is destroyed. Renderers hold their own copy, so changing one renderer's material changes no
// other; setting an equal material is no change to the picture.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector4.h"
#include "platform/object/Object.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Shader.h"

namespace Platform {

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const Shader* GetShader() const { return _shader; }
    void SetShader(const Shader* shader) { _shader = shader; }

    bool HasColor(std::string_view property) const { return Find(_colors, property) != nullptr; }
    Color GetColor(std::string_view property) const { return ValueOr(_colors, property, Color{0, 0, 0, 0}); }
    void SetColor(std::string_view property, const Color& value) { Store(_colors, property, value); }

    bool HasVector(std::string_view property) const { return Find(_vectors, property) != nullptr; }
    Vector4 GetVector(std::string_view property) const { return ValueOr(_vectors, property, Vector4{}); }
    void SetVector(std::string_view property, const Vector4& value) { Store(_vectors, property, value); }

    bool HasFloat(std::string_view property) const { return Find(_floats, property) != nullptr; }
    float GetFloat(std::string_view property) const { return ValueOr(_floats, property, 0.0f); }
    void SetFloat(std::string_view property, float value) { Store(_floats, property, value); }
    // By a property id of Shader::PropertyToID.
    float GetFloat(int propertyId) const { return GetFloat(Shader::PropertyName(propertyId)); }
    void SetFloat(int propertyId, float value) { SetFloat(Shader::PropertyName(propertyId), value); }

    // The texture while it lives, else none.
    Object* GetTexture(std::string_view property) const {
        const Ref<Object>* found = Find(_textures, property);
        return found ? found->GetOrNull() : nullptr;
    }
    void SetTexture(std::string_view property, Object* texture) { Store(_textures, property, Ref<Object>(texture)); }
    void SetTexture(int propertyId, Object* texture) { SetTexture(Shader::PropertyName(propertyId), texture); }

    // Every property of the other material, its name and shader kept.
    void CopyPropertiesFromMaterial(const Material& other) {
        _colors = other._colors;
        _vectors = other._vectors;
        _floats = other._floats;
        _textures = other._textures;
    }

    bool operator==(const Material&) const = default;

private:
    // A few properties each: a list searched in order beats a map.
    template <typename T>
    using Properties = std::vector<std::pair<std::string, T>>;

    template <typename T>
    static const T* Find(const Properties<T>& list, std::string_view property) {
        for (const auto& [name, value] : list)
            if (name == property) return &value;
        return nullptr;
    }
    template <typename T>
    static T ValueOr(const Properties<T>& list, std::string_view property, T fallback) {
        const T* found = Find(list, property);
        return found ? *found : fallback;
    }
    template <typename T>
    static void Store(Properties<T>& list, std::string_view property, const T& value) {
        for (auto& [name, held] : list) {
            if (name == property) {
                held = value;
                return;
            }
        }
        list.emplace_back(std::string(property), value);
    }

    std::string _name;
    const Shader* _shader = nullptr;
    Properties<Color> _colors;
    Properties<Vector4> _vectors;
    Properties<float> _floats;
    Properties<Ref<Object>> _textures;
};

}  // namespace Platform
