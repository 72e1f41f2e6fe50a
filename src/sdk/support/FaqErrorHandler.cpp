/*
 * Gets to the help centre's screens through the controller and its UI controller, and turns a
 * missing screen into an exception, so that one catch serves both an absent help centre and an
 * error panel that fails to open.
 */
#include "sdk/support/FaqErrorHandler.h"

#include <exception>
#include <string>

#include "platform/object/Exceptions.h"
#include "sdk/core/Log.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/FaqHelpCenter.h"
#include "sdk/support/FaqUIController.h"

namespace Velmo::Ostrel::Tools::Support {

void FaqErrorHandler::HandleError(bool) {
    if (!_faqController) return;
    try {
        FaqUIController* ui = _faqController->UIController();
        FaqHelpCenter* helpCenter = ui ? ui->HelpCenterScreens() : nullptr;
        if (!helpCenter) throw Platform::NullReferenceException("The FAQ popup has no FaqHelpCenter.");
        helpCenter->OpenErrorPanel();
    } catch (const std::exception& error) {
        // Copied to a local, so ShutDown is called without reading this handler's field again
        // after ContactUsAction has run.
        FaqController* controller = _faqController;
        controller->ContactUsAction("direct");
        controller->ShutDown();
        Core::Log::Error("FAQ", std::string(error.what()));
    }
}

}  // namespace Velmo::Ostrel::Tools::Support
