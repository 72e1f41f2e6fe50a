/*
 * Stands in for a banner without making any view. The game's four requests each record the wish in
 * a static flag and then log through Note, whose text comes from the virtual Message, so a derived
 * placeholder needs to override nothing else.
 */
#include "sdk/monetization/internal/BannerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Monetization::Internal {

std::string BannerPlaceholder::Message() const { return "Banner component is not initialized"; }

void BannerPlaceholder::Note() const {
    Core::Log::Info(Core::Internal::Tag::BNR, [this] { return Message(); });
}

// Activate and Deactivate leave both flags alone, so the game's last wishes survive.
void BannerPlaceholder::Activate() {
    Core::Log::Info(Core::Internal::Tag::BNR, "Banner component can not be activated");
}
void BannerPlaceholder::Deactivate() {
    Core::Log::Info(Core::Internal::Tag::BNR, "Banner component is already inactive");
}

void BannerPlaceholder::Create() {
    ManualDestroy = false;
    Note();
}

void BannerPlaceholder::Destroy() {
    ManualDestroy = true;
    Note();
}

void BannerPlaceholder::Show() {
    ManualHide = false;
    Note();
}

void BannerPlaceholder::Hide() {
    ManualHide = true;
    Note();
}

}  // namespace Velmo::Ostrel::Monetization::Internal
