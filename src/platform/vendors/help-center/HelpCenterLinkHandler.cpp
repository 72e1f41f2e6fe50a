/*
 * Hands out keys for links and resolves a tapped key back to its link. A key is the link's
 * position in _links, so entries are only appended or all cleared together, never removed singly.
 * Open takes the key apart, tries the link as an article of the site set by Init, and only then
 * considers the system.
 */
#include "platform/vendors/help-center/HelpCenterLinkHandler.h"

#include <algorithm>
#include <charconv>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/lang/AsciiText.h"

namespace Platform::Vendors {

namespace {
constexpr std::string_view KeyPrefix = "link_";

// Only text is lower-cased, so the prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && AsciiText::ToLower(text.substr(0, prefix.size())) == prefix;
}
}  // namespace

void HelpCenterLinkHandler::Init(std::string siteUrl, ArticleOpener openArticle) {
    _siteUrl = std::move(siteUrl);
    _openArticle = std::move(openArticle);
    // Numbering starts again at link_0, so keys handed out before no longer stand for their old
    // links.
    _links.clear();
}

std::string HelpCenterLinkHandler::Key(const std::string& link) {
    auto it = std::find(_links.begin(), _links.end(), link);
    if (it == _links.end()) it = _links.insert(_links.end(), link);
    return std::string(KeyPrefix) + std::to_string(it - _links.begin());
}

std::optional<std::pair<std::int64_t, std::string>> HelpCenterLinkHandler::ArticleOf(std::string_view siteUrl,
                                                                                    std::string_view link) {
    if (siteUrl.empty() || link.substr(0, siteUrl.size()) != siteUrl) return std::nullopt;
    std::string_view rest = link.substr(siteUrl.size());
    if (rest.substr(0, 4) != "/hc/") return std::nullopt;
    rest.remove_prefix(4);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string locale(rest.substr(0, slash));
    rest.remove_prefix(slash);
    if (rest.substr(0, 10) != "/articles/") return std::nullopt;
    rest.remove_prefix(10);
    std::int64_t id = 0;
    // Reading stops at the first non-digit, so "<site>/hc/en-us/articles/1002-hints" gives 1002
    // and "en-us". No digits, or a number too large for 64 bits, gives nothing.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (error != std::errc() || end == rest.data()) return std::nullopt;
    return std::pair{id, locale};
}

bool HelpCenterLinkHandler::OpensInSystem(std::string_view link) {
    return StartsWithIgnoringCase(link, "http://") || StartsWithIgnoringCase(link, "https://") ||
           StartsWithIgnoringCase(link, "mailto:");
}

bool HelpCenterLinkHandler::Open(std::string_view key) {
    if (key.substr(0, KeyPrefix.size()) != KeyPrefix) return false;
    std::size_t index = 0;
    const std::string_view digits = key.substr(KeyPrefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Here the whole rest must be a number: "link_1x" is refused, as is an index past the list.
    if (error != std::errc() || end != digits.data() + digits.size() || index >= _links.size()) return false;
    const std::string link = _links[index];
    // Tested before the schemes, since the site's own articles are web addresses too and would
    // otherwise go to the system.
    if (const auto article = ArticleOf(_siteUrl, link)) {
        if (_openArticle) _openArticle(article->first, article->second);
        return true;
    }
    if (!OpensInSystem(link)) {
        Debug::LogWarning("The help centre does not open the link '" + link + "'.");
        return false;
    }
    Application::OpenURL(link);
    return true;
}

}  // namespace Platform::Vendors
