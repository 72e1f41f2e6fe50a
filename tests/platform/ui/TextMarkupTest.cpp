// Rich text's link spans and its escape: a link span is drawn as its text and named by its key;
// escaped text is shown as written, whatever markup it holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RichTextTag.h"
#include "platform/ui/Text.h"

namespace {

using Platform::RichTextTag;
using Platform::UI::Text;

TEST(TextMarkupTest, LinkSpansAreTagsWithTheirKeys) {
    RichTextTag tag;
    ASSERT_TRUE(RichTextTag::TryParse("<a href=link_3>", 0, tag));
    EXPECT_EQ(tag.kind, RichTextTag::Kind::Link);
    EXPECT_EQ(tag.link, "link_3");
    ASSERT_TRUE(RichTextTag::TryParse("</a>", 0, tag));
    EXPECT_TRUE(tag.closing);
    for (const char* notTag : {"<a>", "<a href=>", "<a href=x y>", "<ab href=x>", "<b x>"})
        EXPECT_FALSE(RichTextTag::TryParse(notTag, 0, tag)) << notTag;
    EXPECT_EQ(Text::LinkKeys("go <a href=k1>here</a> or <a href=k2>there</a>"), (std::vector<std::string>{"k1", "k2"}));
}

TEST(TextMarkupTest, EscapedTextHidesItsMarkupEvenAClosingEscape) {
    EXPECT_EQ(Text::Escape("plain"), "<noparse>plain</noparse>");
    EXPECT_TRUE(Text::LinkKeys(Text::Escape("<a href=x>y</a>")).empty());
    const std::string tricky = Text::Escape("a</noparse><a href=evil>b</a>");
    EXPECT_TRUE(Text::LinkKeys(tricky).empty()) << tricky;
    EXPECT_EQ(Text::LinkKeys("<a href=ok>x</a>" + Text::Escape("<a href=no>")), std::vector<std::string>{"ok"});
}

}  // namespace
