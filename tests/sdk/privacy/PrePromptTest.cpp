// The pre-prompt's texts and the spacing of its layout.

#include <gtest/gtest.h>

#include "sdk/privacy/PreATTContentSizeFitter.h"
#include "sdk/privacy/PreATTNativePopup.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Privacy::PreATTContentSizeFitter;
using Velmo::Ostrel::Privacy::PreATTNativePopup;
using Texts = PreATTNativePopup::Texts;

TEST(PreATTNativePopupTest, TheLinkLabelLiesBetweenTheFirstTwoMarks) {
    EXPECT_EQ(PreATTNativePopup::MakeTexts("Accept the #Privacy Policy# to play %@", "Spyglade", "CONTINUE",
                                           "Press %@ to start"),
              (Texts{"Accept the Privacy Policy to play Spyglade", "Privacy Policy", "Press Continue to start",
                     "Continue"}));
}

// Splitting at "#" and taking the second piece threw for these, and the pre-prompt never called
// back.
TEST(PreATTNativePopupTest, ATitleWithoutTwoMarksKeepsItsTextAndHasNoLinkLabel) {
    for (const char* title : {"%@", "Accept to play", "Accept #policy"}) {
        SCOPED_TRACE(title);
        const Texts texts = PreATTNativePopup::MakeTexts(title, "Spyglade", "continue", "%@");
        EXPECT_EQ(texts.linkLabel, "");
        EXPECT_EQ(texts.title, std::string(title) == "%@" ? "Spyglade" : title);
        EXPECT_EQ(texts.description, "Continue");
    }
}

TEST(PreATTContentSizeFitterTest, Spacing) {
    EXPECT_FLOAT_EQ(PreATTContentSizeFitter::Spacing(1080, 1920, 3), 15);
    EXPECT_NEAR(PreATTContentSizeFitter::Spacing(1080, 2340, 3), 420 * 0.53 / 3 + 15, 1e-3);
    EXPECT_FLOAT_EQ(PreATTContentSizeFitter::Spacing(1200, 1920, 3), 15) << "wider than 9:16";
    EXPECT_NEAR(PreATTContentSizeFitter::Spacing(1080, 2340, 0), 420 * 0.53 + 15, 1e-3) << "one child at least";
}

}  // namespace
}  // namespace SdkTests
