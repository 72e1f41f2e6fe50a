// The FAQ's texts and rendering: the translations file's cells and columns, the locale choice and
// the article renderer's blocks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/vendors/help-center/HelpCenterArticleHtml.h"
#include "platform/vendors/help-center/HelpCenterLinkHandler.h"
#include "sdk/support/FaqHelpCenterArticleRenderer.h"
#include "sdk/support/FaqLocalizationHandler.h"
#include "sdk/support/SupportTest.h"

namespace SdkTests {
namespace {

using Platform::Vendors::HelpCenterArticleHtml;
using Platform::Vendors::HelpCenterLinkHandler;
using Velmo::Ostrel::Tools::Support::FaqHelpCenterArticleRenderer;
using Velmo::Ostrel::Tools::Support::FaqLocalizationHandler;
using Kind = HelpCenterArticleHtml::Kind;

// Gives each test one handler component whose translations can be swapped.
class FaqTextsTest : public SupportTest {
protected:
    // The object and its component are made on the first call and reused afterwards, so a second
    // call replaces only the file. Locale and texts from earlier calls stay until SetLocaleISO and
    // ReadData run again, in that order.
    FaqLocalizationHandler& Handler(const std::string& csv) {
        if (!object) object = Platform::GameObject::Create("Texts");
        auto* handler = object->GetComponent<FaqLocalizationHandler>();
        if (!handler) handler = object->AddComponent<FaqLocalizationHandler>();
        handler->translationsFile = std::make_shared<Platform::TextAsset>("csv", csv);
        return *handler;
    }
    Platform::GameObject* object = nullptr;
};

// Splitting leaves the quotes on a cell, and removing them is a separate step that takes off one
// outer pair: ""x"" becomes "x". A single quote character stays, because it cannot be both the
// opening and the closing one.
TEST_F(FaqTextsTest, CellsSplitOutsideQuotesAndLoseOnePairOfQuotes) {
    EXPECT_EQ(FaqLocalizationHandler::SplitCells(R"(k,"a, b",c)"), (std::vector<std::string>{"k", R"("a, b")", "c"}));
    EXPECT_EQ(FaqLocalizationHandler::GetRidOfCommaEscapers(R"("a, b")"), "a, b");
    EXPECT_EQ(FaqLocalizationHandler::GetRidOfCommaEscapers(R"(""x"")"), R"("x")");
    EXPECT_EQ(FaqLocalizationHandler::GetRidOfCommaEscapers("\""), "\"");
}

TEST_F(FaqTextsTest, TheColumnIsTheLocaleTheHelpCentresOrEnUs) {
    struct Case {
        std::string header;
        int language;
        std::string helpCenterLocale;
        std::string locale;
        std::string text;
    };
    // The column is chosen in order: the device's locale, then the help centre's, then en-us.
    // Header names match regardless of case, as EN-US shows, and cells beyond the header's columns
    // do no harm.
    const std::vector<Case> cases{
        {"key,en-us,de", 15, "", "de", "G"},          // German column; its empty cell below takes en-us
        {"key,EN-US", 14, "", "en-us", "E"},          // French missing: the default column
        {"key,en-us,tr", 10, "tr", "en-us", "E"},     // the device's locale is held: it wins
        {"key,en-us,tr", 22, "tr", "tr", "T"},        // Japanese not held: the help centre's locale
    };
    for (const Case& c : cases) {
        // The blank line between the rows is deliberate and must be skipped. The third cell is G
        // for label but T for label2, which is why the Turkish case reads label2 below.
        FaqLocalizationHandler& handler = Handler(c.header + "\nlabel,E,G\n\nempty,E2,\nlabel2,E,T\n");
        handler.SetLocaleISO(c.language);
        handler.ReadData(c.helpCenterLocale, false);
        EXPECT_EQ(handler.Locale(), c.locale) << c.header;
        const std::string& text = handler.Translation(c.locale == "tr" ? "label2" : "label");
        EXPECT_EQ(text, c.text) << c.header;
        EXPECT_EQ(handler.Translation("empty"), "E2") << "an empty cell takes the default column's";
    }
    // This file has no en-us column, the help centre names no locale and the device's language has
    // no column either. With nothing left to fall back on, reading throws.
    FaqLocalizationHandler& bare = Handler("key,de,fr\nlabel,G,F\n");
    bare.SetLocaleISO(7);
    EXPECT_THROW(bare.ReadData("", false), Platform::InvalidOperationException);
}

// The choice has two stages. LocaleCode turns a language number into a code, and SetLocaleISO then
// keeps that code only if the help centre offers it: 1 gives "ar" but ends as en-us. Language 33
// has no code of its own and is en-us from the first stage on.
TEST_F(FaqTextsTest, LanguagesOutsideTheHelpCentresListTakeTheDefault) {
    FaqLocalizationHandler& handler = Handler("key,en-us\n");
    handler.SetLocaleISO(1);  // Arabic
    EXPECT_EQ(handler.Locale(), "en-us");
    handler.SetLocaleISO(33);  // Slovenian
    EXPECT_EQ(handler.Locale(), "en-us");
    handler.SetLocaleISO(37);
    EXPECT_EQ(handler.Locale(), "tr");
    EXPECT_EQ(FaqLocalizationHandler::LocaleCode(1), "ar");
    EXPECT_EQ(FaqLocalizationHandler::LocaleCode(33), "en-us");
    EXPECT_EQ(FaqLocalizationHandler::LocaleCode(41), "zh-tw");
}

TEST_F(FaqTextsTest, TheShippedTranslationsHoldEveryKeyInBothLocales) {
    const std::vector<std::string> keys{
        "usdk_help_center_label", "usdk_generic_error_message_body_content", "usdk_get_in_touch_label_saddle_bar",
        "usdk_help_center_article_view_media", "usdk_locale_set_success_message",
        "usdk_locale_set_default_locale_message", "usdk_locale_set_help_center_locale_message",
        "usdk_fill_application_id", "usdk_fill_client_id", "usdk_fill_url", "usdk_fail_connection_information",
        "usdk_success_connection_information", "usdk_help_center_locale_success", "usdk_jwt_token_integrator_error"};
    const std::optional<std::string> csv = Platform::Resources::LoadText("FaqTranslations.csv");
    // Stops the test here, since the loop below dereferences the optional.
    ASSERT_TRUE(csv.has_value());
    // 10 selects en-us and 37 selects tr. The fallback for empty cells applies here as well, so a
    // blank Turkish cell yields the en-us text.
    for (const int language : {10, 37}) {
        FaqLocalizationHandler& handler = Handler(*csv);
        handler.SetLocaleISO(language);
        handler.ReadData("", false);
        for (const std::string& key : keys) EXPECT_FALSE(handler.Translation(key).empty()) << key << " " << language;
    }
}

// A short form of the parsed element without an address; Render supplies the same one for every
// link.
struct Element {
    Kind kind;
    std::string text;
};

// Uses a new link handler on each call, so link keys start again at link_0 and do not depend on
// earlier calls.
std::vector<std::string> Render(const std::vector<Element>& elements) {
    std::vector<HelpCenterArticleHtml::Element> parsed;
    for (const Element& e : elements) parsed.push_back({e.kind, e.text, e.kind == Kind::LINK ? "https://x.example" : ""});
    HelpCenterLinkHandler links;
    std::vector<std::string> blocks;
    FaqHelpCenterArticleRenderer::Blocks(parsed, links, blocks);
    return blocks;
}

TEST_F(FaqTextsTest, TheRendererJoinsTextsAndLinksAndBreaksAtImagesAndLineBreaks) {
    using Platform::UI::Text;
    const std::string link = "<a href=link_0>" + Text::Escape("X") + "</a>";
    // A piece whose text repeats the one just before it is dropped, whichever of the two is the
    // link. Here the plain X stays and the link goes; in the next check the link comes first and
    // stays.
    EXPECT_EQ(Render({{Kind::TEXT, "X"}, {Kind::LINK, "X"}, {Kind::TEXT, "Y"}}),
              (std::vector<std::string>{Text::Escape("X") + Text::Escape("Y")}));
    EXPECT_EQ(Render({{Kind::LINK, "X"}, {Kind::TEXT, "X"}}), (std::vector<std::string>{link}));
    EXPECT_EQ(Render({{Kind::TEXT, "X"}, {Kind::IMAGE, ""}, {Kind::TEXT, "Y"}}),
              (std::vector<std::string>{Text::Escape("X"), Text::Escape("Y")}));
    // Headers give no block, and line breaks with no text around them leave no empty ones.
    EXPECT_EQ(Render({{Kind::HEADER, "H"}, {Kind::LINEBREAK, ""}, {Kind::LINEBREAK, ""}}), std::vector<std::string>{});
    const std::vector<std::string> markup = Render({{Kind::TEXT, "<color=red>big</color>"}});
    ASSERT_EQ(markup.size(), 1u);
    // The text is escaped before it is joined, so its tag yields no link key.
    EXPECT_TRUE(Text::LinkKeys(Render({{Kind::TEXT, "<a href=evil>x</a>"}})[0]).empty())
        << "an article's own markup is shown, not read";
}

// The entity is decoded, the space before the link is kept, and both the end of the paragraph and
// the br give a line break, while the end of the heading gives none. Attribute values may stand in
// double quotes, single quotes or, as in the last check, none.
TEST_F(FaqTextsTest, TheHtmlComponentReadsTheSubset) {
    const std::vector<HelpCenterArticleHtml::Element> elements = HelpCenterArticleHtml::Parse(
        "<h1>Title</h1><p>One &amp; two <a href=\"https://h.example/hc/en-us/articles/7\">more</a></p><img "
        "src='p.png'><br/>end");
    const std::vector<HelpCenterArticleHtml::Element> expected{
        {Kind::HEADER, "Title", ""}, {Kind::TEXT, "One & two ", ""},
        {Kind::LINK, "more", "https://h.example/hc/en-us/articles/7"}, {Kind::LINEBREAK, "", ""},
        {Kind::IMAGE, "", "p.png"},  {Kind::LINEBREAK, "", ""}, {Kind::TEXT, "end", ""}};
    EXPECT_EQ(elements, expected);
    EXPECT_EQ(HelpCenterArticleHtml::StripTags(" <b>Finding</b> objects "), "Finding objects");
    // A tag that never closes must still end the parse and give a single element.
    EXPECT_TRUE(HelpCenterArticleHtml::Parse("<p unclosed").size() == 1);
    // Words either side of a link stay apart once the texts are joined; runs of spaces are one.
    const std::vector<HelpCenterArticleHtml::Element> line{
        {Kind::TEXT, "Read ", ""}, {Kind::LINK, "how hints work", "h"}, {Kind::TEXT, " and more.", ""},
        {Kind::LINEBREAK, "", ""}};
    // The space inside the link, before "how", merges with the one after "Read" and stays with the
    // text; the space before the closing tag is dropped.
    EXPECT_EQ(HelpCenterArticleHtml::Parse("<p>\n  Read <a href=h> how\n hints  work</a>  and more. </p>"), line);
}

TEST_F(FaqTextsTest, LinksOpenArticlesInTheFaqWebAndMailInTheSystemAndNothingElse) {
    std::vector<std::int64_t> opened;
    HelpCenterLinkHandler links;
    // Article addresses on this host go to the callback, which records the id; other accepted
    // addresses are handed to the system.
    links.Init("https://h.example", [&](std::int64_t id, const std::string&) { opened.push_back(id); });
    const std::string article = links.Key("https://h.example/hc/en-us/articles/42-how");
    // The same address must give the same key, not a new one each time.
    EXPECT_EQ(links.Key("https://h.example/hc/en-us/articles/42-how"), article);
    EXPECT_TRUE(links.Open(article));
    // The id is the number at the start of the last path part: "42-how" gives 42.
    EXPECT_EQ(opened, std::vector<std::int64_t>{42});
    // Counted beforehand so that only launches from here on matter. The web page and the mail
    // address add one each; the intent and file addresses and the key that was never issued add
    // none.
    const std::size_t before = Platform::ActivityStarts::Started().size();
    EXPECT_TRUE(links.Open(links.Key("https://elsewhere.example/page")));
    EXPECT_TRUE(links.Open(links.Key("mailto:help@spyglade.example")));
    EXPECT_FALSE(links.Open(links.Key("intent://scan/#Intent;scheme=zxing;end")));
    EXPECT_FALSE(links.Open(links.Key("file:///data/secret")));
    EXPECT_FALSE(links.Open("link_99"));
    EXPECT_EQ(Platform::ActivityStarts::Started().size(), before + 2);
}

}  // namespace
}  // namespace SdkTests
