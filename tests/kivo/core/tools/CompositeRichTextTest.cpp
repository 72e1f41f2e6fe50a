/*
 * Checks a component that treats a list of text elements as one text. Writes go to each live
 * element, while reads look only at the first. Elements can be destroyed while still listed, so
 * the tests remove some between filling the list and using it. OnValidate fills the list from the
 * object hierarchy and reports direct children that have no text of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/app/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

namespace {

using Kivo::Core::Tools::CompositeRichText;
using Platform::GameObject;
using Platform::UI::Text;

class CompositeRichTextTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The engine owns the component, and the fixture keeps only a plain pointer to it.
        composite = GameObject::Create("Title")->AddComponent<CompositeRichText>();
    }
    Text* NewText(const std::string& name, const std::string& shown = "") {
        Text* text = GameObject::Create(name)->AddComponent<Text>();
        text->SetText(shown);
        return text;
    }
    std::vector<std::string> Shown(const std::vector<Text*>& texts) {
        std::vector<std::string> shown;
        for (Text* text : texts) shown.push_back(text->GetText());
        return shown;
    }

    CompositeRichText* composite = nullptr;
};

TEST_F(CompositeRichTextTest, SetTextSetsEveryElementAndSkipsOnesThatAreGone) {
    Text* first = NewText("First");
    Text* gone = NewText("Gone");
    Text* last = NewText("Last");
    composite->Texts = {first, gone, nullptr, last};
    // Destroys the whole object, and the component with it. The list keeps its entry, so SetText
    // meets a dead element as well as a null one and must still reach the last.
    Platform::DestroyImmediate(gone->GetGameObject());
    composite->SetText("<b>Level 3</b>");
    EXPECT_EQ(Shown({first, last}), (std::vector<std::string>{"<b>Level 3</b>", "<b>Level 3</b>"}));
    EXPECT_EQ(composite->GetText(), "<b>Level 3</b>");
}

TEST_F(CompositeRichTextTest, GetTextReadsTheFirstElementOrGivesTheEmptyText) {
    EXPECT_EQ(composite->GetText(), "") << "empty list";
    Text* first = NewText("First", "one");
    composite->Texts = {first, NewText("Second", "two")};
    EXPECT_EQ(composite->GetText(), "one");
    // Only the component is destroyed here; its object lives on, and that alone must make the
    // entry count as gone.
    Platform::DestroyImmediate(first);
    EXPECT_EQ(composite->GetText(), "") << "the first is gone: the second is not consulted";
}

TEST_F(CompositeRichTextTest, TheFontGoesToEveryLiveElementAndIsReadFromTheFirst) {
    // Only the reference is handed around: any address stands for a font here.
    int fontStandIn = 0;
    // The pointer is compared but never dereferenced, which is what makes the cast usable here.
    // Code that read the font through it would break this test.
    const auto* font = reinterpret_cast<const Platform::Font*>(&fontStandIn);
    Text* first = NewText("First");
    Text* gone = NewText("Gone");
    Text* last = NewText("Last");
    composite->Texts = {first, gone, last};
    Platform::DestroyImmediate(gone);
    composite->SetFont(font);
    EXPECT_EQ(last->GetFont(), font);
    EXPECT_EQ(composite->GetFont(), font);
    Platform::DestroyImmediate(first);
    EXPECT_EQ(composite->GetFont(), nullptr);
}

TEST_F(CompositeRichTextTest, OnValidateTakesEveryTextBelowAndReportsADirectChildWithoutOne) {
    Testing::ConsoleCapture console;
    Platform::Debug::SetEcho(false);
    GameObject* root = composite->GetGameObject();
    Text* own = root->AddComponent<Text>();
    // Parents the new object at once, because OnValidate finds texts through the transform
    // hierarchy.
    auto child = [](const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform());
        return object;
    };
    Text* label = child("Label", root)->AddComponent<Text>();
    GameObject* icon = child("Icon", root);
    Text* deep = child("Deep", icon)->AddComponent<Text>();
    // An inactive object must still be collected, or a text hidden at the time of validation would
    // drop out of the list.
    deep->GetGameObject()->SetActive(false);
    composite->OnValidate();
    std::vector<Text*> found;
    for (const auto& text : composite->Texts) found.push_back(text.GetOrNull());
    // The order matters, since reads use the first entry: the object's own text comes first, then
    // the children in order, each with what lies below it.
    EXPECT_EQ(found, (std::vector<Text*>{own, label, deep}));
    // Icon is reported although Deep below it has a text: the check wants a component on the
    // direct child itself. Label has one and isn't mentioned.
    auto errors = console.Matching("the child 'Icon' has no rich-text component");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, Platform::LogType::Error);
    EXPECT_NE(errors[0].text.find("CompositeRichText on 'Title'"), std::string::npos);
    EXPECT_EQ(console.Matching("'Label'").size(), 0u);
}

}  // namespace
