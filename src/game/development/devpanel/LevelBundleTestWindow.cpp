#include "game/development/devpanel/LevelBundleTestWindow.h"

#include <string>

#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"

namespace ZuvodoRazidav::Development::DevPanel {

bool LevelBundleTestWindow::ForceAlwaysUsePatches() {
    static Kivo::Core::Tools::PersistentData::Containers::PrefContainer<bool> forcePatchesPref(
        std::string(PREF_KEY_FORCE_PATCHES), false);
    return forcePatchesPref.Value();
}

}  // namespace ZuvodoRazidav::Development::DevPanel
