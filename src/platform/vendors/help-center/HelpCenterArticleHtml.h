#pragma once
// The help-centre SDK's article HTML component: a small HTML subset read into an ordered list of
// elements. Headings (h1-h6) give HEADER, an <a href> gives LINK (its text and address), <img>
// gives IMAGE (its src as the link), <br>, </p> and </div> give LINEBREAK, any other text TEXT;
// other tags are dropped and the common entities decoded. StripTags does the same to a title.

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Vendors {

class HelpCenterArticleHtml {
public:
    enum class Kind { HEADER = 0, TEXT = 1, LINK = 2, IMAGE = 3, LINEBREAK = 4 };
    struct Element {
        Kind kind = Kind::TEXT;
        std::string text;
        std::string link;
        bool operator==(const Element&) const = default;
    };

    static std::vector<Element> Parse(std::string_view html);
    // Into out, reusing its room.
    static void Parse(std::string_view html, std::vector<Element>& out);
    // The text without its tags, entities decoded, blanks around trimmed.
    static std::string StripTags(std::string_view html);
};

}  // namespace Platform::Vendors
