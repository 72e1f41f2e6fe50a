#pragma once
// The FAQ's screens: the main page (one button per section, grouped in category order), a
// section's article list and one article, with the footer's contact-us button naming the screen.
// Every screen operation catches its own failures: the error panel shows and the failure is logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/help-center/HelpCenterVendor.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqController;
class FaqUIController;

class FaqHelpCenter : public Platform::Component {
public:
    using Vendor = Platform::Vendors::HelpCenterVendor;
    using Object = Platform::Ref<Platform::GameObject>;
    using Label = Platform::Ref<Platform::UI::Text>;

    // Set in the template.
    std::shared_ptr<const Platform::Prefab> sectionButtonTemplate;
    std::shared_ptr<const Platform::Prefab> articleListContentOverviewTemplate;
    Object myHelpCenterPanel, articleRenderPanel, helpCenterView, backButtonContainer, helpCenterScrollView,
        footerPanel, articleListPanel, articleListView, errorPanel;
    Label articleTitle, headerTitle, sectionTitle, errorText, myHelpCenterFooterContactUsButtonText;
    Platform::Ref<Platform::UI::Button> contactUsButton;

    void InitWithErrorHandler(FaqController* controller, FaqUIController* uiController);
    void Init(FaqController* controller, FaqUIController* uiController);
    void OpenHelpCenter(bool onStart);
    void ShowArticlesWindowCached();
    void LoadArticlesFromSection(std::int64_t sectionId, const std::string& sectionName);
    void LoadIndividualArticle(const Vendor::Article& article);
    void LoadIndividualArticle(std::int64_t articleId, const std::string& locale);
    void OpenErrorPanel();
    void OnContactUsButtonClicked();
    static std::string ClearHtmlText(const std::string& text);

    const std::string& ContactUsTopic() const { return _contactUsTopic; }
    void HandleError();

private:
    void ShowArticlesWindow(bool onStart);
    void GetCategoriesCallback(bool isError, const std::vector<Vendor::Category>& categories);
    void GetSectionsCallback(bool isError, const std::vector<Vendor::Section>& sections);
    void RenderMyHelpCenter();
    void GetArticlesFromSectionCallback(bool isError, const Vendor::ArticlesResult& result);
    void GetArticleCallback(bool isError, const Vendor::Article& article);
    void RenderArticle(const Vendor::Article& article);
    void UpdateBackButton();
    // The main page's panels, with the back button and the contact-us topic.
    void ShowMainPage();
    void Show(const Object& object, bool shown);
    // Runs a screen step; a failure shows the error panel and is logged.
    template <typename F>
    void Guarded(F&& step);
    // The vendor's answer, passed to the method while this component lives.
    template <typename Result>
    std::function<void(bool, const Result&)> WhileAlive(void (FaqHelpCenter::*callback)(bool, const Result&));
    // An error answer shows the error panel and logs the line (when given); true for one.
    bool ShowsError(bool isError, const char* line = nullptr);

    FaqController* _faqController = nullptr;
    FaqUIController* _faqUIController = nullptr;
    std::vector<Vendor::Category> _categoriesResponse;
    std::vector<Vendor::Section> _sectionsResponse;
    std::string _contactUsTopic;
};

}  // namespace Velmo::Ostrel::Tools::Support
