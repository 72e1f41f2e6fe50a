/*
 * Loads tween descriptions from JSON assets and checks the object graph they produce, or the error
 * line when they produce none. Each test gets a private copy of the fixture assets in its
 * temporary folder, to which it can add files before loading. A load resolves nested descriptions
 * too, so a fault in a referenced asset fails the outer one. Console errors are counted
 * throughout: a sound asset logs nothing, a faulty one a single line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenField.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenField.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/DescriptionTweenField.h"
#include "kivo/systems/tweensystem/tweens/misc/RelativePositionTweenField.h"
#include "platform/resources/SettingsAssets.h"
#include "support/VectorAssertions.h"

namespace {

namespace fs = std::filesystem;
using namespace Kivo::Systems::TweenSystem;
using Helpers::TweenDescription;
using Platform::SettingsAssets;
using Testing::VectorNear;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The fixture assets copied into the test's own read-only data folder, beside which a test may
// write assets of its own.
class TweenDescriptionLoadingTest : public TweenTesting::TweenTest {
protected:
    // Points the engine's read-only data at the test's folder. The folder may still be empty at
    // this point, since assets are read when a test loads them.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = TweenTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "assets";
        return options;
    }
    void SetUp() override {
        TweenTest::SetUp();
        fs::create_directories(Resources());
        // Copies recursively because the fixtures are addressed by subfolder, as in
        // "Tweens/PopIn.json".
        fs::copy(fs::path(SPYGLADE_TESTS_DIR) / "kivo/systems/tweensystem/fixtures", Resources(),
                 fs::copy_options::recursive);
    }

    fs::path Resources() const { return TempDir() / "assets" / "Resources"; }
    // Creates missing parent folders first, since opening a stream does not. The stream is a
    // temporary, so the file is flushed and closed before the method returns and can be loaded at
    // once. Binary mode keeps the bytes as given on each platform.
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((Resources() / name).parent_path());
        std::ofstream(Resources() / name, std::ios::binary) << text;
    }

    // Throws for a null field as well as for another kind, as the cast yields null for both, so a
    // wrong kind fails the test instead of being dereferenced. The reference points into the
    // object the shared pointer owns, so the description must stay alive while it is used.
    template <typename Kind>
    static Kind& FieldAs(const std::shared_ptr<Helpers::TweenField>& field) {
        auto* kind = dynamic_cast<Kind*>(field.get());
        if (kind == nullptr) throw std::runtime_error("unexpected field kind");
        return *kind;
    }
};

// The seven entries cover different field kinds, a shared reference and an empty slot. Values are
// read back through the concrete kinds, which also proves that each kind name was resolved.
TEST_F(TweenDescriptionLoadingTest, AFixtureLoadsEveryFieldKindWithItsAuthoredValues) {
    auto description = SettingsAssets::Load<TweenDescription>("Tweens/Entrance.json");
    ASSERT_NE(description, nullptr);
    auto& sequence = FieldAs<Tweens::SequenceTweenField>(description->Field());
    EXPECT_TRUE(sequence.SetToStart);
    ASSERT_THAT(sequence.Tweens_, SizeIs(7));

    // Both references to PopIn share the one object read in this pass.
    auto& first = FieldAs<Tweens::Misc::DescriptionTweenField>(sequence.Tweens_[0].TweenField_);
    auto& second = FieldAs<Tweens::Misc::DescriptionTweenField>(sequence.Tweens_[1].TweenField_);
    ASSERT_NE(first.Description_, nullptr);
    // Compares pointers, not contents: two equal copies would fail here.
    EXPECT_EQ(first.Description_, second.Description_);
    auto& scale = FieldAs<Tweens::ScaleTweenField>(first.Description_->Field());
    EXPECT_TRUE(VectorNear(scale.StartScale_, {0, 0, 0}));
    EXPECT_TRUE(VectorNear(scale.EndScale_, {2, 2, 2}));
    EXPECT_FLOAT_EQ(scale.Duration_, 1);
    EXPECT_FLOAT_EQ(scale.Delay_, 0.5f);
    EXPECT_EQ(scale.AxisMask_, Tweens::AxisMask::XY);

    auto& relative = FieldAs<Tweens::Misc::RelativePositionTweenField>(sequence.Tweens_[2].TweenField_);
    EXPECT_TRUE(VectorNear(relative.Offset, {0, 50, 0}));
    EXPECT_FLOAT_EQ(relative.TweenSettings.Duration(), 3);
    // An ease that ends at 1 would give 1 here, so 0.5 shows that the authored ease was read.
    EXPECT_FLOAT_EQ(relative.TweenSettings.Ease().Evaluate(1), 0.5f);

    auto& multi = FieldAs<Tweens::Custom::MultiPropertyTweenField>(sequence.Tweens_[3].TweenField_);
    EXPECT_FLOAT_EQ(multi.Duration(), 0.75f);
    EXPECT_TRUE(multi.Settings.TweenRotZ);
    EXPECT_FLOAT_EQ(multi.Settings.RotZCurve.Evaluate(1), 90);

    auto& rotation = FieldAs<Tweens::RotationTweenField>(sequence.Tweens_[4].TweenField_);
    EXPECT_TRUE(VectorNear(rotation.EndRotation_, {0, 0, 45}));
    EXPECT_FLOAT_EQ(rotation.Duration_, 0.25f);
    EXPECT_FLOAT_EQ(FieldAs<Tweens::UIGraphicAlphaTweenField>(sequence.Tweens_[5].TweenField_).StartAlpha_, 1);
    // An entry without a field keeps its place in the list as null. It logs no error and does not
    // stop the sequence from giving its duration below.
    EXPECT_EQ(sequence.Tweens_[6].TweenField_, nullptr);

    EXPECT_FLOAT_EQ(sequence.Duration(), 3);
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

TEST_F(TweenDescriptionLoadingTest, AFieldStoredUnderTheOlderNameStillLoadsAndTheNewNameWins) {
    auto old = SettingsAssets::Load<TweenDescription>("Tweens/OldFade.json");
    ASSERT_NE(old, nullptr);
    auto& fade = FieldAs<Tweens::CanvasGroupAlphaTweenField>(old->Field());
    EXPECT_TRUE(fade.FromCurrentAlpha_);
    EXPECT_FLOAT_EQ(fade.EndAlpha_, 1);
    EXPECT_FLOAT_EQ(fade.Duration_, 2);

    // The two names carry different kinds, so if the older one won, the cast to a scale field
    // would throw.
    Write("Both.json", R"({"_Tween": {"$kind": "RotationTweenField"},
                           "_TweenField": {"$kind": "ScaleTweenField", "_Duration": 4}})");
    auto both = SettingsAssets::Load<TweenDescription>("Both.json");
    ASSERT_NE(both, nullptr);
    EXPECT_FLOAT_EQ(FieldAs<Tweens::ScaleTweenField>(both->Field()).Duration_, 4);
}

// A null field is valid content for a load, which returns a description. Creating a tween from it
// gives null, and one error line is logged over both steps.
TEST_F(TweenDescriptionLoadingTest, ADescriptionWithoutAFieldLoadsAndCreatesNoTween) {
    Write("Empty.json", R"({"_TweenField": null})");
    auto description = SettingsAssets::Load<TweenDescription>("Empty.json");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Field(), nullptr);
    EXPECT_EQ(description->CreateTween(Platform::GameObject::Create("Target")), nullptr);
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("has no tween field"));
}

// Each case breaks one thing, from a missing file through bad syntax and wrong value types to
// references that cannot be resolved. The outcome is the same for all: a null result and one more
// error line, which names the asset and contains the reason.
TEST_F(TweenDescriptionLoadingTest, AFaultyAssetLoadsAsNothingWithAnErrorLineNamingIt) {
    struct Case {
        std::string content;  // empty: no file at all
        std::string reason;
    };
    const Case cases[] = {
        {"", "was not found"},
        {"{ not json", "parse error"},
        {R"([1, 2])", "type must be object"},
        {R"({"_TweenField": {"$kind": "BounceField"}})", "unknown tween field kind 'BounceField'"},
        {R"({"_TweenField": {"_Duration": 1}})", "unknown tween field kind ''"},
        {R"({"_TweenField": {"$kind": "ScaleTweenField", "_Duration": "long"}})", "type must be number"},
        {R"({"_TweenField": {"$kind": "ScaleTweenField", "_Ease": {"_Easing": 99}}})", "99 is not a valid Ease"},
        {R"({"_TweenField": {"$kind": "ScaleTweenField", "_AxisMask": 0}})", "0 is not a valid AxisMask"},
        {R"({"_TweenField": {"$kind": "SequenceTweenField", "_Tweens": {"a": 1}}})", "must be an array"},
        {R"({"_TweenField": {"$kind": "DescriptionTweenField", "_Description": "Tweens/Gone.json"}})",
         "'Tweens/Gone.json' was not found"},
        {R"({"_TweenField": {"$kind": "DescriptionTweenField", "_Description": "../../outside.json"}})",
         "Not a resource name"},
        {R"({"_TweenField": {"$kind": "DescriptionTweenField", "_Description": "Tweens/LoopA.json"}})",
         "'Tweens/LoopA.json' refers back to itself"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A file name of its own keeps one case from reading what another wrote. The first case
        // writes nothing, so "Faulty0.json" does not exist when it is loaded.
        std::string name = "Faulty" + std::to_string(index++) + ".json";
        if (!c.content.empty()) Write(name, c.content);
        // The console keeps the lines of earlier cases, so the check is on the increase. Exactly
        // one line is allowed, even where the fault lies in a nested description.
        size_t errorsBefore = ConsoleErrors().size();
        EXPECT_EQ(SettingsAssets::Load<TweenDescription>(name), nullptr) << c.content;
        auto errors = ConsoleErrors();
        ASSERT_THAT(errors, SizeIs(errorsBefore + 1)) << c.content;
        // The line must name the asset that was asked for, also when the reason names a nested one
        // such as 'Tweens/Gone.json'.
        EXPECT_THAT(errors.back(), HasSubstr("Settings asset '" + name + "'")) << c.content;
        EXPECT_THAT(errors.back(), HasSubstr(c.reason)) << c.content;
    }
}

// Sharing ends with the load: references within one load yield one object, but two loads yield
// two.
TEST_F(TweenDescriptionLoadingTest, EachLoadReadsTheAssetAnewAndAFailedLoadLeavesNothingBehind) {
    // A cycle fails the load; the next load of a sound asset works as if nothing had happened.
    EXPECT_EQ(SettingsAssets::Load<TweenDescription>("Tweens/LoopA.json"), nullptr);
    auto once = SettingsAssets::Load<TweenDescription>("Tweens/PopIn.json");
    auto twice = SettingsAssets::Load<TweenDescription>("Tweens/PopIn.json");
    ASSERT_NE(once, nullptr);
    ASSERT_NE(twice, nullptr);
    // Both results are still held, so different addresses do mean different objects; a released
    // one could have had its address reused.
    EXPECT_NE(once, twice);
}

}  // namespace
