/*
 * Checks a set of independent helpers: duration and name texts, id comparison, counters, list and
 * grid arithmetic, sibling swapping, the tablet check and the PNG export. Tests that need
 * localisation, a scene or frames run on a fixture that starts LocalizationAdmin over a stored
 * language; those on plain texts and counters use no fixture. The export tests go full circle:
 * Filled makes a source texture, TextureToPNG turns it into bytes, and Decode turns these back
 * into pixels to compare. Most tests are tables of inputs and results, so a new rule usually needs
 * just a new row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/LogFileLines.h"
#include "game/OnATablet.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizationConfig.h"
#include "platform/app/Engine.h"
#include "platform/render/DecodedImage.h"
#include "platform/render/PngCodec.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::Localization::LocalizationConfig;
using Platform::Color32;
using ZuvodoRazidav::Utilities::MiscUtilities;

class MiscUtilitiesTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Created after the base's SetUp and handed to the admin by reference, so it has to stay
        // alive for as long as the admin may use it.
        selected = std::make_unique<LocalizationAdmin::LanguagePersistent>("selected_language");
        LocalizationAdmin::Initialize(std::make_shared<LocalizationConfig>(), *selected);
    }
    // Undoes SetUp in reverse: the admin is reset before the language object it was given is
    // freed, and both are gone before the base shuts down.
    void TearDown() override {
        LocalizationAdmin::ResetForTests();
        selected.reset();
        GameTest::TearDown();
    }

    // A pointer rather than a plain member, so that its life can begin and end inside the base's
    // set-up and tear-down.
    std::unique_ptr<LocalizationAdmin::LanguagePersistent> selected;
};

struct DurationCase {
    float seconds;
    bool spaced;
    const char* text;
};

TEST_F(MiscUtilitiesTest, DurationsReadAsMinutesHoursOrDaysWithTheLocalisedUnits) {
    // Negative input reads as zero, and fractions are cut, not rounded: 3599.9 stays 59:59. From
    // 3600 the text switches to hours and minutes, from 86400 to days and hours, and smaller units
    // are dropped. 90061 is one day, one hour, one minute and one second and reads "1d 1h". The
    // spaced flag affects just the form with the colon.
    const DurationCase cases[] = {
        {-1, false, "00:00"},   {-1, true, "00 : 00"},    {0, false, "00:00"},         {65.9f, false, "01:05"},
        {65.9f, true, "01 : 05"}, {3599.9f, false, "59:59"}, {3600, false, "1h 0m"},     {3725, false, "1h 2m"},
        {86399, false, "23h 59m"}, {86400, false, "1d 0h"},  {90061, false, "1d 1h"},    {90061, true, "1d 1h"},
    };
    for (const DurationCase& c : cases)
        EXPECT_EQ(MiscUtilities::FormatAsDuration(c.seconds, c.spaced), c.text) << c.seconds << (c.spaced ? " spaced" : "");
    // The spacing may be left out, and 64-bit whole seconds follow the same rules, negatives
    // included.
    EXPECT_EQ(MiscUtilities::FormatAsDuration(3725), "1h 2m");
    EXPECT_EQ(MiscUtilities::FormatAsDuration(std::int64_t{90061}), "1d 1h");
    EXPECT_EQ(MiscUtilities::FormatAsDuration(std::int64_t{-5}), "00:00");
}

TEST_F(MiscUtilitiesTest, AnAbsentOrEmptyNameIsTheDefaultPlayersLocalisedName) {
    // Just an absent or an empty name is replaced. A single space is not trimmed and counts as a
    // name the player chose, in both functions.
    EXPECT_EQ(MiscUtilities::GetLocalizedPlayerName(std::nullopt), "Player");
    EXPECT_EQ(MiscUtilities::GetLocalizedPlayerName(""), "Player");
    EXPECT_EQ(MiscUtilities::GetLocalizedPlayerName(" "), " ");
    EXPECT_EQ(MiscUtilities::GetLocalizedPlayerName("Ada"), "Ada");
    EXPECT_TRUE(MiscUtilities::IsDefaultPlayerName(std::nullopt));
    EXPECT_TRUE(MiscUtilities::IsDefaultPlayerName(""));
    EXPECT_FALSE(MiscUtilities::IsDefaultPlayerName(" "));
}

TEST(MiscUtilitiesTexts, IdsCompareIgnoringCaseAndAbsentOnlyEqualsAbsent) {
    using Text = std::optional<std::string_view>;
    struct Case {
        Text a, b;
        bool equal;
    };
    // Every letter folds as Unicode's simple case folding has it: one character for one.
    const Case cases[] = {{"Beach_01", "beach_01", true}, {"beach01", "beach_01", false}, {"", "", true},
                          {std::nullopt, std::nullopt, true}, {std::nullopt, "", false}, {"a", std::nullopt, false},
                          {"\u00C9cole", "\u00E9COLE", true}, {"\u041F\u0420\u0418\u0412\u0415\u0422", "\u043f\u0440\u0438\u0432\u0435\u0442", true},
                          {"\u03A3\u0391\u03A3", "\u03C3\u03B1\u03C2", true}, {"\u01C4", "\u01C6", true},
                          {"stra\u00DFe", "STRASSE", false}, {"\u00E9", "e", false}, {"\u0130", "i", false},
                          {"\U00010400", "\U00010428", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(MiscUtilities::Equals_InvariantCultureIgnoreCase(c.a, c.b), c.equal)
            << c.a.value_or("null") << " / " << c.b.value_or("null");
        // Asked the other way round as well, since folding one side alone would pass some rows in
        // one direction.
        EXPECT_EQ(MiscUtilities::Equals_InvariantCultureIgnoreCase(c.b, c.a), c.equal);
    }
}

TEST(MiscUtilitiesTexts, TheShortSegmentIsTheTextBeforeTheFirstDash) {
    EXPECT_EQ(MiscUtilities::GetShortGuidSegment("ab-cd-ef"), "ab");
    EXPECT_EQ(MiscUtilities::GetShortGuidSegment("abcdef"), "abcdef");
    // With the dash in front the segment would be empty, so the whole text comes back instead.
    EXPECT_EQ(MiscUtilities::GetShortGuidSegment("-abc"), "-abc");
    EXPECT_EQ(MiscUtilities::GetShortGuidSegment(""), "");
}

TEST(MiscUtilitiesCounters, CountersWrapOrClamp) {
    struct Case {
        int value, limit, wrapped, clamped;
    };
    // Wrapping gives a result from 0 to limit - 1 even for negatives: -3 becomes -2, and modulo 5
    // that is 3, where the C++ remainder would stay -2. Clamping may reach the limit itself: 6
    // with limit 7 becomes 7, while wrapping gives 0.
    const Case cases[] = {{4, 5, 0, 5}, {0, 5, 1, 1}, {-3, 5, 3, -2}, {7, 7, 1, 7}, {6, 7, 0, 7}};
    for (const Case& c : cases) {
        int wrapped = c.value;
        MiscUtilities::IncrementMod(wrapped, c.limit);
        EXPECT_EQ(wrapped, c.wrapped) << c.value << " mod " << c.limit;
        // Both functions change their argument in place, so each one starts from its own copy.
        int clamped = c.value;
        MiscUtilities::IncrementClampedInclusive(clamped, c.limit);
        EXPECT_EQ(clamped, c.clamped) << c.value << " up to " << c.limit;
    }
    int value = 3;
    EXPECT_THROW(MiscUtilities::IncrementMod(value, 0), Platform::ArgumentException) << "instead of a division by zero";
}

TEST_F(MiscUtilitiesTest, TheRunningTotalFindsTheElementWhereTheCountFallsAndClampsPastTheEnd) {
    // The elements cover the counts 0 to 2, 3 to 4 and 5 to 8. A count of 4 passes the first
    // element's 3 and leaves 1 in the second, hence {1, 1}; a count of exactly 3 already belongs
    // to the second element with nothing left over.
    const std::vector<int> counts{3, 2, 4};
    const auto own = [](int c) { return c; };
    struct Case {
        int count;
        std::pair<int, int> found;
    };
    for (const Case& c : {Case{0, {0, 0}}, Case{2, {0, 2}}, Case{3, {1, 0}}, Case{4, {1, 1}}, Case{8, {2, 3}}})
        EXPECT_EQ(MiscUtilities::GetIndexAndLeftOverInCountList(counts, c.count, own), c.found) << c.count;
    // 9 equals the total and so falls past the end. The result is the last index with that
    // element's full count, 4, one more than the largest left-over inside the range; code that
    // uses it as an offset must allow for this.
    EXPECT_EQ(MiscUtilities::GetIndexAndLeftOverInCountList(counts, 9, own), (std::pair{2, 4}));
    EXPECT_EQ(GameTests::LogFileLines("List count 3 are out of bounds for 9. Returning last item", [this] { RunFrames(1); }).size(),
              1u);
    // An empty list has no last item to fall back on, so it throws instead of logging.
    EXPECT_THROW(MiscUtilities::GetIndexAndLeftOverInCountList(std::vector<int>{}, 1, own), Platform::ArgumentException);
}

TEST_F(MiscUtilitiesTest, GridPositionsFillRowsFromTheTopAndAShortRowKeepsLeft) {
    // Seven cells in three columns need three rows. Around the centre (10, 20) with a cell of 2
    // the columns lie at 8, 10 and 12 and the rows at 22, 20 and 18. The single cell of the last
    // row stays at 8 and is not centred.
    auto positions = MiscUtilities::GetGridPositions(10, 20, 5, 2, 7, 3);
    ASSERT_EQ(positions.Length(), 7);
    const std::vector<Platform::Vector3> expected{{8, 22, 5}, {10, 22, 5}, {12, 22, 5}, {8, 20, 5},
                                                  {10, 20, 5}, {12, 20, 5}, {8, 18, 5}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(positions[i], expected[static_cast<std::size_t>(i)]) << i;
    positions.Dispose();

    Platform::GameObject* parent = Platform::GameObject::Create("Parent");
    // Different scales for x and y tell which one is used: the cell of 1 becomes 2, so two columns
    // around 0 lie at -1 and 1. The y scale of 5 would put them at -2.5 and 2.5.
    parent->GetTransform()->SetLocalScale({2, 5, 1});
    auto scaled = MiscUtilities::GetGridPositions(0, 0, 0, 1, 2, 2, parent->GetTransform());
    EXPECT_EQ(scaled[0], (Platform::Vector3{-1, 0, 0})) << "the cell follows the parent's x scale";
    EXPECT_EQ(scaled[1], (Platform::Vector3{1, 0, 0}));
    scaled.Dispose();

    // No cells is a valid request with an empty result, whereas no columns is refused.
    EXPECT_EQ(MiscUtilities::GetGridPositions(0, 0, 0, 1, 0, 3).Length(), 0);
    EXPECT_THROW(MiscUtilities::GetGridPositions(0, 0, 0, 1, 4, 0), Platform::ArgumentException);
}

TEST_F(MiscUtilitiesTest, SwapWithPutsTheSourceInTheTargetsPlace) {
    Platform::GameObject* parent = Platform::GameObject::Create("Parent");
    std::vector<Platform::GameObject*> children;
    for (const char* name : {"A", "B", "C"}) {
        Platform::GameObject* child = Platform::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        children.push_back(child);
    }
    // A position unlike both the source's and the other children's zero shows that the place was
    // really taken over.
    children[1]->GetTransform()->SetLocalPosition({3, 4, 0});
    Platform::GameObject* source = Platform::GameObject::Create("Source");
    source->GetTransform()->SetLocalPosition({9, 9, 0});
    // The source joins the target's parent at the target's index 1, which pushes the target to 2.
    // With these flags it also takes the local position, and the target is left inactive.
    MiscUtilities::SwapWith(children[1]->GetTransform(), source->GetTransform(), true, false);
    EXPECT_EQ(source->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(source->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(children[1]->GetTransform()->GetSiblingIndex(), 2);
    EXPECT_EQ(source->GetTransform()->LocalPosition(), (Platform::Vector3{3, 4, 0}));
    EXPECT_FALSE(children[1]->ActiveSelf());
    EXPECT_THROW(MiscUtilities::SwapWith(nullptr, source->GetTransform(), false, false), Platform::ArgumentNullException);
}

TEST_F(MiscUtilitiesTest, ThePhoneProfileIsNoTablet) { EXPECT_FALSE(MiscUtilities::IsDeviceTablet()); }

// Runs the fixture above with a tablet as the device, through the OnATablet wrapper.
class TabletTest : public GameTests::OnATablet<MiscUtilitiesTest> {};

TEST_F(TabletTest, TheTabletIsATabletThroughTheFrameworksBridgeOnly) {
    EXPECT_TRUE(MiscUtilities::IsDeviceTablet());
    // Without the bridge the framework answers with its placeholder, and keeps it once bound.
    Velmo::Tamber::Ostrel::UnregisterBridgeTypes();
    // The first check has already read the true answer; the reset makes the framework ask again,
    // now with no bridge to answer it.
    Velmo::Tamber::Ostrel::NativeData::ResetForTests();
    EXPECT_FALSE(MiscUtilities::IsDeviceTablet());
    // Registering the bridge again does not replace the answer already read, and it leaves the
    // bridge in place when the test ends.
    Velmo::Tamber::Ostrel::RegisterBridgeTypes();
    EXPECT_FALSE(MiscUtilities::IsDeviceTablet());
}

// ---- PNG export

Platform::DecodedImage Decode(const std::vector<std::uint8_t>& png) {
    Platform::DecodedImage image;
    // PNG is lossless, so the tests may compare decoded pixels exactly.
    EXPECT_TRUE(Platform::PngCodec::Decode(png, image));
    return image;
}

// One colour all over stays the same under any scaling, so a test of sizes can check the colour
// too.
std::unique_ptr<Platform::Texture2D> Filled(int width, int height, Color32 color) {
    auto texture = std::make_unique<Platform::Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
    texture->SetPixels32(pixels);
    return texture;
}

TEST_F(MiscUtilitiesTest, TheLongerSideBecomesTheMaximumAndTheOtherRoundsHalfToEven) {
    struct Case {
        int width, height, maxSize, outWidth, outHeight;
    };
    // The shorter side is scaled by the same factor: 500 × 1024 / 1000 = 512. A maximum of 0 keeps
    // the size. For 4000 × 1 the height would be 16 / 4000, which rounds to 0, so it is held at 1.
    const Case cases[] = {
        {1000, 500, 1024, 1024, 512}, {500, 1000, 1024, 512, 1024}, {300, 200, 0, 300, 200},
        {100, 50, 1024, 1024, 512},   // smaller sources grow too
        {8, 2, 10, 10, 2},           // 2.5 rounds to 2
        {8, 2, 14, 14, 4},           // 3.5 rounds to 4
        {2, 8, 10, 2, 10},           {4000, 1, 16, 16, 1},  // never below one pixel
    };
    for (const Case& c : cases) {
        const auto source = Filled(c.width, c.height, {10, 20, 30, 255});
        // A null watermark leaves the picture unmarked, and its three size and margin values do
        // not matter then.
        const Platform::DecodedImage image = Decode(MiscUtilities::TextureToPNG(*source, nullptr, 0, 0, 0, c.maxSize));
        EXPECT_EQ(image.width, c.outWidth) << c.width << "x" << c.height << " to " << c.maxSize;
        EXPECT_EQ(image.height, c.outHeight) << c.width << "x" << c.height << " to " << c.maxSize;
        EXPECT_EQ(image.pixels.front(), (Color32{10, 20, 30, 255}));
    }
}

TEST_F(MiscUtilitiesTest, TheExportSamplesBilinearlyAndLeavesTheActiveTargetAsItWas) {
    // Black on the left, white on the right: halved, the middle columns are grey.
    auto source = std::make_unique<Platform::Texture2D>(4, 1);
    source->SetPixels32(std::vector<Color32>{{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}});
    Platform::RenderTexture* active = Platform::RenderTexture::GetTemporary(8, 8);
    Platform::RenderTexture::SetActive(active);
    // Each of the two output columns falls between two source columns of one colour, so the
    // bilinear mix is pure black on the left and pure white on the right.
    const Platform::DecodedImage image = Decode(MiscUtilities::TextureToPNG(*source, nullptr, 0, 0, 0, 2));
    ASSERT_EQ(image.width, 2);
    EXPECT_EQ(image.pixels[0], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(image.pixels[1], (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Platform::RenderTexture::Active(), active);
    // The one temporary still counted is the test's own, taken before the export.
    EXPECT_EQ(Platform::RenderTexture::TemporariesInUse(), 1) << "the export's own target went back";
    // Deactivated before it is released, so that no released target stays active.
    Platform::RenderTexture::SetActive(nullptr);
    Platform::RenderTexture::ReleaseTemporary(active);
}

TEST_F(MiscUtilitiesTest, TheWatermarkBlendsTruncatedAtTheLowerRightWithinItsMargins) {
    const auto picture = Filled(100, 50, {100, 100, 100, 255});
    const auto mark = Filled(10, 10, {200, 0, 0, 128});
    // 20 × 20 pixels, 10 from the right, 5 from the bottom: columns 70..89, rows 5..24.
    const Platform::DecodedImage image = Decode(MiscUtilities::TextureToPNG(*picture, mark.get(), 0.2f, 0.1f, 0.1f, 0));
    ASSERT_EQ(image.width, 100);
    const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y) * 100 + static_cast<std::size_t>(x)]; };
    // Green and blue tell cutting from rounding: 49.8 would round to 50.
    const Color32 blended{150, 49, 49, 255};  // 128/255 × 200 + 127/255 × 100 = 150.2, 49.8 truncated
    const Color32 plain{100, 100, 100, 255};
    // Two opposite corners lie inside the mark; the four points after them lie one pixel beyond
    // its left, right, lower and upper edge.
    EXPECT_EQ(at(70, 5), blended);
    EXPECT_EQ(at(89, 24), blended);
    EXPECT_EQ(at(69, 5), plain);
    EXPECT_EQ(at(90, 5), plain);
    EXPECT_EQ(at(70, 4), plain);
    EXPECT_EQ(at(70, 25), plain);
}

TEST_F(MiscUtilitiesTest, ATransparentOrOversizedWatermarkChangesOnlyWhatItCovers) {
    const auto picture = Filled(40, 20, {100, 100, 100, 255});
    const auto clear = Filled(4, 4, {255, 0, 0, 0});
    for (const Color32& pixel : Decode(MiscUtilities::TextureToPNG(*picture, clear.get(), 0.5f, 0, 0, 0)).pixels)
        EXPECT_EQ(pixel, (Color32{100, 100, 100, 255}));
    // Wider than the picture and pushed past its left edge: what lies outside is dropped.
    const auto opaque = Filled(4, 1, {0, 0, 0, 255});
    // The mark is 1.5 × 40 = 60 pixels wide and 15 high. Its right edge meets the picture's, so it
    // starts at column -20, and the first row is covered from column 0 to 39.
    const Platform::DecodedImage image = Decode(MiscUtilities::TextureToPNG(*picture, opaque.get(), 1.5f, 0, 0, 0));
    EXPECT_EQ(image.pixels[0], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(image.pixels[39], (Color32{0, 0, 0, 255}));
}

}  // namespace
