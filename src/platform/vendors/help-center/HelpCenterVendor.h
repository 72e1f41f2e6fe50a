#pragma once
// The simulated help-centre SDK (role "help-center"): the core's start-up gives the site's
// settings, the provider gives its categories, sections, a section's articles with their authors
// and one article, the identity keeps the player's name and e-mail. It serves a small sample help
// centre unless a test gives it another. Each answer comes on the main thread after Update of the
// next frame. The outcome the vendor plays (VendorSettings):
//
//   available        start-up gives settings with the help centre on; content is served
//   init-error       start-up answers with an error and its reason
//   help-center-off  start-up gives settings with the help centre off
//   content-error    start-up as available; every content request answers with an error
//   never            start-up never answers
//
// Records: {"call":"init","url":...,"appId":...,"locale":...} (the client id is not written),
// {"call":"categories"}, {"call":"sections"}, {"call":"articles","section":N},
// {"call":"article","id":N}, {"call":"answer","to":...,"error":bool}. Thread-safe.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class HelpCenterVendor : public SimulatedVendor {
public:
    struct Settings {
        bool helpCenterEnabled = true;
        std::string helpCenterLocale = "en-us";
        bool anonymousAuthentication = true;
        bool conversationsEnabled = true;
    };
    struct CoreResponse {
        bool isError = false;
        std::string errorReason;
        Settings settings;
    };
    struct Category {
        std::int64_t id = 0;
        std::string name;
    };
    struct Section {
        std::int64_t id = 0;
        std::int64_t categoryId = 0;
        std::string name;
    };
    struct User {
        std::int64_t id = 0;
        std::string name;
    };
    struct Article {
        std::int64_t id = 0;
        std::int64_t sectionId = 0;
        std::string title;
        std::string body;
        std::int64_t authorId = 0;
    };
    struct Content {
        std::vector<Category> categories;
        std::vector<Section> sections;
        std::vector<Article> articles;
        std::vector<User> users;
    };
    struct ArticlesResult {
        std::vector<Article> articles;
        std::vector<User> users;
    };

    static constexpr const char* InitErrorReason = "The help centre could not be reached.";

    static HelpCenterVendor& Instance();
    // Two categories, three sections, articles with an article link, an outside link, an image
    // and line breaks; article links point at siteUrl.
    static Content Sample(const std::string& siteUrl);

    // Answered once, unless the outcome is "never".
    void InitCore(const std::string& url, const std::string& appId, const std::string& clientId,
                  const std::string& locale, std::function<void(const CoreResponse&)> answer);
    void GetCategories(std::function<void(bool isError, const std::vector<Category>&)> answer);
    void GetSections(std::function<void(bool isError, const std::vector<Section>&)> answer);
    void GetArticles(std::int64_t sectionId, std::function<void(bool isError, const ArticlesResult&)> answer);
    // An id the help centre does not hold answers with an error.
    void GetArticle(std::int64_t id, std::function<void(bool isError, const Article&)> answer);

    // Replaces the content served until the next engine.
    void SetContent(Content content);

    // The identity the player gave (kept for the run).
    std::string UserName() const;
    std::string UserEmail() const;
    void SetUserName(std::string name);
    void SetUserEmail(std::string email);
    void DeleteUserInfo();

private:
    HelpCenterVendor();
    void OnReset() override;
    Content ContentNow();
    bool ContentFails() const { return Outcome() == "content-error"; }

    std::string _siteUrl;
    bool _contentGiven = false;
    Content _content;
    std::string _userName;
    std::string _userEmail;
};

}  // namespace Platform::Vendors
