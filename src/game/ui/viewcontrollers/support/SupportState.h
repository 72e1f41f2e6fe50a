#pragma once
// The unsent content of the support form, stored under "support_state". Built so far: the record;
// the support popup comes with the game's screens. Empty texts stand for none.

#include <string>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

struct SupportState {
    std::string Contact;
    std::string Message;
};
KIVO_PERSISTENT_RECORD(SupportState, Contact, Message)

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
