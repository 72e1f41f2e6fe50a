// What the player sees of a tab screen: the tabs' colours before, during and after a slide, and
// their titles and the bar's labels in English and then in Turkish (the shipped language files).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../PictureTestSupport.h"
#include "TabTestSupport.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"

namespace UITesting {
namespace {

using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::Localization::LocalizationConfig;
using Kivo::Systems::Localization::LocalizedTextHandlerExtensions;

// In the order of the tabs: index 0 is the shop, 1 the home tab, which is active at first, and 2
// the journey.
constexpr const char* Keys[] = {"main_menu.tabs.shop", "main_menu.tabs.home", "main_menu.tabs.journey"};

// The limit of 200 lets in the slightly blended edges of white glyphs but no pixel of a panel,
// since a pure blue or red panel has two channels near 0. The panels are flat colours, so the two
// checks below can be much stricter.
bool White(Platform::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Blue(Platform::Color32 p) { return p.r < 10 && p.g < 10 && p.b > 245; }
bool Red(Platform::Color32 p) { return p.r > 245 && p.g < 10 && p.b < 10; }

class TabPictureTest : public TabTest {
protected:
    void SetUp() override {
        // The layout must be filled in before the base's SetUp, which takes the screen's
        // resolution from it. A bar of 240 leaves (240 - 120) / 2 = 60 for each outer slot.
        layout.width = 240;
        layout.height = 400;
        layout.barWidth = 240;
        TabTest::SetUp();
        LocalizationAdmin::ResetForTests();
        selected = std::make_unique<LocalizationAdmin::LanguagePersistent>("selected_language");
        LocalizationAdmin::Initialize(std::make_shared<LocalizationConfig>(), *selected);
    }
    void TearDown() override {
        // The reverse of SetUp: the admin is reset while the language object handed to it still
        // exists, and the base goes last.
        LocalizationAdmin::ResetForTests();
        selected.reset();
        TabTest::TearDown();
    }

    // Every tab's title and the bar's labels bound to the tabs' keys.
    void BindTexts(MenuViewController& menu) {
        // The tab's index picks its key, so there must not be more tabs than entries in Keys.
        for (std::size_t i = 0; i < menu.Tabs().size(); ++i)
            LocalizedTextHandlerExtensions::SetLocalizedText(
                menu.Tabs()[i]->GetGameObject()->GetComponentInChildren<Platform::UI::Text>(true), Keys[i]);
        // The bar's children also include the background, the highlight and the icons, so a
        // child's index is no use for the key. Labels are created in tab order, and this counter
        // moves on only at a label.
        std::size_t label = 0;
        for (Platform::Transform* child : menu.Bar()->GetTransform()->Children())
            if (child->GetGameObject()->Name() == "Label")
                LocalizedTextHandlerExtensions::SetLocalizedText(child->GetGameObject()->GetComponent<Platform::UI::Text>(),
                                                                Keys[label++]);
    }
    std::unique_ptr<Platform::RenderTarget> Picture(const char* name) {
        return RenderPicture(layout.width, layout.height, name);
    }
    // The ink of the title, in the band it is drawn in.
    static PixelBox TitleInk(const Platform::RenderTarget& frame) { return BoxOf(frame, 0, 300, 240, 60, White); }
    // The ink of the active label, just above the bar's bottom.
    static PixelBox LabelInk(const Platform::RenderTarget& frame) { return BoxOf(frame, 0, 10, 240, 30, White); }

    std::unique_ptr<LocalizationAdmin::LanguagePersistent> selected;
};

TEST_F(TabPictureTest, ThreeTabsSlideFromOneToTheNextAndTheirTextsFollowTheLanguage) {
    MenuViewController* menu = ShowMenu();
    BindTexts(*menu);
    // The widths measured below are compared as English against Turkish, so nothing after this
    // line makes sense from another starting language.
    ASSERT_EQ(LocalizationAdmin::CurrentLanguage(), Platform::SystemLanguage::English);

    auto before = Picture("tabs-1-before.png");
    // The height 250 lies between the bar, which ends at 200, and the title, which starts at 300,
    // so these samples meet only the tab's panel.
    EXPECT_TRUE(Blue(before->GetPixel(20, 250))) << "the home tab fills the screen";
    EXPECT_TRUE(Blue(before->GetPixel(220, 250)));
    EXPECT_GT(TitleInk(*before).count, 0) << "its title is drawn";
    const int homeWidth = TitleInk(*before).Width();
    EXPECT_GT(LabelInk(*before).count, 0) << "and the active label";

    int right = -1;
    // The last slot runs from 180 to 240, so 230 falls into it.
    ASSERT_TRUE(menu->Bar()->TryGetButtonAtPointerPos({230, 50}, right));
    auto tap = At(230, 50);
    menu->Bar()->OnPointerClick(tap);
    RunFrames(1, 0.15);  // half the slide
    auto during = Picture("tabs-2-during.png");
    EXPECT_TRUE(Blue(during->GetPixel(60, 250))) << "the home tab leaves to the left";
    EXPECT_TRUE(Red(during->GetPixel(180, 250))) << "the journey tab comes in from the right";
    // Halfway, the container has moved by 120 of its 240, so the two tabs meet at x = 120. Samples
    // 5 to either side of it pin the slide down closely.
    EXPECT_TRUE(Blue(during->GetPixel(115, 250)));
    EXPECT_TRUE(Red(during->GetPixel(125, 250)));

    // With the first 0.15 s this makes 0.45 s, past the end of the 0.3 s slide.
    RunFrames(2, 0.15);
    auto after = Picture("tabs-3-after.png");
    EXPECT_TRUE(Red(after->GetPixel(20, 250)));
    EXPECT_TRUE(Red(after->GetPixel(220, 250)));
    const PixelBox english = TitleInk(*after);
    EXPECT_GT(english.count, 0);
    EXPECT_NE(english.Width(), homeWidth) << "\"Journey\" is not \"Home\"";
    const int englishLabel = LabelInk(*after).Width();

    // The texts are not bound again and no frames are run here: the bindings made at the start
    // have to bring the new language into the next picture.
    LocalizationAdmin::SetLanguage(Platform::SystemLanguage::Turkish);
    auto turkish = Picture("tabs-4-turkish.png");
    EXPECT_TRUE(Red(turkish->GetPixel(20, 250)));
    const PixelBox yolculuk = TitleInk(*turkish);
    EXPECT_GT(yolculuk.Width(), english.Width()) << "\"Yolculuk\" is longer than \"Journey\"";
    EXPECT_GT(LabelInk(*turkish).Width(), englishLabel) << "so is its label";
    EXPECT_EQ(menu->Tabs()[2]->GetGameObject()->GetComponentInChildren<Platform::UI::Text>()->GetText(), "Yolculuk");
}

}  // namespace
}  // namespace UITesting
