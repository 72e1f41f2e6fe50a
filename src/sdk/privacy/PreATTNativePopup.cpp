#include "sdk/privacy/PreATTNativePopup.h"
#include "platform/lang/AsciiText.h"

#include <algorithm>
#include <cctype>

namespace Velmo::Ostrel::Privacy {

namespace {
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
        texts.linkLabel = title.substr(first + 1, second - first - 1);
        title.erase(std::remove(title.begin(), title.end(), '#'), title.end());
    }
    texts.title = std::move(title);
    texts.button = Platform::AsciiText::Capitalized(consentContinue);
    texts.description = ReplaceAll(pressToStartUsingApp, "%@", texts.button);
    return texts;
}

}  // namespace Velmo::Ostrel::Privacy
