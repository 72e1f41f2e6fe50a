/*
 * Drives the FAQ's screens from the vendor's answers. OpenHelpCenter asks for the categories,
 * their answer asks for the sections, and the second answer draws the main page; taps on its rows
 * come back in through LoadArticlesFromSection and LoadIndividualArticle. Screen steps run inside
 * Guarded and vendor requests go out through WhileAlive, so a failure ends on the error panel and
 * an answer to a destroyed component is dropped. The screens share _contactUsTopic, which the
 * contact-us button sends when it is tapped. Init or InitWithErrorHandler must set the controller
 * pointers first, since without them errors are not shown.
 */
#include "sdk/support/FaqHelpCenter.h"

#include <exception>

#include "platform/vendors/help-center/HelpCenterArticleHtml.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/FaqHelpCenterArticle.h"
#include "sdk/support/FaqHelpCenterArticleRenderer.h"
#include "sdk/support/FaqHelpCenterSectionButton.h"
#include "sdk/support/FaqLocalizationHandler.h"
#include "sdk/support/FaqUIController.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
constexpr const char* Tag = "FAQ";

// Empties a container before it is filled again, so that rows from an earlier answer do not stay
// beside the new ones.
void DestroyChildren(Platform::GameObject& parent) {
    for (Platform::Transform* child : parent.GetTransform()->Children()) Platform::Destroy(child->GetGameObject());
}

void FaqAction(const char* parameter, const std::string& value) {
    GameData::Analytics::LogEvent("faq_action", {GameData::EventParam(parameter, value)});
}
}  // namespace

// The step runs at once, inside this call, which is why callers may capture by reference. A vendor
// answer can come after the call has returned, so each vendor callback opens a Guarded of its own.
template <typename F>
void FaqHelpCenter::Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        HandleError();
        Core::Log::Error(Tag, std::string(error.what()));
    }
}

// Captures a Ref instead of a bare this: the component is looked up when the answer arrives, and
// an answer that finds it gone is ignored without a log line.
template <typename Result>
std::function<void(bool, const Result&)> FaqHelpCenter::WhileAlive(void (FaqHelpCenter::*callback)(bool, const Result&)) {
    return [self = Platform::Ref<FaqHelpCenter>(this), callback](bool isError, const Result& result) {
        if (FaqHelpCenter* helpCenter = self.GetOrNull()) (helpCenter->*callback)(isError, result);
    };
}

bool FaqHelpCenter::ShowsError(bool isError, const char* line) {
    if (!isError) return false;
    HandleError();
    if (line) Core::Log::Error(Tag, line);
    return true;
}

void FaqHelpCenter::HandleError() {
    if (_faqUIController) _faqUIController->ErrorHandler().HandleError(false);
}

// Removes tags but does not escape. A label therefore still needs Text::Escape around the result,
// while the contact-us topic and the analytics take the stripped text as it is.
std::string FaqHelpCenter::ClearHtmlText(const std::string& text) {
    return Platform::Vendors::HelpCenterArticleHtml::StripTags(text);
}

// An object that is unset or already destroyed is skipped, so a template may leave panels out.
void FaqHelpCenter::Show(const Object& object, bool shown) {
    if (Platform::GameObject* found = object.GetOrNull()) found->SetActive(shown);
}

void FaqHelpCenter::UpdateBackButton() {
    if (_faqUIController && backButtonContainer) _faqUIController->ShowBackButton(*backButtonContainer);
}

// Sets just the two pointers that HandleError and OpenErrorPanel use, so the error panel can open
// before the link handler and the translated texts are set up.
void FaqHelpCenter::InitWithErrorHandler(FaqController* controller, FaqUIController* uiController) {
    _faqController = controller;
    _faqUIController = uiController;
}

void FaqHelpCenter::Init(FaqController* controller, FaqUIController* uiController) {
    _faqController = controller;
    _faqUIController = uiController;
    // The link handler belongs to the controller and not to this component, so its callback holds
    // a Ref and a link tapped after this component is gone does nothing.
    Platform::Ref<FaqHelpCenter> self(this);
    controller->LinkHandler().Init(controller->zendeskUrl, [self](std::int64_t id, const std::string& locale) {
        if (FaqHelpCenter* helpCenter = self.GetOrNull()) helpCenter->LoadIndividualArticle(id, locale);
    });
    const FaqLocalizationHandler* texts = controller->LocalizationHandler();
    if (!texts) return;
    // The translations must have been read by now: Translation throws for a key it lacks, and as
    // Init is not Guarded the exception goes to its caller.
    if (headerTitle) headerTitle->SetText(texts->Translation("usdk_help_center_label"));
    if (errorText) errorText->SetText(texts->Translation("usdk_generic_error_message_body_content"));
    if (myHelpCenterFooterContactUsButtonText)
        myHelpCenterFooterContactUsButtonText->SetText(texts->Translation("usdk_get_in_touch_label_saddle_bar"));
}

void FaqHelpCenter::OpenHelpCenter(bool onStart) {
    Guarded([&] {
        // With no settings yet, or with the help centre switched off in them, nothing is requested
        // and the error panel opens. The main page's back state is added on both paths, here and
        // in ShowArticlesWindow.
        const bool enabled = _faqController && _faqController->ZendeskSettings() &&
                             _faqController->ZendeskSettings()->helpCenterEnabled;
        if (!enabled) {
            if (_faqUIController) _faqUIController->AddScreenBackState(myHelpCenterPanel.GetOrNull(), FaqScreen::MyHelpCenter);
            HandleError();
            return;
        }
        if (contactUsButton) {
            // Cleared first because this method can run again, from ShowArticlesWindowCached or
            // for article id 0; a second listener would send the contact-us action twice for one
            // tap.
            contactUsButton->onClick.Clear();
            contactUsButton->onClick.Add(this, &FaqHelpCenter::OnContactUsButtonClicked);
        }
        UpdateBackButton();
        // The scroll view stays hidden until GetSectionsCallback calls ShowMainPage, so old
        // section buttons are not shown while the requests run.
        Show(articleRenderPanel, false);
        Show(articleListPanel, false);
        Show(helpCenterScrollView, false);
        ShowArticlesWindow(onStart);
    });
}

void FaqHelpCenter::ShowArticlesWindow(bool) {
    if (_faqUIController) _faqUIController->AddScreenBackState(myHelpCenterPanel.GetOrNull(), FaqScreen::MyHelpCenter);
    Vendor::Instance().GetCategories(WhileAlive(&FaqHelpCenter::GetCategoriesCallback));
}

void FaqHelpCenter::GetCategoriesCallback(bool isError, const std::vector<Vendor::Category>& categories) {
    Guarded([&] {
        if (ShowsError(isError, "GetCategoriesCallback error.")) return;
        // Kept because drawing needs both lists. Asking for the sections only now means the
        // categories are in place when RenderMyHelpCenter runs.
        _categoriesResponse = categories;
        Vendor::Instance().GetSections(WhileAlive(&FaqHelpCenter::GetSectionsCallback));
    });
}

void FaqHelpCenter::GetSectionsCallback(bool isError, const std::vector<Vendor::Section>& sections) {
    Guarded([&] {
        if (ShowsError(isError, "GetSectionsCallback error.")) return;
        GetGameObject()->SetActive(true);
        ShowMainPage();
        _sectionsResponse = sections;
        RenderMyHelpCenter();
    });
}

void FaqHelpCenter::RenderMyHelpCenter() {
    if (Platform::GameObject* view = helpCenterView.GetOrNull()) {
        DestroyChildren(*view);
        // The outer loop gives the order: categories 7, 3 with sections A (3), B (7), C (3) make
        // the buttons B, A, C. A section whose category is not in the list gets no button.
        for (const Vendor::Category& category : _categoriesResponse) {
            for (const Vendor::Section& section : _sectionsResponse) {
                if (section.categoryId != category.id) continue;
                Platform::GameObject* made = Platform::Instantiate(sectionButtonTemplate.get(), view->GetTransform());
                if (auto* button = made->GetComponent<FaqHelpCenterSectionButton>())
                    button->Init(ClearHtmlText(section.name), section.id, this);
            }
        }
    }
    // Outside the view check, so the popup stops being transparent even when there is no view to
    // fill.
    if (_faqController) _faqController->MakeVisible();
}

void FaqHelpCenter::ShowMainPage() {
    UpdateBackButton();
    Show(articleRenderPanel, false);
    Show(articleListPanel, false);
    Show(footerPanel, false);
    Show(helpCenterScrollView, true);
    _contactUsTopic = "Help Center";
}

void FaqHelpCenter::ShowArticlesWindowCached() {
    Guarded([&] {
        Platform::GameObject* view = helpCenterView.GetOrNull();
        // The buttons still under the view serve as the cache. With at least one, the page returns
        // without a request; with none, the whole OpenHelpCenter chain runs, so an empty earlier
        // result is asked for again.
        if (!view || view->GetTransform()->Children().empty()) {
            OpenHelpCenter(false);
            return;
        }
        if (_faqUIController) _faqUIController->AddScreenBackState(myHelpCenterPanel.GetOrNull(), FaqScreen::MyHelpCenter);
        ShowMainPage();
    });
}

void FaqHelpCenter::LoadArticlesFromSection(std::int64_t sectionId, const std::string& sectionName) {
    Guarded([&] {
        if (sectionTitle) sectionTitle->SetText(Platform::UI::Text::Escape(sectionName));
        _contactUsTopic = sectionName;
        if (_faqUIController)
            _faqUIController->AddScreenBackState(articleListPanel.GetOrNull(), FaqScreen::ArticleListScreen, sectionId,
                                                 sectionName);
        // The panels change in the callback and not here, so the current screen stays up while the
        // request is under way.
        Vendor::Instance().GetArticles(sectionId, WhileAlive(&FaqHelpCenter::GetArticlesFromSectionCallback));
        UpdateBackButton();
        FaqAction("topic", sectionName);
    });
}

void FaqHelpCenter::GetArticlesFromSectionCallback(bool isError, const Vendor::ArticlesResult& result) {
    Guarded([&] {
        Platform::GameObject* list = articleListView.GetOrNull();
        // Done before the error check, so a failed request also removes the previous section's
        // rows. OpenErrorPanel then hides the list panel that is switched on below.
        if (list) DestroyChildren(*list);
        Show(articleRenderPanel, false);
        Show(helpCenterScrollView, false);
        Show(articleListPanel, true);
        Show(footerPanel, true);
        if (ShowsError(isError, "GetArticlesFromSectionCallback error.")) return;
        if (!list) return;
        for (Vendor::Article article : result.articles) {
            Platform::GameObject* made =
                Platform::Instantiate(articleListContentOverviewTemplate.get(), list->GetTransform());
            if (auto* row = made->GetComponent<FaqHelpCenterArticle>()) row->Init(article, this);
        }
    });
}

// The renderer is looked up on the article panel itself. Without it, or without a controller, the
// body is left undrawn and no error is raised.
void FaqHelpCenter::RenderArticle(const Vendor::Article& article) {
    Platform::GameObject* panel = articleRenderPanel.GetOrNull();
    auto* renderer = panel ? panel->GetComponent<FaqHelpCenterArticleRenderer>() : nullptr;
    if (renderer && _faqController) renderer->RenderArticle(article.body, _faqController->LinkHandler());
}

// Takes a whole article, as the list rows hold it, so the screen opens without a request. The
// overload with an id has to fetch the article first and finishes in GetArticleCallback.
void FaqHelpCenter::LoadIndividualArticle(const Vendor::Article& article) {
    Guarded([&] {
        if (_faqUIController)
            _faqUIController->AddScreenBackState(articleRenderPanel.GetOrNull(), FaqScreen::ArticleScreen, article);
        Show(articleRenderPanel, true);
        Show(helpCenterScrollView, false);
        Show(articleListPanel, false);
        // Stripped once for three uses: escaped for the label, and plain for the contact-us topic
        // and the analytics event.
        const std::string title = ClearHtmlText(article.title);
        if (articleTitle) articleTitle->SetText(Platform::UI::Text::Escape(title));
        _contactUsTopic = title;
        RenderArticle(article);
        UpdateBackButton();
        FaqAction("article", title);
    });
}

void FaqHelpCenter::LoadIndividualArticle(std::int64_t articleId, const std::string&) {
    Guarded([&] {
        // Id 0 is treated as the help centre itself and not as an article: the main page is opened
        // with new requests. The locale passed with the id is not used.
        if (articleId == 0) {
            GetGameObject()->SetActive(true);
            OpenHelpCenter(false);
            UpdateBackButton();
            return;
        }
        Vendor::Instance().GetArticle(articleId, WhileAlive(&FaqHelpCenter::GetArticleCallback));
    });
}

void FaqHelpCenter::GetArticleCallback(bool isError, const Vendor::Article& article) {
    Guarded([&] {
        // No line is passed, so an error answer opens the error panel without being logged here.
        if (ShowsError(isError)) return;
        GetGameObject()->SetActive(true);
        if (_faqUIController)
            _faqUIController->AddScreenBackState(articleRenderPanel.GetOrNull(), FaqScreen::ArticleScreen, article);
        Show(articleRenderPanel, true);
        Show(helpCenterScrollView, false);
        Show(footerPanel, false);
        if (articleTitle) articleTitle->SetText(Platform::UI::Text::Escape(ClearHtmlText(article.title)));
        RenderArticle(article);
        UpdateBackButton();
    });
}

// Deliberately not wrapped in Guarded, whose own failure path leads here. An exception goes up to
// FaqErrorHandler, which catches it and falls back to the contact-us action and closing the popup.
void FaqHelpCenter::OpenErrorPanel() {
    Show(errorPanel, true);
    Show(footerPanel, true);
    Show(backButtonContainer, false);
    Show(articleRenderPanel, false);
    Show(articleListPanel, false);
    Show(helpCenterScrollView, false);
    // The topic is the same whatever the cause, be it an error answer, a thrown exception or a
    // disabled help centre.
    _contactUsTopic = "No connection";
    // Start-up keeps the popup transparent until the main page; an error must still be seen.
    if (_faqController) _faqController->MakeVisible();
}

void FaqHelpCenter::OnContactUsButtonClicked() {
    if (_faqController) _faqController->ContactUsAction(_contactUsTopic);
}

}  // namespace Velmo::Ostrel::Tools::Support
