#pragma once
// A consent-management platform that shows the TCF consent form. It reports its load result and
// later status reports through onLoadCompleted, a normally closed form through onClosed and a form
// that failed to show through onFailedToShow (TCFManager subscribes to the three). Main thread.

#include <cstdint>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/privacy/TCFStatus.h"

namespace Velmo::Ostrel::Privacy {

class BaseCMP : public Core::Internal::ReflectedObject {
public:
    static constexpr int DAYS_REQUIRED_FOR_RECONSENT = 390;

    Tools::Internal::ListenerList<TCFStatus> onLoadCompleted;
    Tools::Internal::ListenerList<> onClosed;
    Tools::Internal::ListenerList<> onFailedToShow;

    bool isLoaded() const { return _isLoaded; }

    virtual std::string Name() const = 0;
    virtual std::int64_t Id() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void ForceShow() = 0;
    virtual bool IsAdStorageConsentGiven() = 0;
    virtual bool IsAdsUserDataConsentGiven() = 0;
    virtual bool IsAdsPersonalizationConsentGiven() = 0;
    virtual bool IsAnalyticsConsentGiven() = 0;
    virtual void OnClosed();
    virtual void OnConsentChanged();
    virtual void OnShown();
    virtual void OnLoadFailed(const std::string& message);
    virtual void OnFailedToShow(const std::string& message);

    // Whether the stored TC string calls for a new form: none stored, one that cannot be read, or
    // one last updated more than DAYS_REQUIRED_FOR_RECONSENT whole days ago.
    bool IsCmpChangeReConsentNeeded();

protected:
    BaseCMP() = default;

    bool _isLoaded = false;
};

}  // namespace Velmo::Ostrel::Privacy
