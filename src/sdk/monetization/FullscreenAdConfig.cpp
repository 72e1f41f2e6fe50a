#include "sdk/monetization/FullscreenAdConfig.h"

namespace Velmo::Ostrel::Monetization {

namespace {
// "first_session_skip" of the remote value "OST_inter_config". It is read here, through the
// remote-configuration JSON lookup, once the lookups land; until then the value is absent, which
// reads as false.
bool ReadFirstSessionSkip() { return false; }
}  // namespace

FullscreenAdConfig::InterConfig FullscreenAdConfig::_interConfig;

bool FullscreenAdConfig::InterstitialConfig::FirstSessionSkip() { return _interConfig.firstSessionSkip; }

void FullscreenAdConfig::Refresh() {
    InterConfig config;
    config.firstSessionSkip = ReadFirstSessionSkip();
    _interConfig = config;
}

}  // namespace Velmo::Ostrel::Monetization
