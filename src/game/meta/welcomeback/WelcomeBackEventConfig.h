#pragma once
// The welcome-back gift's settings. Built so far: the picture of its no-ads icon; the gift's
// rewards and timing come with the welcome-back event. Set in code until its assets exist.

#include <memory>

#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

class WelcomeBackEventConfig {
public:
    std::shared_ptr<Platform::Sprite> NoAdsSprite_;

    const std::shared_ptr<Platform::Sprite>& NoAdsSprite() const { return NoAdsSprite_; }
};

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
