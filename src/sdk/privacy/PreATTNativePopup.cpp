/*
 * Builds the alert's texts by plain string work and shows the alert from a routine. Start hands
 * ShowPopup to the runner, ShowPopup gets its texts from MakeTexts, and a press of the button
 * travels through the main-thread queue to PopupCallback. The component can be destroyed between
 * these steps, so the later ones reach it through a liveness reference and do nothing once it is
 * gone.
 */
#include "sdk/privacy/PreATTNativePopup.h"

#include <algorithm>
#include <cctype>

#include "platform/app/Application.h"
#include "platform/lang/AsciiText.h"
#include "platform/object/Ref.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/NativePopup.h"
#include "sdk/core/tools/internal/InternalLocalization.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Privacy {

namespace {
// The search goes on behind each match in the source text, so inserted text is never searched
// again, even if it holds the mark itself. The mark must not be empty, or the search would find
// the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        result.append(text.substr(from, at - from)).append(with);
        from = at + what.size();
    }
    return result.append(text.substr(from));
}

}  // namespace

PreATTNativePopup::Texts PreATTNativePopup::MakeTexts(std::string_view acceptPrivacyPolicyToPlay,
                                                      std::string_view productName, std::string_view consentContinue,
                                                      std::string_view pressToStartUsingApp) {
    Texts texts;
    std::string title = ReplaceAll(acceptPrivacyPolicyToPlay, "%@", productName);
    const std::size_t first = title.find('#');
    const std::size_t second = first == std::string::npos ? std::string::npos : title.find('#', first + 1);
    if (second != std::string::npos) {
        // For "Accept #Policy# now" the marks are at 7 and 14, so the label is the 14 - 7 - 1 = 6
        // characters from 8 on: "Policy". The label must be cut out before the next line removes
        // the marks and shifts the positions.
        texts.linkLabel = title.substr(first + 1, second - first - 1);
        title.erase(std::remove(title.begin(), title.end(), '#'), title.end());
    }
    texts.title = std::move(title);
    texts.button = Platform::AsciiText::Capitalized(consentContinue);
    // Uses the button word as capitalised above, so the message quotes exactly what the button
    // shows.
    texts.description = ReplaceAll(pressToStartUsingApp, "%@", texts.button);
    return texts;
}

void PreATTNativePopup::Start() { Core::RoutineManager::Invoke(ShowPopup()); }

Platform::Routine PreATTNativePopup::ShowPopup() {
    using Tools::Internal::InternalLocalization;
    // The component may be gone by the next frame; the routine keeps only a liveness reference.
    Platform::Ref<PreATTNativePopup> self(this);
    co_yield nullptr;
    if (!self) co_return;
    const Texts texts = MakeTexts(InternalLocalization::GetText("AcceptPrivacyPolicyToPlay"),
                                  Platform::Application::ProductName(), InternalLocalization::GetText("ConsentContinue"),
                                  InternalLocalization::GetText("PressToStartUsingApp"));
    // The press comes on the device's UI thread; the callback belongs to the main thread.
    Tools::NativeButton button(texts.button, Tools::Internal::Action("PreATTNativePopup.Continue", [self] {
                                   Tools::Misc::MainThreadDispatcher::Enqueue(
                                       Tools::Internal::Action("PreATTNativePopup.PopupCallback", [self] {
                                           // Looked up again here, since the component can go
                                           // between the press and the main thread's turn.
                                           if (PreATTNativePopup* popup = self.GetOrNull())
                                               if (popup->PopupCallback()) popup->PopupCallback()();
                                       }));
                               }));
    Tools::NativePopup::Prompt(texts.title, texts.description, texts.linkLabel, Core::OstrelData::Instance().PrivacyPolicy,
                               button);
}

}  // namespace Velmo::Ostrel::Privacy
