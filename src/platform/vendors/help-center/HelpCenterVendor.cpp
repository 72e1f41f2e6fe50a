/*
 * Answers help-centre requests from content held in memory. A request is recorded, its result is
 * settled at once from the current outcome and content, and a closure with its own copy of that
 * result goes to Answer, which records an "answer" line before the callback gets it. Content set
 * later therefore does not alter a request already made. InitCore stores the site address that the
 * sample content's links are built from, so it belongs before the content requests.
 */
#include "platform/vendors/help-center/HelpCenterVendor.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace Platform::Vendors {

HelpCenterVendor::HelpCenterVendor() : SimulatedVendor("help-center") {}

HelpCenterVendor& HelpCenterVendor::Instance() {
    static HelpCenterVendor vendor;
    return vendor;
}

HelpCenterVendor::Content HelpCenterVendor::Sample(const std::string& siteUrl) {
    Content content;
    content.categories = {{1, "Playing"}, {2, "Account"}};
    content.sections = {{10, 2, "Purchases"}, {11, 1, "<b>Finding objects</b>"}, {12, 1, "Hints"}};
    content.users = {{100, "Spyglade Support"}};
    // Built on the given site so that HelpCenterLinkHandler::ArticleOf recognises it when set up
    // with the same address; article 1002 carries an outside link for the other path.
    const std::string articleLink = siteUrl + "/hc/en-us/articles/1002";
    content.articles = {
        {1001, 11, "How do I <i>find</i> small objects?",
         "<p>Pinch to zoom in on the scene.</p><p>Still stuck? Read <a href=\"" + articleLink +
             "\">how hints work</a>.</p><img src=\"zoom.png\"><br>Tap an object to collect it.",
         100},
        {1002, 12, "How do hints work?",
         "<h1>Hints</h1><p>A hint shows one hidden object.</p><br><p>More at <a "
         "href=\"https://spyglade.example/hints\">our site</a>.</p>",
         100},
        {1003, 10, "Restoring purchases", "<p>Purchases come back when you sign in again.</p>", 0},
    };
    return content;
}

void HelpCenterVendor::OnReset() {
    _contentGiven = false;
    _content = {};
    _userName.clear();
    _userEmail.clear();
}

void HelpCenterVendor::SetContent(Content content) {
    std::lock_guard lock(_mutex);
    _content = std::move(content);
    // A flag of its own, so that content given as empty stays empty and is not replaced by the
    // sample.
    _contentGiven = true;
}

// Returns a copy made under the lock, which callers may move from freely. The sample is built
// afresh on each call, with the site address of that moment.
HelpCenterVendor::Content HelpCenterVendor::ContentNow() {
    std::lock_guard lock(_mutex);
    if (!_contentGiven) return Sample(_siteUrl);
    return _content;
}

void HelpCenterVendor::InitCore(const std::string& url, const std::string& appId, const std::string& clientId,
                                const std::string& locale, std::function<void(const CoreResponse&)> answer) {
    // The client id is logged only as present or not, never by its value.
    Record("init", {{"url", url}, {"appId", appId}, {"locale", locale}, {"client", !clientId.empty()}});
    const std::string outcome = Outcome();
    // The request is already recorded, but the callback is never called and the site address stays
    // as it was.
    if (outcome == "never") return;
    {
        std::lock_guard lock(_mutex);
        _siteUrl = url;
    }
    CoreResponse response;
    if (outcome == "init-error") {
        response.isError = true;
        response.errorReason = InitErrorReason;
    }
    // Still true under "init-error", so a caller has to look at isError before the settings.
    response.settings.helpCenterEnabled = outcome != "help-center-off";
    Answer([this, response, answer = std::move(answer)] {
        Record("answer", {{"to", "init"}, {"error", response.isError}});
        if (answer) answer(response);
    });
}

void HelpCenterVendor::GetCategories(std::function<void(bool, const std::vector<Category>&)> answer) {
    Record("categories");
    const bool fails = ContentFails();
    // On failure the callback gets an empty list along with the error flag. The other content
    // requests follow the same pattern.
    std::vector<Category> categories = fails ? std::vector<Category>{} : ContentNow().categories;
    Answer([this, fails, categories = std::move(categories), answer = std::move(answer)] {
        Record("answer", {{"to", "categories"}, {"error", fails}});
        if (answer) answer(fails, categories);
    });
}

// Returns the sections of all categories; sorting them by category is left to the caller.
void HelpCenterVendor::GetSections(std::function<void(bool, const std::vector<Section>&)> answer) {
    Record("sections");
    const bool fails = ContentFails();
    std::vector<Section> sections = fails ? std::vector<Section>{} : ContentNow().sections;
    Answer([this, fails, sections = std::move(sections), answer = std::move(answer)] {
        Record("answer", {{"to", "sections"}, {"error", fails}});
        if (answer) answer(fails, sections);
    });
}

void HelpCenterVendor::GetArticles(std::int64_t sectionId, std::function<void(bool, const ArticlesResult&)> answer) {
    Record("articles", {{"section", sectionId}});
    const bool fails = ContentFails();
    ArticlesResult result;
    if (!fails) {
        Content content = ContentNow();
        // Moving out of content is fine because it is this call's own copy. With the sample,
        // section 11 gives article 1001 alone; a section without articles gives an empty list and
        // no error.
        for (Article& article : content.articles)
            if (article.sectionId == sectionId) result.articles.push_back(std::move(article));
        // All users are passed on, not just those connected with the chosen articles.
        result.users = std::move(content.users);
    }
    Answer([this, fails, result = std::move(result), answer = std::move(answer)] {
        Record("answer", {{"to", "articles"}, {"error", fails}});
        if (answer) answer(fails, result);
    });
}

void HelpCenterVendor::GetArticle(std::int64_t id, std::function<void(bool, const Article&)> answer) {
    Record("article", {{"id", id}});
    bool fails = ContentFails();
    Article found;
    if (!fails) {
        const Content content = ContentNow();
        const auto it = std::find_if(content.articles.begin(), content.articles.end(),
                                     [id](const Article& article) { return article.id == id; });
        // An unknown id is reported just like a failed request, with a default Article; the
        // "answer" line then says error too.
        fails = it == content.articles.end();
        if (!fails) found = *it;
    }
    Answer([this, fails, found = std::move(found), answer = std::move(answer)] {
        Record("answer", {{"to", "article"}, {"error", fails}});
        if (answer) answer(fails, found);
    });
}

std::string HelpCenterVendor::UserName() const {
    std::lock_guard lock(_mutex);
    // Returned by value, so the caller's string stays valid when the name is changed or deleted
    // later.
    return _userName;
}
std::string HelpCenterVendor::UserEmail() const {
    std::lock_guard lock(_mutex);
    return _userEmail;
}
void HelpCenterVendor::SetUserName(std::string name) {
    std::lock_guard lock(_mutex);
    _userName = std::move(name);
}
void HelpCenterVendor::SetUserEmail(std::string email) {
    std::lock_guard lock(_mutex);
    _userEmail = std::move(email);
}
void HelpCenterVendor::DeleteUserInfo() {
    std::lock_guard lock(_mutex);
    // Both go under one lock; afterwards the getters return empty strings, as they do after a
    // reset.
    _userName.clear();
    _userEmail.clear();
}

}  // namespace Platform::Vendors
