#include "game/persistentdata/PersistentDataHandler.h"

#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"

namespace ZuvodoRazidav::PersistentData {

PersistentDataHandler::PersistentDataHandler() = default;

void PersistentDataHandler::Dev_ResetAll() { Kivo::Core::Tools::PersistentData::PersistentDataAdmin::ResetAll(); }

}  // namespace ZuvodoRazidav::PersistentData
