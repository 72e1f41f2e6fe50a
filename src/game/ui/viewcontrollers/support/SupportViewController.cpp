/*
 * Builds the support form and carries a message from its fields to the report service. Initialize
 * fills the fields from the stored state, and the send button starts Send, which checks the texts,
 * gathers the attachments, waits for the report and stores the form again. Send is a coroutine
 * that can outlive the popup, so after a wait it reaches the popup only through a reference it
 * checks anew. The toast is shared by the form checks, the sending notice and the result.
 */
#include "game/ui/viewcontrollers/support/SupportViewController.h"

#include <algorithm>
#include <exception>

#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "kivo/core/development/Reporting.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/net/MailAddress.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

namespace {

using Common::TemplateParts;
using Kivo::Core::Development::Reporting;
using Kivo::Systems::Localization::LocalizationAdmin;

// An empty text counts as blank too, since all_of is true for an empty range. Only space, tab,
// line feed and carriage return are recognised; a non-breaking space, for instance, counts as
// content.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// May be null, so callers test it before they read or write the stored form.
PersistentData::PersistentDataHandler* Data() { return Main::Game::PersistentDataHandler(); }


// The toast below the form; it takes no touches, so the fields stay reachable while it shows.
void BuildToast(Platform::GameObject& root, SupportViewController& popup) {
    Platform::GameObject* toastRoot = TemplateParts::AnchoredChild(root, "Toast", {0.5f, 0.2f}, {900, 140});
    auto* toast = toastRoot->AddComponent<ToastAnimation>();
    Platform::GameObject* target = TemplateParts::StretchedChild(*toastRoot, "ToastContent");
    target->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.9f});
    Platform::GameObject* icon = TemplateParts::AnchoredChild(*target, "Icon", {0, 0.5f}, {100, 100}, {20, 0});
    Platform::GameObject* message = TemplateParts::AnchoredChild(*target, "Message", {1, 0.5f}, {740, 140}, {-20, 0});
    TemplateParts::Label(*message, "Label", "", 44);
    auto* composite = message->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    composite->OnValidate();
    toast->TargetObject_ = target;
    toast->RectTransform_ = TemplateParts::RectOf(*toastRoot);
    toast->IconImage_ = icon->AddComponent<Platform::UI::Image>();
    toast->MessageText_ = composite;
    // Has to follow the creation of the background, icon and label, because it reaches only the
    // graphics that exist below the target at this moment.
    for (Platform::UI::Graphic* graphic : target->GetComponentsInChildren<Platform::UI::Graphic>(true))
        graphic->SetRaycastTarget(false);
    // As the toast does when it is made with its target set.
    target->SetActive(false);
    popup.ToastAnimation_ = toast;
}

void Build(Platform::GameObject& root, SupportViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1300});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {700, 140}, {0, -20}),
                                  "Label", "support", 72);
    popup.Contact_ = TemplateParts::TextField(*panel, "ContactField", "support_contact_placeholder", {0.5f, 1}, {820, 120}, {0, -200});
    popup.Message_ = TemplateParts::TextField(*panel, "MessageField", "support_message_placeholder", {0.5f, 1}, {820, 600}, {0, -360});
    popup.SendButton_ = TemplateParts::LocalizedButton(*panel, "SendButton", {0.5f, 0}, {420, 130}, {0, 60},
                                                       Platform::Color{0.2f, 0.6f, 0.3f, 1}, "send", 56);
    popup.HideButtons_.emplace_back(TemplateParts::CloseButton(*panel));
    BuildToast(root, popup);
    popup.ErrorSprite_ = Platform::Resources::Load<Platform::Sprite>("UI/Support/Error");
    popup.SuccessSprite_ = Platform::Resources::Load<Platform::Sprite>("UI/Support/Success");
    popup.SendingSprite_ = Platform::Resources::Load<Platform::Sprite>("UI/Support/Sending");
    // Comes last because it works on the fields and the toast assigned above and skips whatever is
    // still null. It also fills the toast's lists of images and texts; with both lists empty, the
    // toast's Show returns before it makes anything visible.
    popup.ValidateFields();
}

}  // namespace

void SupportViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<SupportViewController>(std::string(TemplateName), &Build);
}

bool SupportViewController::IsValid(std::string_view email) {
    // An exception from the parser is turned into a plain no, so Send can treat it like any other
    // bad address.
    try {
        return Platform::MailAddress::IsValid(email);
    } catch (...) {
        return false;
    }
}

void SupportViewController::ValidateFields() {
    if (Platform::UI::InputField* contact = Contact_.GetOrNull()) {
        contact->SetContentType(Platform::UI::InputField::ContentType::EmailAddress);
        contact->SetCharacterLimit(ContactCharacterLimit);
    }
    if (Platform::UI::InputField* message = Message_.GetOrNull()) {
        message->SetContentType(Platform::UI::InputField::ContentType::Standard);
        message->SetLineType(Platform::UI::InputField::LineType::MultiLineNewline);
        message->SetCharacterLimit(MessageCharacterLimit);
    }
    if (ToastAnimation* toast = ToastAnimation_.GetOrNull()) toast->CollectChildren();
}

void SupportViewController::Initialize() {
    if (SimpleButton* send = SendButton_.GetOrNull()) send->Clicked.Add([this] { Send().Forget(); });
    for (const auto& hide : HideButtons_)
        if (SimpleButton* button = hide.GetOrNull()) button->Clicked.Add([this] { HideSelf(); });
    if (PersistentData::PersistentDataHandler* data = Data()) {
        // The stored texts go in without notifying, so restoring the form does not look like
        // typing to listeners on the fields.
        const SupportState state = data->SupportState.Value();
        if (Platform::UI::InputField* contact = Contact_.GetOrNull()) contact->SetTextWithoutNotify(state.Contact);
        if (Platform::UI::InputField* message = Message_.GetOrNull()) message->SetTextWithoutNotify(state.Message);
    }
}

void SupportViewController::OnShow() {
    SetButtonsInteractable(true);
    // Removes a toast left from an earlier showing at once, without its fade; when none is visible
    // this does nothing.
    if (ToastAnimation* toast = ToastAnimation_.GetOrNull()) toast->Hide();
}

bool SupportViewController::OnBackKey() {
    HideSelf();
    return true;
}

void SupportViewController::SetButtonsInteractable(bool interactable) {
    if (SimpleButton* send = SendButton_.GetOrNull()) send->SetInteractable(interactable);
    for (const auto& hide : HideButtons_)
        if (SimpleButton* button = hide.GetOrNull()) button->SetInteractable(interactable);
}

// Starts the toast and returns without waiting for it, so a rejected form stays usable while the
// hint is on screen.
void SupportViewController::ShowToastAndFadeOut(const std::shared_ptr<Platform::Sprite>& sprite, std::string_view key) {
    if (ToastAnimation* toast = ToastAnimation_.GetOrNull())
        toast->ShowAndFadeOut(sprite.get(), LocalizationAdmin::Get(key)).Forget();
}

Platform::Task<> SupportViewController::Send() {
    Platform::UI::InputField* contactField = Contact_.GetOrNull();
    Platform::UI::InputField* messageField = Message_.GetOrNull();
    // Both texts are copied before the first wait. The report and the stored state therefore use
    // the same words, even if the fields are gone by the time the answer arrives.
    const std::string contact = contactField ? contactField->Text() : std::string();
    const std::string message = messageField ? messageField->Text() : std::string();
    // Blankness is tested before the address format: a contact of three spaces asks for all fields
    // to be filled, while "abc" with a message written asks for a valid e-mail.
    if (IsBlank(contact) || IsBlank(message)) {
        ShowToastAndFadeOut(ErrorSprite_, "please_fill_all_fields");
        co_return;
    }
    if (!IsValid(contact)) {
        ShowToastAndFadeOut(ErrorSprite_, "enter_valid_email");
        co_return;
    }
    // The popup may be destroyed while the report is on its way, and this reference is how the
    // code after the wait finds out.
    Platform::Ref<SupportViewController> self(this);
    SetInteractable(false);
    // Show has no fade-out of its own, so the notice can remain for as long as sending takes. If
    // it is still visible when the result comes, ShowAndFadeOut below just swaps the icon and text
    // and then starts the closing delay.
    if (ToastAnimation* toast = ToastAnimation_.GetOrNull())
        toast->Show(SendingSprite_.get(), LocalizationAdmin::Get("sending")).Forget();
    const std::vector<std::string> screenshots = InGame::Session::GameplayScreenshotCapture::GetScreenshotPathsAsJpg();
    const std::string dump = Data() ? PersistentData::PersistentDataHandler::Dump() : std::string();
    // Stays false unless a result arrives and reports success, so an exception caught below leads
    // down the same path as a refused report.
    bool success = false;
    try {
        const auto result = co_await Reporting::SendUserReport(Reporting::UserMessage(contact, message),
                                                               "Save Data:\n" + dump + "\n", screenshots);
        success = result.IsSuccess();
    } catch (const std::exception& e) {
        // A report that could not even be packed failed like one that could not be sent.
        Kivo::Core::Logging::KivoLogger::Exception(e);
    }
    // Done before the popup is looked up, so the form is stored even when the popup no longer
    // exists. After a success the contact is kept with an empty message; after a failure both are
    // kept for another try. The handler is fetched again instead of being held across the wait.
    if (PersistentData::PersistentDataHandler* data = Data())
        data->SupportState.SetValue(SupportState{contact, success ? std::string() : message});
    // From here on members are reached through this pointer, not through the implicit this, which
    // may no longer be valid.
    SupportViewController* popup = self.GetOrNull();
    if (!popup) co_return;
    if (success) {
        // The stored message was emptied above; this brings the visible field in line with it.
        if (Platform::UI::InputField* field = popup->Message_.GetOrNull()) field->SetTextWithoutNotify("");
    } else {
        popup->SetInteractable(true);
    }
    ToastAnimation* toast = popup->ToastAnimation_.GetOrNull();
    if (toast) {
        co_await toast->ShowAndFadeOut(success ? popup->SuccessSprite_.get() : popup->ErrorSprite_.get(),
                                       LocalizationAdmin::Get(success ? "message_sent_successfully" : "message_send_failed"));
    }
    // Showing the result was another wait, so the earlier pointer cannot be relied on and is
    // looked up again. A failed send ends here with the popup still open.
    popup = self.GetOrNull();
    if (!popup || !success) co_return;
    co_await popup->HideSelf_Async();
    // Runs after the popup has finished hiding. The call is static and uses no member, so it does
    // not matter whether the popup still exists by then.
    Kivo::Systems::UISystem::UIAdmin::Hide<Settings::SettingsViewController>();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
