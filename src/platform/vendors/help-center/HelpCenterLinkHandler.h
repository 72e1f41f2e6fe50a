#pragma once
// The help-centre SDK's link component: each link of a shown article gets a key ("link_N"), and a
// tapped key opens its link: an article address of the help-centre site
// ("<site>/hc/<locale>/articles/<id>...") through the article opener, by id and locale; an http,
// https or mailto address through the system; anything else is dropped with a warning, so an
// article cannot make the device open another scheme.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Vendors {

class HelpCenterLinkHandler {
public:
    using ArticleOpener = std::function<void(std::int64_t id, const std::string& locale)>;

    void Init(std::string siteUrl, ArticleOpener openArticle);
    // The link's key; the same link keeps its key.
    std::string Key(const std::string& link);
    // Opens the link under the key; false when the key is unknown or the link was dropped.
    bool Open(std::string_view key);
    void Clear() { _links.clear(); }

    // The article id of a help-centre article address of that site, with its locale.
    static std::optional<std::pair<std::int64_t, std::string>> ArticleOf(std::string_view siteUrl, std::string_view link);
    static bool OpensInSystem(std::string_view link);

private:
    std::string _siteUrl;
    ArticleOpener _openArticle;
    std::vector<std::string> _links;
};

}  // namespace Platform::Vendors
