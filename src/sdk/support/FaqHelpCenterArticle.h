#pragma once
// An article-list row: the article's stripped title; tapping it opens the article.

#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/help-center/HelpCenterVendor.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqHelpCenter;

class FaqHelpCenterArticle : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::UI::Text> articleTitleText;
    Platform::Ref<Platform::UI::Button> button;

    void Init(const Platform::Vendors::HelpCenterVendor::Article& article, FaqHelpCenter* helpCenter);
    void OpenArticle();
    const Platform::Vendors::HelpCenterVendor::Article& Article() const { return _article; }

private:
    Platform::Vendors::HelpCenterVendor::Article _article;
    // The row lives under the help centre's object and goes with it.
    FaqHelpCenter* _faqHelpCenter = nullptr;
};

}  // namespace Velmo::Ostrel::Tools::Support
