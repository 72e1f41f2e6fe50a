#pragma once
// A rectangle collider of the given size, centred on its offset.

#include "platform/physics2d/Collider2D.h"

namespace Platform {

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

protected:
    void BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace Platform
