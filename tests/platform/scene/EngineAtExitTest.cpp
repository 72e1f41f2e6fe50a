// An engine kept until the process exits (in a static, as the benchmarks keep theirs) destroys the
// objects left in its scenes at exit, after the statics made since it. The lists their components
// leave on the way out are such statics: they must still be there. Each case exits in a child.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;

struct LeftObject {
    const char* name;
    std::function<void()> make;
};

void PrintTo(const LeftObject& left, std::ostream* out) { *out << left.name; }

class EngineAtExitTest : public Testing::PlatformTest, public ::testing::WithParamInterface<LeftObject> {};

TEST_P(EngineAtExitTest, ExitsCleanlyWithTheObjectLeftInTheScene) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LeaveEngineToExit();
            GetParam().make();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

template <typename T>
std::function<void()> On(bool ui = false) {
    return [ui] { (ui ? GameObject::CreateUI("Left") : GameObject::Create("Left"))->AddComponent<T>(); };
}

INSTANTIATE_TEST_SUITE_P(
    Components, EngineAtExitTest,
    ::testing::Values(LeftObject{"SpriteRenderer", On<Platform::SpriteRenderer>()},
                      LeftObject{"PolygonCollider2D", On<Platform::PolygonCollider2D>()},
                      LeftObject{"Camera", On<Platform::Camera>()},
                      LeftObject{"ParticleSystem", On<Platform::ParticleSystem>()},
                      LeftObject{"Canvas", On<Platform::UI::Canvas>(true)},
                      LeftObject{"EventSystem", On<Platform::UI::EventSystem>()},
                      LeftObject{"GraphicRaycaster",
                                 [] {
                                     GameObject* object = GameObject::CreateUI("Left");
                                     object->AddComponent<Platform::UI::Canvas>();
                                     object->AddComponent<Platform::UI::GraphicRaycaster>();
                                 }}),
    [](const ::testing::TestParamInfo<LeftObject>& info) { return std::string(info.param.name); });

}  // namespace
