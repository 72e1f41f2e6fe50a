#pragma once
// A circle collider. Scaled, it stays a circle: its radius grows by the larger of the two scales
// its object's x and y axes get.

#include "platform/physics2d/Collider2D.h"

namespace Platform {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    // A negative radius acts as 0.
    void SetRadius(float radius);

protected:
    void BuildWorldShape(const Detail::Affine2D& toWorld, Detail::WorldShape& shape) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Platform
