#pragma once
// The optional screen shown before an interstitial that greets a player coming back from the
// background: Initialize gets the action that goes on with the show.

#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Monetization {

class IPreBGInterScreen {
public:
    virtual ~IPreBGInterScreen() = default;

    virtual void Initialize(Tools::Internal::Action onDone) = 0;
    virtual void Dismiss() = 0;
};

}  // namespace Velmo::Ostrel::Monetization
