#pragma once
// The hard no-connection banner's pictures: while it is active its image shows the pictures in
// turn, one per second of scaled game time, from the first at each activation. Main thread.

#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/task/Routine.h"
#include "platform/ui/Image.h"

namespace Velmo::Ostrel::Monetization {

class NoConnectionHardBanner : public Platform::Component {
public:
    static constexpr double SwapSeconds = 1.0;

    // The template's parts; the pictures are kept alive here.
    Platform::Ref<Platform::UI::Image> _bannerImage;
    std::vector<std::shared_ptr<Platform::Sprite>> _hardBannerImages;

protected:
    void OnEnable() override;

private:
    Platform::Routine SwapImage();
};

}  // namespace Velmo::Ostrel::Monetization
