/*
 * Checks that texts bound to a localization key show the current language and follow each later
 * change of it. The fixture writes an English and a Turkish language file with the same keys and
 * then initializes localization, so a test begins in English. A binding is made either by a
 * SetLocalizedText call or by a component that holds a key and binds while it is enabled. The
 * tests read the shown text to see that a binding works, and count trackers and OnLanguageChanged
 * listeners to see that none is doubled or left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/CompositeLocalizationTracker.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/localization/TextLocalizationTracker.h"
#include "kivo/systems/localization/components/LocalizedCompositeRichText.h"
#include "kivo/systems/localization/components/LocalizedRichText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

namespace LocalizationTesting {
namespace {

using Kivo::Core::Tools::CompositeRichText;
using Kivo::Systems::Localization::CompositeLocalizationTracker;
using Kivo::Systems::Localization::LocalizedTextHandlerExtensions;
using Kivo::Systems::Localization::TextLocalizationTracker;
using Kivo::Systems::Localization::Components::LocalizedCompositeRichText;
using Kivo::Systems::Localization::Components::LocalizedRichText;
using Platform::GameObject;
using Platform::UI::Text;

class LocalizedTextTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // Entries of the nested "menu" object are addressed with a dot, as in "menu.play", and {n}
        // is filled from the argument of that name. Both files are written before Initialize so
        // that both languages exist when localization starts.
        WriteLanguage("en", R"({"menu": {"play": "Play", "quit": "Quit"}, "score": "Score {n}"})");
        WriteLanguage("tr", R"({"menu": {"play": "Oyna", "quit": "Çık"}, "score": "Puan {n}"})");
        Initialize();
    }

    static Text* MakeText(const char* name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::CreateUI(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object->AddComponent<Text>();
    }
    // Looks at the components of the object itself, which lets a test tell a tracker on the root
    // from one on a child.
    template <typename T>
    static int CountOf(const GameObject& object) {
        std::vector<T*> found;
        object.GetComponents(found);
        return static_cast<int>(found.size());
    }
};

TEST_F(LocalizedTextTest, ABoundTextShowsItsKeyAndFollowsEveryChange) {
    Text* title = MakeText("Title");
    Text* score = MakeText("Score");
    LocalizedTextHandlerExtensions::SetLocalizedText(title, "menu.play");
    // With n = 42 the English "Score {n}" gives "Score 42". After the switch the Turkish template
    // gives "Puan 42" without the argument being passed again.
    LocalizedTextHandlerExtensions::SetLocalizedText(score, "score", {{"n", 42}});
    EXPECT_EQ(title->GetText(), "Play");
    EXPECT_EQ(score->GetText(), "Score 42");
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(title->GetText(), "Oyna");
    EXPECT_EQ(score->GetText(), "Puan 42") << "the arguments are kept";
}

TEST_F(LocalizedTextTest, BindingTheSameTextAgainKeepsOneTrackerWithTheNewKey) {
    Text* title = MakeText("Title");
    LocalizedTextHandlerExtensions::SetLocalizedText(title, "menu.play");
    LocalizedTextHandlerExtensions::SetLocalizedText(title, "menu.quit");
    EXPECT_EQ(title->GetText(), "Quit");
    // The second call must take over the existing tracker. With two of them, the one for
    // "menu.play" could write "Oyna" over "Çık" at the next language change.
    EXPECT_EQ(CountOf<TextLocalizationTracker>(*title->GetGameObject()), 1);
    EXPECT_EQ(LocalizationAdmin::OnLanguageChanged.Count(), 1u);
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(title->GetText(), "Çık");
}

TEST_F(LocalizedTextTest, AGoneTextIsLeftAloneAndADestroyedOneStopsFollowing) {
    // The cast gives the null pointer the type Text*, since SetLocalizedText also takes
    // composites. The call has to return without doing anything.
    LocalizedTextHandlerExtensions::SetLocalizedText(static_cast<Text*>(nullptr), "menu.play");
    Text* title = MakeText("Title");
    LocalizedTextHandlerExtensions::SetLocalizedText(title, "menu.play");
    Platform::Destroy(title->GetGameObject());
    // Binds once more after Destroy but before a frame has run. The listener count after that
    // frame must be 0, so neither this call nor the first binding may leave a listener.
    LocalizedTextHandlerExtensions::SetLocalizedText(title, "menu.quit");
    RunFrames(1);
    EXPECT_EQ(LocalizationAdmin::OnLanguageChanged.Count(), 0u);
    // A listener left behind would now write to the destroyed text. The switch also sets the
    // language for the second half, which is why the hidden text below expects "Oyna".
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);

    GameObject* hidden = GameObject::CreateUI("Hidden");
    // Made inactive before the components are added, so the tracker never wakes. The text is still
    // written at once, and releasing the listener cannot depend on the tracker having been awake.
    hidden->SetActive(false);
    Text* asleep = hidden->AddComponent<Text>();
    LocalizedTextHandlerExtensions::SetLocalizedText(asleep, "menu.play");
    EXPECT_EQ(asleep->GetText(), "Oyna");
    Platform::Destroy(hidden);
    RunFrames(1);
    EXPECT_EQ(LocalizationAdmin::OnLanguageChanged.Count(), 0u) << "a tracker that never woke lets go too";
    LocalizationAdmin::SetLanguage(SystemLanguage::English);
}

TEST_F(LocalizedTextTest, ACompositeShowsTheTextOnEveryPart) {
    GameObject* root = GameObject::CreateUI("Label");
    MakeText("Shadow", root);
    MakeText("Face", root);
    auto* composite = root->AddComponent<CompositeRichText>();
    composite->OnValidate();
    LocalizedTextHandlerExtensions::SetLocalizedText(composite, "menu.quit");
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    for (const auto& part : composite->Texts) EXPECT_EQ(part->GetText(), "Çık");
    // The binding sits on the root as one composite tracker, and no text tracker is added beside
    // it.
    EXPECT_EQ(CountOf<CompositeLocalizationTracker>(*root), 1);
    EXPECT_EQ(CountOf<TextLocalizationTracker>(*root), 0);
}

TEST_F(LocalizedTextTest, ADesignerTextShowsItsKeyWhileEnabledAndCatchesUpWhenEnabledAgain) {
    GameObject* object = GameObject::CreateUI("Title");
    // The object stays inactive until the key is set, so the component already has its key when it
    // is first enabled.
    object->SetActive(false);
    auto* localized = object->AddComponent<LocalizedRichText>();
    localized->SetKey("menu.play");
    object->SetActive(true);
    Text* text = object->GetComponent<Text>();
    ASSERT_NE(text, nullptr) << "it brings its text component";
    EXPECT_EQ(text->GetText(), "Play");
    // The switch to Turkish happens while the component is disabled, so "Play" stays. Enabling it
    // again reads the language of that moment and goes straight to "Oyna".
    localized->SetEnabled(false);
    LocalizationAdmin::SetLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(text->GetText(), "Play") << "not bound while disabled";
    localized->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "Oyna");

    GameObject* label = GameObject::CreateUI("Label");
    label->SetActive(false);
    MakeText("Face", label);
    auto* composite = label->AddComponent<CompositeRichText>();
    composite->OnValidate();
    // The language is still Turkish from the steps above, so the first text expected here is
    // "Çık".
    label->AddComponent<LocalizedCompositeRichText>()->SetKey("menu.quit");
    label->SetActive(true);
    EXPECT_EQ(composite->GetText(), "Çık");
    LocalizationAdmin::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(composite->GetText(), "Quit");

    auto* unkeyed = GameObject::CreateUI("Unkeyed")->AddComponent<LocalizedRichText>();
    EXPECT_EQ(unkeyed->GetGameObject()->GetComponent<Text>()->GetText(), "") << "no key, no text";
}

}  // namespace
}  // namespace LocalizationTesting
