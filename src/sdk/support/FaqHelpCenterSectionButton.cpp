/*
 * Fills one section row and, on a tap, passes the stored section id and name to the help centre.
 * The label gets an escaped name, while the stored one stays unescaped for the contact-us topic
 * and the analytics.
 */
#include "sdk/support/FaqHelpCenterSectionButton.h"

#include <exception>

#include "platform/scene/GameObject.h"
#include "sdk/support/FaqHelpCenter.h"

namespace Velmo::Ostrel::Tools::Support {

void FaqHelpCenterSectionButton::Init(const std::string& name, std::int64_t id, FaqHelpCenter* helpCenter) {
    _sectionId = id;
    _sectionName = name;
    _faqHelpCenter = helpCenter;
    sectionText->SetText(Platform::UI::Text::Escape(name));
    // Clearing first keeps a repeated Init from opening the section twice per tap.
    button->onClick.Clear();
    button->onClick.Add(this, &FaqHelpCenterSectionButton::OpenSection);
    GetGameObject()->SetActive(true);
}

void FaqHelpCenterSectionButton::OpenSection() {
    FaqHelpCenter* helpCenter = _faqHelpCenter;
    if (!helpCenter) return;
    try {
        helpCenter->LoadArticlesFromSection(_sectionId, _sectionName);
    } catch (const std::exception&) {
        helpCenter->HandleError();
    }
}

}  // namespace Velmo::Ostrel::Tools::Support
