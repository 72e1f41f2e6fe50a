/*
 * Brings up the tween system, a fresh store of persistent values and localization around a test,
 * and takes them down again afterwards. Tests derive from the fixture, build their objects with
 * its helpers and then let game time pass in fixed frames. The stored values are shared through
 * Game, and Data() reaches that same store. It has to exist before localization starts, which is
 * given the selected language from it.
 */
#pragma once
// A game test with the game's localization tables, stored values and UI canvas objects for the
// home activators and their clock.

#include <memory>
#include <string>

#include "game/GameTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizationConfig.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ActivatorTests {

class ActivatorTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Kivo::Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        // Has to come before localization is initialized, because Data() dereferences this handler
        // to get the selected language.
        ZuvodoRazidav::Main::Game::SetPersistentDataHandler(
            std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>());
        Kivo::Systems::Localization::LocalizationAdmin::Initialize(
            std::make_shared<Kivo::Systems::Localization::LocalizationConfig>(), Data().SelectedLanguage);
    }
    // Undoes SetUp in reverse order, with the base fixture last. Data() must not be called once
    // the handler is null.
    void TearDown() override {
        Kivo::Systems::Localization::LocalizationAdmin::ResetForTests();
        ZuvodoRazidav::Main::Game::SetPersistentDataHandler(nullptr);
        Kivo::Systems::TweenSystem::Main::TweenAdmin::ResetForTests();
        GameTest::TearDown();
    }

    static ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() {
        return *ZuvodoRazidav::Main::Game::PersistentDataHandler();
    }

    // A UI object, under parent when one is given.
    static Platform::GameObject* Ui(const std::string& name, Platform::GameObject* parent = nullptr) {
        Platform::GameObject* object = Platform::GameObject::CreateUI(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // A composite text over one rich text on its own object.
    static Kivo::Core::Tools::CompositeRichText* TextOn(const std::string& name, Platform::GameObject* parent) {
        Platform::GameObject* object = Ui(name, parent);
        // The Text is added before OnValidate runs, so the composite has a rich text on its own
        // object to work with.
        object->AddComponent<Platform::UI::Text>();
        auto* text = object->AddComponent<Kivo::Core::Tools::CompositeRichText>();
        text->OnValidate();
        return text;
    }
    // Frames are 0.05 s, so 20 make a second. Adding 0.5 before the cast rounds to the nearest
    // frame where the cast alone would cut off: 0.3 s gives 6.5, which becomes 6 frames.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 20 + 0.5), 0.05); }
};

}  // namespace ActivatorTests
