/*
 * Runs the popup's navigation from a stack whose last record stands for the current screen.
 * Opening a screen pushes a record through AddScreenBackState; going back takes off the last two
 * and has FaqHelpCenter open the earlier one, which is then off the stack until it is added again.
 * A refresh is a back step over an Empty record. Init or InitWithErrorHandler must come first, as
 * they supply the controller and the texts.
 */
#include "sdk/support/FaqUIController.h"

#include <exception>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/FaqHelpCenter.h"
#include "sdk/support/FaqLocalizationHandler.h"

namespace Velmo::Ostrel::Tools::Support {

FaqHelpCenter* FaqUIController::HelpCenterScreens() const {
    Platform::GameObject* object = _faqHelpCenterGO.GetOrNull();
    return object ? object->GetComponent<FaqHelpCenter>() : nullptr;
}

void FaqUIController::InitWithErrorHandler(FaqController* controller) {
    _faqController = controller;
    _faqErrorHandler.Init(controller);
    if (FaqHelpCenter* helpCenter = HelpCenterScreens()) helpCenter->InitWithErrorHandler(controller, this);
    // Translation throws for a key the file lacks and nothing here catches it, so the texts must
    // be read before this call.
    if (FaqLocalizationHandler* texts = controller->LocalizationHandler())
        embededVideoString = texts->Translation("usdk_help_center_article_view_media");
}

void FaqUIController::Init(FaqController* controller) {
    _faqController = controller;
    _faqErrorHandler.Init(controller);
    FaqHelpCenter* helpCenter = HelpCenterScreens();
    if (helpCenter) helpCenter->Init(controller, this);
    if (FaqLocalizationHandler* texts = controller->LocalizationHandler())
        embededVideoString = texts->Translation("usdk_help_center_article_view_media");
}

void FaqUIController::AddScreenBackState(Platform::GameObject* screenObject, const FaqScreen& screen,
                                         FaqScreenRecord::Parameter parameter, std::string sectionName) {
    // The record keeps the address of screen, so pass one of FaqScreen's shared constants; a
    // temporary would leave the pointer dangling.
    _backStateGO.push_back({screenObject, &screen, std::move(parameter), std::move(sectionName)});
}

void FaqUIController::ShowBackButton(Platform::GameObject& container) const { container.SetActive(_backStateGO.size() > 1); }

// True means ready now. Otherwise it asks the controller to start up and still answers false, even
// if start-up finishes within the call.
bool FaqUIController::ZendeskInitCheck() {
    if (_faqController && _faqController->InitialisationStatus() == FAQStatus::Initialised) return true;
    if (_faqController) _faqController->InitImmediate();
    return false;
}

// The record must carry what its screen needs: a 64-bit section id for a list, an Article for an
// article. A mismatch makes std::get throw std::bad_variant_access, which BackButton catches after
// both records are gone.
void FaqUIController::Reopen(const FaqScreenRecord& previous) {
    FaqHelpCenter* helpCenter = HelpCenterScreens();
    if (!helpCenter) return;
    switch (previous.Screen->Screen()) {
        case Screen::HelpCenter:
            _faqHelpCenterGO->SetActive(true);
            helpCenter->ShowArticlesWindowCached();
            break;
        case Screen::ArticleList:
            _faqHelpCenterGO->SetActive(true);
            helpCenter->LoadArticlesFromSection(std::get<std::int64_t>(previous.Value), previous.SectionName);
            break;
        case Screen::Article:
            _faqHelpCenterGO->SetActive(true);
            helpCenter->LoadIndividualArticle(std::get<Platform::Vendors::HelpCenterVendor::Article>(previous.Value));
            break;
        case Screen::Empty: break;
    }
}

void FaqUIController::BackButton() {
    try {
        if (_backStateGO.size() < 2) {
            ZendeskInitCheck();
            _backStateGO.clear();
            return;
        }
        // Not ready: one record goes and no screen is opened. After RefreshPage that record is the
        // Empty marker, so the stack is left as it was.
        if (!ZendeskInitCheck()) {
            _backStateGO.pop_back();
            return;
        }
        // Copied, not referenced, because the resize below destroys both records and Reopen still
        // reads previous. With help centre, list and article stacked, the help centre's record
        // remains and the list is opened again.
        const FaqScreenRecord top = _backStateGO.back();
        const FaqScreenRecord previous = _backStateGO[_backStateGO.size() - 2];
        _backStateGO.resize(_backStateGO.size() - 2);
        if (top.Screen->ScreenType() == ScreenType::HelpCenter && previous.Screen->ScreenType() == ScreenType::None)
            if (Platform::GameObject* object = _faqHelpCenterGO.GetOrNull()) object->SetActive(false);
        Reopen(previous);
    } catch (const std::exception&) {
        _faqErrorHandler.HandleError(false);
    }
}

void FaqUIController::RefreshPage() {
    try {
        if (Platform::Application::InternetReachability() != Platform::NetworkReachability::NotReachable) {
            // With help centre and list stacked, the marker makes three records; BackButton drops
            // the marker and the list, then opens the list afresh.
            AddScreenBackState(nullptr, FaqScreen::Empty);
            BackButton();
        } else {
            _faqErrorHandler.HandleError(false);
        }
    } catch (const std::exception&) {
        _faqErrorHandler.HandleError(false);
    }
}

void FaqUIController::CloseButton() {
    try {
        _backStateGO.clear();
        if (Platform::GameObject* object = _faqHelpCenterGO.GetOrNull()) object->SetActive(false);
        if (_faqController) _faqController->ShutDown();
    } catch (const std::exception&) {
        _faqErrorHandler.HandleError(false);
    }
}

void FaqUIController::OpenHelpCenter(bool onStart) {
    if (FaqHelpCenter* helpCenter = HelpCenterScreens()) helpCenter->OpenHelpCenter(onStart);
}

void FaqUIController::Update() {
    if (!_useAndroidBackButton || Platform::Application::Platform() != Platform::RuntimePlatform::Android) return;
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) return;
    if (_backStateGO.size() > 1)
        BackButton();
    else if (_backStateGO.size() == 1)
        CloseButton();
}

}  // namespace Velmo::Ostrel::Tools::Support
