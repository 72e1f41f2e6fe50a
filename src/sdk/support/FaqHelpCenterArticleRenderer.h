#pragma once
// Renders an article's elements into text blocks: texts and links run together into one block
// (a text equal to the one before, or to the link just before, is dropped; a link becomes
// "<a href=KEY>text</a>"), and each image or line break starts a new block. The article's own
// text is escaped, so only the link markup made here is read as markup.

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/vendors/help-center/HelpCenterArticleHtml.h"
#include "platform/vendors/help-center/HelpCenterLinkHandler.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqHelpCenterArticleRenderer : public Platform::Component {
public:
    using Element = Platform::Vendors::HelpCenterArticleHtml::Element;

    // Set in the template.
    Platform::Ref<Platform::GameObject> articleRenderTargetGO;
    std::shared_ptr<const Platform::Prefab> textTemplateGO;

    // The blocks' texts the elements give, into blocks (reusing its room).
    static void Blocks(const std::vector<Element>& elements, Platform::Vendors::HelpCenterLinkHandler& links,
                       std::vector<std::string>& blocks);
    static bool PreviousTextIsSameLinkText(const std::string& lastText, const std::string& text);

    void RenderArticle(const std::string& body, Platform::Vendors::HelpCenterLinkHandler& links);
    void ClearArticleView();
    const std::vector<Platform::Ref<Platform::GameObject>>& Components() const { return _articleComponents; }

private:
    std::vector<Element> _elements;
    std::vector<std::string> _blocks;
    std::vector<Platform::Ref<Platform::GameObject>> _articleComponents;
};

}  // namespace Velmo::Ostrel::Tools::Support
