#pragma once
// The project's own plain FAQ popup ("Ostrel/FaqPanel"): a veil with a card holding the header
// (title, back and close buttons), the main page's section list, a section's article list, the
// article view, the footer with the contact-us button and the error panel, with their row and
// text-block templates; and the translations file "FaqTranslations.csv" it reads.

#include <string_view>

#include "platform/scene/GameObject.h"

namespace Velmo::Ostrel::Tools::Support {

class SupportTemplates {
public:
    SupportTemplates() = delete;

    static constexpr std::string_view FaqPanelName = "Ostrel/FaqPanel";
    static constexpr std::string_view SectionButtonName = "Ostrel/FaqSectionButton";
    static constexpr std::string_view ArticleRowName = "Ostrel/FaqArticleRow";
    static constexpr std::string_view ArticleTextName = "Ostrel/FaqArticleText";
    static constexpr std::string_view TranslationsResource = "FaqTranslations.csv";

    static void RegisterMissing();
    // The FAQ popup's tree, for an app that builds its own template around it.
    static void BuildFaqPanel(Platform::GameObject& root);
};

}  // namespace Velmo::Ostrel::Tools::Support
