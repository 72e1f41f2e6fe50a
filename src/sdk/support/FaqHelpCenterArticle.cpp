/*
 * Fills one article row and, on a tap, hands the row's own copy of the article to the help centre,
 * so that opening it needs no new request.
 */
#include "sdk/support/FaqHelpCenterArticle.h"

#include <exception>

#include "platform/scene/GameObject.h"
#include "sdk/support/FaqHelpCenter.h"

namespace Velmo::Ostrel::Tools::Support {

void FaqHelpCenterArticle::Init(const Platform::Vendors::HelpCenterVendor::Article& article, FaqHelpCenter* helpCenter) {
    _article = article;
    _faqHelpCenter = helpCenter;
    GetGameObject()->SetName("Article_" + std::to_string(article.id));
    articleTitleText->SetText(Platform::UI::Text::Escape(FaqHelpCenter::ClearHtmlText(article.title)));
    // Clearing first leaves one listener however often the row is initialised.
    button->onClick.Clear();
    button->onClick.Add(this, &FaqHelpCenterArticle::OpenArticle);
    GetGameObject()->SetActive(true);
}

void FaqHelpCenterArticle::OpenArticle() {
    // The catch below works with this local, so it does not read the row again after the call.
    FaqHelpCenter* helpCenter = _faqHelpCenter;
    if (!helpCenter) return;
    try {
        helpCenter->LoadIndividualArticle(_article);
    } catch (const std::exception&) {
        helpCenter->HandleError();
    }
}

}  // namespace Velmo::Ostrel::Tools::Support
