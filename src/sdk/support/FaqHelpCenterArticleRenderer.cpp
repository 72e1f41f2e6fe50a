/*
 * Turns an article's HTML body into text objects: Parse yields the elements, Blocks joins them
 * into rich-text strings, and RenderArticle makes one object from the template for each string.
 * The element and block vectors are members so that their room is reused by the next article, and
 * the objects made are remembered so that the next article can remove them.
 */
#include "sdk/support/FaqHelpCenterArticleRenderer.h"

#include "platform/ui/RichTextEscape.h"
#include "sdk/support/FaqHelpCenterArticleText.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
using Kind = Platform::Vendors::HelpCenterArticleHtml::Kind;

// Swapping gives the finished text to the slot and takes the slot's old string in return, whose
// room then serves the next block. Empty content makes no block, so several line breaks in a row
// split only once.
void EndBlock(std::string& content, std::vector<std::string>& blocks, std::size_t& used) {
    if (content.empty()) return;
    if (used == blocks.size()) blocks.emplace_back();
    blocks[used++].swap(content);
    content.clear();
}
}  // namespace

bool FaqHelpCenterArticleRenderer::PreviousTextIsSameLinkText(const std::string& lastText, const std::string& text) {
    if (lastText == text) return true;
    const std::string_view close = "</a>";
    // The size check keeps the offsets below from wrapping under zero. For the text Go, a last
    // text that ends in Go plus the closing link tag counts as the same.
    return lastText.size() >= text.size() + close.size() &&
           lastText.compare(lastText.size() - close.size(), close.size(), close) == 0 &&
           lastText.compare(lastText.size() - close.size() - text.size(), text.size(), text) == 0;
}

void FaqHelpCenterArticleRenderer::Blocks(const std::vector<Element>& elements,
                                          Platform::Vendors::HelpCenterLinkHandler& links,
                                          std::vector<std::string>& blocks) {
    static const std::string none;
    std::size_t used = 0;
    std::string content;
    // The text of the last element taken: the elements outlive the pass.
    const std::string* lastText = &none;
    for (const Element& element : elements) {
        switch (element.kind) {
            case Kind::TEXT:
                // A link Shop followed by the texts Shop and " now" gives one block, the link and
                // then " now". After a block has ended, the same text is kept again.
                if (PreviousTextIsSameLinkText(*lastText, element.text)) break;
                Platform::UI::RichTextEscape::Append(content, element.text);
                lastText = &element.text;
                break;
            case Kind::LINK:
                if (element.text != *lastText) {
                    content += "<a href=";
                    content += links.Key(element.link);
                    content += '>';
                    Platform::UI::RichTextEscape::Append(content, element.text);
                    content += "</a>";
                }
                lastText = &element.text;
                break;
            case Kind::IMAGE:
            case Kind::LINEBREAK:
                // A block made starts afresh; an empty one keeps the last text.
                if (!content.empty()) lastText = &none;
                EndBlock(content, blocks, used);
                break;
            // Headers add no text and do not end the block.
            case Kind::HEADER: break;
        }
    }
    EndBlock(content, blocks, used);
    // Drops slots left from a longer article: with five old blocks and three new ones, used is 3
    // and two go.
    blocks.resize(used);
}

void FaqHelpCenterArticleRenderer::ClearArticleView() {
    // A block may already have been destroyed elsewhere, so each Ref is checked first.
    for (const Platform::Ref<Platform::GameObject>& block : _articleComponents)
        if (Platform::GameObject* object = block.GetOrNull()) Platform::Destroy(object);
    _articleComponents.clear();
}

void FaqHelpCenterArticleRenderer::RenderArticle(const std::string& body, Platform::Vendors::HelpCenterLinkHandler& links) {
    ClearArticleView();
    Platform::Vendors::HelpCenterArticleHtml::Parse(body, _elements);
    Blocks(_elements, links, _blocks);
    Platform::GameObject* target = articleRenderTargetGO.GetOrNull();
    // Without a target or template the old article is already gone and nothing replaces it.
    if (!target || !textTemplateGO) return;
    for (std::string& block : _blocks) {
        Platform::GameObject* made = Platform::Instantiate(textTemplateGO.get(), target->GetTransform());
        if (auto* text = made->GetComponent<FaqHelpCenterArticleText>()) text->Init(block);
        _articleComponents.emplace_back(made);
    }
}

}  // namespace Velmo::Ostrel::Tools::Support
