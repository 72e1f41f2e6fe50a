/*
 * Checks a cross-fade between two sprites on a UI image, which uses one child image as the second
 * layer and swaps the roles of the two on each further fade. The fixture sets up an image showing
 * the first sprite; the tests start fades, tick through them and compare the sprites and alphas of
 * both layers. Objects destroyed between or during fades, and a missing image, are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/CrossFadeImage.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Custom::CrossFadeImage;
using Platform::Color;
using Platform::UI::Image;
using ::testing::HasSubstr;

class CrossFadeImageTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        image = Platform::GameObject::CreateUI("Picture")->AddComponent<Image>();
        // The image keeps the sprite's address, so the sprites are fixture members that outlive
        // each fade, and the tests tell them apart by address.
        image->SetSprite(&first);
        // The type and colour are set to recognisable values so that the first test can see them
        // copied to the child.
        image->SetType(Image::Type::Sliced);
        image->SetColor({0.2f, 0.3f, 0.4f, 1});
        second.name = "second";
        third.name = "third";
    }

    // Cross-fades to the sprite and plays both fades to their end.
    TweenHandle CrossFadeTo(const Platform::Sprite& sprite) {
        // CreateAndRun returns an awaiter for both fades; closing it yields one handle for the
        // pair.
        TweenHandle handle = CrossFadeImage::CreateAndRun(image, &sprite, TweenSettings::Linear(1))
                                 .FinishAddingAndGetHandle();
        Tick(4);
        return handle;
    }
    // Gives null unless there is exactly one child, so each use also checks that no extra layer
    // was left behind.
    Image* Child() const {
        Platform::Transform* parent = image->GetTransform();
        return parent->ChildCount() == 1 ? parent->GetChild(0)->GetGameObject()->GetComponent<Image>() : nullptr;
    }

    Platform::Sprite first;
    Platform::Sprite second;
    Platform::Sprite third;
    Image* image = nullptr;
};

TEST_F(CrossFadeImageTest, TheFirstCrossFadeMakesOneStretchedChildThatFadesInOverTheImage) {
    TweenHandle handle = CrossFadeImage::CreateAndRun(image, &second, TweenSettings::Linear(1))
                             .FinishAddingAndGetHandle();
    Image* child = Child();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetGameObject()->Name(), "CrossFadeChild");
    EXPECT_EQ(child->GetSprite(), &second);
    EXPECT_EQ(child->GetType(), Image::Type::Sliced);
    // The image's colour with alpha 0, so the new layer is invisible until its fade begins.
    EXPECT_EQ(child->GetColor(), (Color{0.2f, 0.3f, 0.4f, 0}));
    // Casting to a reference throws if the child has a plain Transform, which fails the test at
    // once.
    auto& rect = dynamic_cast<Platform::RectTransform&>(*child->GetTransform());
    // Anchors from corner to corner with zero offsets make the child cover the image exactly.
    EXPECT_EQ(rect.AnchorMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (Platform::Vector2{1, 1}));
    EXPECT_EQ(rect.OffsetMin(), (Platform::Vector2{0, 0}));
    EXPECT_EQ(rect.OffsetMax(), (Platform::Vector2{0, 0}));

    Tick(2);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(child->GetColor().a, 0.5f);
    Tick(2);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(child->GetColor().a, 1);
    // The faded-out image keeps its old sprite; the new one was given to the child only.
    EXPECT_EQ(image->GetSprite(), &first);
    // The fades end at one second; the handle is checked one tick later.
    Tick();
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(CrossFadeImageTest, LaterCrossFadesTakeTurnsBetweenTheImageAndItsOneChild) {
    CrossFadeTo(second);
    Image* child = Child();

    // The child is showing the second sprite, so the hidden image takes the third and the two fade
    // the other way round.
    CrossFadeTo(third);
    EXPECT_EQ(Child(), child);
    EXPECT_EQ(image->GetSprite(), &third);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    EXPECT_FLOAT_EQ(child->GetColor().a, 0);

    // The roles swap again: the child is now the hidden layer and takes the new sprite.
    CrossFadeTo(first);
    EXPECT_EQ(Child(), child);
    EXPECT_EQ(child->GetSprite(), &first);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_FLOAT_EQ(child->GetColor().a, 1);
}

TEST_F(CrossFadeImageTest, AChildThatWasDestroyedIsMadeAnew) {
    CrossFadeTo(second);
    Platform::DestroyImmediate(Child()->GetGameObject());
    // The first fade left the image at alpha 0. Making it visible again puts it back to the state
    // in which the new sprite goes to a child.
    image->SetColor({0.2f, 0.3f, 0.4f, 1});

    CrossFadeTo(third);
    Image* child = Child();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetSprite(), &third);
    EXPECT_FLOAT_EQ(child->GetColor().a, 1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
}

TEST_F(CrossFadeImageTest, ImagesDestroyedDuringTheFadesEndBothWithTheSchedulersErrorLinesAndTheWait) {
    TweenHandle handle = CrossFadeImage::CreateAndRun(image, &second, TweenSettings::Linear(1))
                             .FinishAddingAndGetHandle();
    Tick();
    // The child goes with its parent, so both fades lose their image and each logs an error of its
    // own.
    Platform::DestroyImmediate(image->GetGameObject());
    Tick(2);

    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) {
        EXPECT_THAT(error, HasSubstr("Exception while updating GraphicAlphaTween"));
        EXPECT_THAT(error, HasSubstr(". CreateAndRun @ "));
    }
    // Only 0.75 s of the one second have passed, so the wait ended because both fades failed and
    // not because their time was up.
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(CrossFadeImageTest, AnUnsetImageIsRefused) {
    // A missing image is reported to the caller at once as an exception, not as a scheduler error
    // later.
    EXPECT_THROW(CrossFadeImage::CreateAndRun(nullptr, &second, TweenSettings::Linear(1)),
                 Platform::NullReferenceException);
}

}  // namespace
