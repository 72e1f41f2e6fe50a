#pragma once
// A component beside a graphic that changes what the graphic draws with: the graphic asks each
// modifier on its object, in component order, for the material it should draw with, handing it
// the previous one's answer (its own material first). It asks again only once its material is
// marked dirty (Graphic::SetMaterialDirty) or the modifier whose material it draws is destroyed.
// A modifier returns the material it was given, or one it owns and keeps alive.

namespace Platform {
class Material;
}

namespace Platform::UI {

class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual const Material* GetModifiedMaterial(const Material* baseMaterial) = 0;
};

}  // namespace Platform::UI
