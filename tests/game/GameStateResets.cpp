// The static state of the game, of the SDK, of the app framework (its facades' bindings: the
// game's tablet check binds one) and of the engine layer, before every test
// (support/ProcessStateResets.h). The engine layer goes last: its log handler is made anew at the
// next line logged.

#include "framework/core/TamberEntryPoints.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/main/Game.h"
#include "kivo/KivoEntryPoints.h"
#include "sdk/core/internal/Initializer.h"
#include "support/ProcessStateResets.h"

namespace {
const bool gameReset = Testing::ResetBeforeEachTest(&ZuvodoRazidav::Main::Game::ResetForTests);
// The program's content address, which a restart of the game in a test keeps.
const bool contentAddressReset = Testing::ResetBeforeEachTest(&ZuvodoRazidav::AssetBundles::Cdn::CdnProvider::ResetForTests);
const bool sdkReset = Testing::ResetBeforeEachTest(&Velmo::Ostrel::Core::Internal::Initializer::ResetForTests);
const bool frameworkReset = Testing::ResetBeforeEachTest(&Velmo::Tamber::ResetForTests);
const bool kivoReset = Testing::ResetBeforeEachTest(&Kivo::ResetForTests);
}  // namespace
