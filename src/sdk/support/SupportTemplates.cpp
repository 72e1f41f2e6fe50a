/*
 * Builds the FAQ popup and its three small templates in code and registers the builders by name
 * where the prefab library has none. BuildFaqPanel makes the root with its controllers, the card
 * and the header, and BuildScreens fills in the panels and points FaqHelpCenter's fields at them.
 * The section button, article row and article text are looked up by name during that build, so
 * they must be registered before the panel's builder runs. The screens' captions start empty, to
 * be filled at run time.
 */
#include "sdk/support/SupportTemplates.h"

#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/FaqHelpCenter.h"
#include "sdk/support/FaqHelpCenterArticle.h"
#include "sdk/support/FaqHelpCenterArticleRenderer.h"
#include "sdk/support/FaqHelpCenterArticleText.h"
#include "sdk/support/FaqHelpCenterSectionButton.h"
#include "sdk/support/FaqLocalizationHandler.h"
#include "sdk/support/FaqUIController.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {

using Core::Internal::SdkTemplates;
using Platform::Color;
using Platform::GameObject;

constexpr Color CardColor{0.96f, 0.96f, 0.98f, 1};
constexpr Color RowColor{0.85f, 0.88f, 0.93f, 1};
constexpr Color DarkText{0.12f, 0.13f, 0.16f, 1};
constexpr Color ButtonColor{0.2f, 0.45f, 0.8f, 1};

GameObject& Placed(GameObject& parent, const std::string& name, Platform::Vector2 anchor, Platform::Vector2 size) {
    GameObject& child = SdkTemplates::AddChild(parent, name);
    SdkTemplates::Place(child, anchor, size);
    return child;
}

Platform::UI::Text& Caption(GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                            Platform::Vector2 size, int fontSize) {
    Platform::UI::Text& text = SdkTemplates::AddLabel(Placed(parent, name, anchor, size), "", fontSize, DarkText);
    text.SetSupportRichText(true);
    return text;
}

GameObject& Rows(GameObject& parent, const std::string& name, Platform::Vector2 anchor, Platform::Vector2 size) {
    GameObject& rows = Placed(parent, name, anchor, size);
    // The gap counts between neighbours: ten rows of 120 with nine gaps need 1200 + 144 = 1344 of
    // HelpCenterView's 1460 height, and an eleventh would need 1480.
    rows.AddComponent<Platform::UI::VerticalLayoutGroup>()->SetSpacing(16);
    return rows;
}

void BuildSectionButton(GameObject& root) {
    // The row is wired while inactive, and this builder leaves it so; a copy has to be switched on
    // before it shows.
    root.SetActive(false);
    SdkTemplates::Place(root, {0.5f, 0.5f}, {860, 120});
    auto* row = root.AddComponent<FaqHelpCenterSectionButton>();
    row->button = &SdkTemplates::AddButton(root, RowColor, "", 40);
    // AddButton must come first, because it makes the label found here, even for an empty caption.
    // The argument true includes inactive objects, which matters because the root is inactive at
    // this point.
    row->sectionText = root.GetComponentInChildren<Platform::UI::Text>(true);
    row->sectionText->SetColor(DarkText);
    row->sectionText->SetSupportRichText(true);
}

void BuildArticleRow(GameObject& root) {
    root.SetActive(false);
    SdkTemplates::Place(root, {0.5f, 0.5f}, {860, 120});
    auto* row = root.AddComponent<FaqHelpCenterArticle>();
    // Wired in the same order as the section button: the button first, then the label found inside
    // it.
    row->button = &SdkTemplates::AddButton(root, RowColor, "", 36);
    row->articleTitleText = root.GetComponentInChildren<Platform::UI::Text>(true);
    row->articleTitleText->SetColor(DarkText);
    row->articleTitleText->SetSupportRichText(true);
}

void BuildArticleText(GameObject& root) {
    // Unlike the two rows, this root is not switched off. The label sits on the root itself, so no
    // search is needed, and it is aligned to the upper left so that text starts at the top of the
    // box.
    SdkTemplates::Place(root, {0.5f, 0.5f}, {860, 200});
    Platform::UI::Text& text = SdkTemplates::AddLabel(root, "", 34, DarkText);
    text.SetSupportRichText(true);
    text.SetAlignment(Platform::TextAnchor::UpperLeft);
    root.AddComponent<FaqHelpCenterArticleText>()->_text = &text;
}

// Here card is the HelpCenter object, not the popup's Card, so hiding that object hides these
// panels while the header and close button stay. The main panel starts active; the list, article,
// footer and error panels start inactive, so at first one screen shows. Widths step down from 940
// to 920 to 900 around rows of 860, so change them together.
void BuildScreens(GameObject& card, FaqHelpCenter& screens) {
    GameObject& main = Placed(card, "MyHelpCenterPanel", {0.5f, 0.5f}, {940, 1500});
    screens.myHelpCenterPanel = &main;
    GameObject& scroll = Placed(main, "HelpCenterScrollView", {0.5f, 0.5f}, {920, 1480});
    screens.helpCenterScrollView = &scroll;
    screens.helpCenterView = &Rows(scroll, "HelpCenterView", {0.5f, 0.5f}, {900, 1460});
    GameObject& list = Placed(card, "ArticleListPanel", {0.5f, 0.5f}, {940, 1500});
    list.SetActive(false);
    screens.articleListPanel = &list;
    screens.sectionTitle = &Caption(list, "SectionTitle", {0.5f, 0.97f}, {900, 90}, 46);
    screens.articleListView = &Rows(list, "ArticleListView", {0.5f, 0.45f}, {900, 1300});
    GameObject& article = Placed(card, "ArticleRenderPanel", {0.5f, 0.5f}, {940, 1500});
    article.SetActive(false);
    screens.articleRenderPanel = &article;
    screens.articleTitle = &Caption(article, "ArticleTitle", {0.5f, 0.97f}, {900, 90}, 46);
    auto* renderer = article.AddComponent<FaqHelpCenterArticleRenderer>();
    renderer->articleRenderTargetGO = &Rows(article, "ArticleRenderTarget", {0.5f, 0.45f}, {900, 1300});
    // Looked up once, while the panel is built: a template registered under this name later does
    // not reach a panel already made. The same holds for the two lookups at the end.
    renderer->textTemplateGO = Platform::PrefabLibrary::Find(SupportTemplates::ArticleTextName);
    GameObject& footer = Placed(card, "FooterPanel", {0.5f, 0.04f}, {940, 140});
    footer.SetActive(false);
    screens.footerPanel = &footer;
    GameObject& contact = Placed(footer, "ContactUsButton", {0.5f, 0.5f}, {600, 120});
    screens.contactUsButton = &SdkTemplates::AddButton(contact, ButtonColor, "Contact us", 40);
    screens.myHelpCenterFooterContactUsButtonText = contact.GetComponentInChildren<Platform::UI::Text>(true);
    GameObject& error = Placed(card, "ErrorPanel", {0.5f, 0.5f}, {900, 400});
    error.SetActive(false);
    screens.errorPanel = &error;
    screens.errorText = &Caption(error, "ErrorText", {0.5f, 0.5f}, {860, 300}, 40);
    screens.sectionButtonTemplate = Platform::PrefabLibrary::Find(SupportTemplates::SectionButtonName);
    screens.articleListContentOverviewTemplate = Platform::PrefabLibrary::Find(SupportTemplates::ArticleRowName);
}

void RegisterIfMissing(std::string_view name, Platform::Prefab::Builder builder) {
    // A template already registered under the name wins, so a project can supply its own, and
    // calling RegisterMissing again changes nothing.
    if (!Platform::PrefabLibrary::Find(name))
        Platform::PrefabLibrary::Register(std::string(name), std::move(builder), Platform::Prefab::Root::UI);
}

}  // namespace

// Built inactive, so every reference is in place when the components wake.
void SupportTemplates::BuildFaqPanel(GameObject& root) {
    root.SetActive(false);
    SdkTemplates::Stretch(root);
    // The full-size fill takes the touches, so they do not reach what lies beneath the popup.
    SdkTemplates::AddFill(root, {0.02f, 0.02f, 0.06f, 0.8f}).SetRaycastTarget(true);
    root.AddComponent<Platform::UI::CanvasGroup>();
    // It has to sit on the root: HelpCenter::OpenFAQPopup asks the panel itself for a
    // FaqController and throws when there is none.
    root.AddComponent<FaqController>();
    auto* texts = root.AddComponent<FaqLocalizationHandler>();
    // Without the resource, translationsFile stays null and the rest of the popup is still built.
    if (std::optional<std::string> csv = Platform::Resources::LoadText(SupportTemplates::TranslationsResource))
        texts->translationsFile = std::make_shared<Platform::TextAsset>("FaqTranslations", std::move(*csv));
    GameObject& card = Placed(root, "Card", {0.5f, 0.5f}, {1000, 1900});
    SdkTemplates::AddFill(card, CardColor);
    GameObject& helpCenter = SdkTemplates::AddChild(card, "HelpCenter");
    SdkTemplates::Stretch(helpCenter);
    // FaqHelpCenter must be on the same object that _faqHelpCenterGO names below, because
    // FaqUIController finds it with GetComponent on that object.
    auto* screens = helpCenter.AddComponent<FaqHelpCenter>();
    screens->headerTitle = &Caption(card, "HeaderTitle", {0.5f, 0.97f}, {600, 100}, 50);
    GameObject& back = Placed(card, "BackButtonContainer", {0.08f, 0.97f}, {120, 100});
    // Hidden at first, as there is nothing to go back to until the stack has two records.
    back.SetActive(false);
    screens->backButtonContainer = &back;
    Platform::UI::Button& backButton = SdkTemplates::AddButton(back, ButtonColor, "<", 50);
    GameObject& close = Placed(card, "CloseButton", {0.92f, 0.97f}, {120, 100});
    Platform::UI::Button& closeButton = SdkTemplates::AddButton(close, ButtonColor, "X", 50);
    BuildScreens(helpCenter, *screens);
    auto* ui = root.AddComponent<FaqUIController>();
    ui->_faqHelpCenterGO = &helpCenter;
    // Both handlers are bound to the FaqUIController on this same root, so buttons and target
    // belong to one object tree.
    backButton.onClick.Add(ui, &FaqUIController::BackButton);
    closeButton.onClick.Add(ui, &FaqUIController::CloseButton);
    root.SetActive(true);
}

void SupportTemplates::RegisterMissing() {
    // The three templates that the panel looks up come first, so their names are known before the
    // panel's own is registered.
    RegisterIfMissing(SectionButtonName, &BuildSectionButton);
    RegisterIfMissing(ArticleRowName, &BuildArticleRow);
    RegisterIfMissing(ArticleTextName, &BuildArticleText);
    RegisterIfMissing(FaqPanelName, &BuildFaqPanel);
}

}  // namespace Velmo::Ostrel::Tools::Support
