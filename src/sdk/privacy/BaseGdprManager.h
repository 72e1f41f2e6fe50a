#pragma once
// The platform's California consent service behind GdprManager: whether consent applies to a
// location, and the popup's opening and closing. Main thread.

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/gamedata/LocationData.h"

namespace Velmo::Ostrel::Privacy {

class BaseGdprManager : public Core::Internal::ReflectedObject {
public:
    using Location = GameData::LocationData;

    // Country "US" and region "CA", exactly.
    virtual bool IsGDPRApplicable(const Location& location);
    // Opens the popup unless one is open: the app's own template (DeveloperData) when set, else
    // the SDK's.
    virtual void OpenPopup();
    // Forgets the open popup and destroys it on a following frame.
    virtual void ClosePopup();

protected:
    BaseGdprManager() = default;
};

}  // namespace Velmo::Ostrel::Privacy
