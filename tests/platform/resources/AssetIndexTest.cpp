/*
 * Exercises AssetIndex as a pair of inverse paths: entries go in through Add and out through
 * ToJson, and Parse turns that text back into equal entries. The helpers build small JSON texts
 * and turn a refused parse into its error text, so a table of broken inputs can be checked by
 * reason. Parse reports a broken rule with a FormatException, while Add reports it with an
 * ArgumentException. The tests share no changing state, since each builds its own index.
 */
#include "platform/resources/AssetIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Exceptions.h"

namespace {

using Platform::AssetIndex;
using Platform::AssetIndexEntry;
using Platform::FormatException;

// Tests lean on these exact entries: the round trip looks up both Sprite_Star assets, and the
// adding test expects a count of 3 and a LevelData already named level01.
AssetIndex SampleIndex() {
    AssetIndex index;
    index.Add({"level01", "LevelData", "level01.json", std::nullopt});
    // Fractions such as 0.5, 0.25 and -1.25 have exact binary values, so comparing with == after a
    // trip through JSON text is sound.
    index.Add({"Sprite_Star", "Sprite", "sprites/Star.png",
               AssetIndexEntry::SpriteData{{0, 0, 64, 60}, {0.5f, 0.25f}, 16, {{{0, 1.5f}, {-1.25f, -1}, {1.25f, -1}}}}});
    // One name may serve assets of two types.
    index.Add({"Sprite_Star", "Texture2D", "sprites/Star.png", std::nullopt});
    return index;
}

// The error text of parsing, or empty when it parsed.
std::string ParseError(const std::string& text, const AssetIndex::Limits& limits = {}) {
    // Only FormatException is turned into text. An exception of another type leaves this helper
    // and fails the calling test, so the kind of error is checked too.
    try {
        AssetIndex::Parse(text, limits);
    } catch (const FormatException& error) {
        return error.what();
    }
    return {};
}

std::string Entry(const std::string& members) { return "[{" + members + "}]"; }

// Ends in a comma, so at least one more member must follow before Entry closes the object.
const std::string Sprite = R"("name": "s", "type": "Sprite", "file": "s.png", )";

TEST(AssetIndexTest, WritesWhatItReadsBack) {
    const AssetIndex index = SampleIndex();
    const AssetIndex read = AssetIndex::Parse(index.ToJson());
    EXPECT_EQ(read.Entries(), index.Entries());
    // The next line dereferences this result, hence ASSERT and not EXPECT.
    ASSERT_NE(read.Find("Sprite_Star", "Sprite"), nullptr);
    EXPECT_EQ(read.Find("Sprite_Star", "Sprite")->sprite->pivot, (Platform::Vector2{0.5f, 0.25f}));
    EXPECT_EQ(read.Find("Sprite_Star", "Texture2D")->file, "sprites/Star.png");
    EXPECT_EQ(read.Find("Sprite_Star", "LevelData"), nullptr);
    EXPECT_EQ(read.OfType("Sprite").size(), 1u);
    EXPECT_EQ(AssetIndex::Parse("[]").Entries().size(), 0u);
}

TEST(AssetIndexTest, IgnoresMembersItDoesNotKnow) {
    // The unknown member holds an array, so a reader has to pass over a nested value and not just
    // a plain one.
    const AssetIndex index = AssetIndex::Parse(Entry(R"("name": "a", "type": "TextAsset", "file": "a.txt", "extra": [1])"));
    ASSERT_EQ(index.Entries().size(), 1u);
    EXPECT_FALSE(index.Entries()[0].sprite.has_value());
    const AssetIndex sprite = AssetIndex::Parse(Entry(Sprite + R"("rect": [0, 0, 2, 2], "pivot": [0, 0], "pixelsPerUnit": 1)"));
    EXPECT_TRUE(sprite.Entries()[0].sprite->physicsShape.empty()) << "a sprite may go without a physics shape";
}

TEST(AssetIndexTest, RefusesAnIndexThatBreaksARule) {
    struct Case {
        std::string name;
        std::string text;
        std::string reason;
        // The default lets most rows leave the limits out; rows that test a limit lower it so that
        // a tiny text goes past it.
        AssetIndex::Limits limits = {};
    };
    // A complete, valid sprite without a trailing comma. Rows either append a further member with
    // their own leading comma or repeat it to make duplicates.
    const std::string sprite = Sprite + R"("rect": [0, 0, 4, 4], "pivot": [0.5, 0.5], "pixelsPerUnit": 16)";
    // Every row breaks a rule and gives a part of the expected text. The name abcdefghi has 9
    // bytes against a limit of 8. 1e39 fits a double but not a float, whose largest value is about
    // 3.4e38. Two outlines of 3 points make 6, over the limit of 5, so points are counted across
    // the whole shape and not by outline.
    const std::vector<Case> cases = {
        {"not JSON", "[{", "not JSON"},
        {"not an array", R"({"name": "a"})", "not a JSON array"},
        {"an entry that is no object", "[[]]", "not a JSON object"},
        {"no name", Entry(R"("type": "TextAsset", "file": "a")"), "its name is not a text"},
        {"a name that is no text", Entry(R"("name": 3, "type": "TextAsset", "file": "a")"), "its name is not a text"},
        {"an empty name", Entry(R"("name": "", "type": "TextAsset", "file": "a")"), "its name is empty"},
        {"a control character", Entry(R"("name": "a\nb", "type": "TextAsset", "file": "a")"), "control character"},
        {"a long name", Entry(R"("name": "abcdefghi", "type": "TextAsset", "file": "a")"), "longer than 8 bytes",
         {.maxNameBytes = 8}},
        {"a file that climbs", Entry(R"("name": "a", "type": "TextAsset", "file": "../a")"), "not a relative path"},
        {"an absolute file", Entry(R"("name": "a", "type": "TextAsset", "file": "/etc/passwd")"), "not a relative path"},
        {"an empty step", Entry(R"("name": "a", "type": "TextAsset", "file": "a//b")"), "not a relative path"},
        {"a dot step", Entry(R"("name": "a", "type": "TextAsset", "file": "./a")"), "not a relative path"},
        {"a backslash", Entry(R"("name": "a", "type": "TextAsset", "file": "a\\b")"), "not a relative path"},
        {"a sprite without rect", Entry(Sprite + R"("pivot": [0, 0], "pixelsPerUnit": 1)"), "no rect"},
        {"a rect of three numbers", Entry(Sprite + R"("rect": [0, 0, 4], "pivot": [0, 0], "pixelsPerUnit": 1)"),
         "rect is not an array of 4"},
        {"a rect without area", Entry(Sprite + R"("rect": [0, 0, 0, 4], "pivot": [0, 0], "pixelsPerUnit": 1)"),
         "no area"},
        {"a negative corner", Entry(Sprite + R"("rect": [-1, 0, 4, 4], "pivot": [0, 0], "pixelsPerUnit": 1)"),
         "negative corner"},
        {"a value past the float range", Entry(Sprite + R"("rect": [0, 0, 4, 1e39], "pivot": [0, 0], "pixelsPerUnit": 1)"),
         "not a finite number"},
        {"no pixels per unit", Entry(Sprite + R"("rect": [0, 0, 4, 4], "pivot": [0, 0], "pixelsPerUnit": 0)"),
         "pixelsPerUnit is not above 0"},
        {"a pivot of text", Entry(Sprite + R"("rect": [0, 0, 4, 4], "pivot": ["a", 0], "pixelsPerUnit": 1)"),
         "pivot is not a number"},
        {"an outline of two points", Entry(sprite + R"(, "physicsShape": [[[0, 0], [1, 1]]])"), "fewer than 3 points"},
        {"a shape of too many points", Entry(sprite + R"(, "physicsShape": [[[0, 0], [1, 1], [1, 0]], [[0, 0], [1, 1], [1, 0]]])"),
         "more than 5 points", {.maxShapePoints = 5}},
        {"two sprites of one name", "[{" + sprite + "}, {" + sprite + "}]", "another Sprite is named 's'"},
        {"too many assets", "[{" + sprite + R"(}, {"name": "t", "type": "TextAsset", "file": "t"}])", "more than 1 assets",
         {.maxAssets = 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ParseError(c.text, c.limits);
        // An empty text means that Parse accepted the input; the next check then fails as well,
        // because no reason is found in it.
        EXPECT_NE(error, "") << "parsed";
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AssetIndexTest, AddingRefusesWhatParsingWouldRefuse) {
    AssetIndex index = SampleIndex();
    // The file differs, yet the entry is refused: the pair of name and type must be unique,
    // whatever file it names.
    EXPECT_THROW(index.Add({"level01", "LevelData", "other.json", std::nullopt}), Platform::ArgumentException);
    EXPECT_THROW(index.Add({"a", "Sprite", "a.png", std::nullopt}), Platform::ArgumentException);
    // Sprite data and the type Sprite go together. The line above leaves the data out of a Sprite,
    // and this one gives it to a TextAsset.
    EXPECT_THROW(index.Add({"a", "TextAsset", "a.txt", AssetIndexEntry::SpriteData{}}), Platform::ArgumentException);
    EXPECT_THROW(index.Add({"a", "TextAsset", "../a.txt", std::nullopt}), Platform::ArgumentException);
    // Still the 3 sample entries, so a refused Add leaves nothing behind.
    EXPECT_EQ(index.Entries().size(), 3u);
}

}  // namespace
