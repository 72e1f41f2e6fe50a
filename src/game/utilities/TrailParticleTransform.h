#pragma once
// Keeps a particle trail's object at world scale one whatever its parent's scale: late in every
// frame its local scale becomes the inverse of the parent's world scale (1 on an axis where the
// parent's is exactly 0), unless the parent's scale has not changed since the last time.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::Utilities {

class TrailParticleTransform : public Platform::Component {
protected:
    void LateUpdate() override;

private:
    Platform::Vector3 _lastScale;
};

}  // namespace ZuvodoRazidav::Utilities
