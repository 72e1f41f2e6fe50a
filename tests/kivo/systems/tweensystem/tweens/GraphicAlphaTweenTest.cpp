#include <gtest/gtest.h>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AlphaTestSupport.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenEditorExtensions.h"
#include "platform/render/Color.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::UIGraphicAlphaTweenEditorExtensions;
using Platform::Color;

class GraphicAlphaTweenTest : public TweenTest {};

TEST_F(GraphicAlphaTweenTest, TheFadeKeepsTheColourAlsoWhenItChangesDuringTheFade) {
    Platform::UI::Image* image = MakeFaded<ImageAlpha>("Image", 1.0f);
    image->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    UIGraphicAlphaTweenEditorExtensions::AlphaTween(image, 0.0f, TweenSettings::Linear(1));
    Tick();
    EXPECT_EQ(image->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.75f}));

    image->SetColor({0.9f, 0.8f, 0.7f, 0.75f});
    Tick();
    EXPECT_EQ(image->GetColor(), (Color{0.9f, 0.8f, 0.7f, 0.5f}));
}

}  // namespace
