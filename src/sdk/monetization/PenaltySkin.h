#pragma once
// What the bottom safe strip shows of the offline ad penalty: a soft no-connection banner or a
// hard one. Showing one shows the skin and hides the other; DeactivateAll hides the skin (the
// banners keep their state). Main thread.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Ostrel::Monetization {

class PenaltySkin : public Platform::Component {
public:
    // The template's parts.
    Platform::Ref<Platform::GameObject> _hardBanner;
    Platform::Ref<Platform::GameObject> _softBanner;

    void ActivateSoftBanner();
    void ActivateHardBanner();
    void DeactivateAll();
};

}  // namespace Velmo::Ostrel::Monetization
