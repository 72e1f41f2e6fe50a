/*
 * Checks Android shared preferences from both sides: Java calls through the bridge, as scripts
 * make them, and the C++ SharedPreferences object over the same store. Edits gather in an editor
 * and reach a JSON file on commit, where each value sits under the name of its Java type. The
 * tests go round that loop, through restarts, type mismatches, unreadable files and failed writes,
 * and look at the file or the captured console errors to see what happened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/android/SharedPreferences.h"
#include "platform/io/File.h"
#include "platform/io/FileSystemFaults.h"
#include "support/ConsoleCapture.h"
#include "support/JavaError.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::SharedPreferences;
using Testing::JavaError;

// Gives tests the Java view through Preferences and the stored form through File and FileJson, so
// that a value written on one side can be checked on the other.
class SharedPreferencesTest : public Testing::PlatformTest {
protected:
    // The default preferences as scripts reach them, from the activity or the application.
    static AndroidJavaObject Preferences(bool fromApplication = false) {
        AndroidJavaObject activity =
            AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
        // Both contexts must lead to the same store: the first test writes through the activity
        // and reads back through the application.
        AndroidJavaObject context =
            fromApplication ? activity.Call<AndroidJavaObject>("getApplicationContext") : std::move(activity);
        return AndroidJavaClass(Platform::AndroidPreferenceManager::ClassName)
            .CallStatic<AndroidJavaObject>("getDefaultSharedPreferences", context);
    }
    static fs::path File() { return SharedPreferences::Default().File(); }
    // Throws when the file is missing or is not JSON, so call it after a successful commit.
    static json FileJson() { return json::parse(Platform::IO::File::ReadAllText(File())); }

    // Collects logged errors, letting tests assert that a problem was reported once or not at all.
    Testing::ConsoleCapture console;
};

TEST_F(SharedPreferencesTest, ValuesKeepTheirJavaTypesInTheDataFolderAcrossRestarts) {
    AndroidJavaObject editor = Preferences().Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "IABTCF_TCString", "CQabc");
    // The chain runs on the object each put returns, while commit is called on the first handle,
    // so both have to refer to one editor or these values would be lost.
    editor.Call<AndroidJavaObject>("putInt", "gdpr", 1)
        .Call<AndroidJavaObject>("putLong", "big", std::int64_t{1} << 40)
        .Call<AndroidJavaObject>("putFloat", "ratio", 0.25f)
        .Call<AndroidJavaObject>("putBoolean", "seen", true);
    EXPECT_TRUE(editor.Call<bool>("commit"));
    EXPECT_EQ(File(), DataDir() / "android" / "shared_prefs" / "com.spyglade.game_preferences.json");
    // The type name beside each value is what keeps an int apart from a long after loading. 1 <<
    // 40 is 1099511627776, too large for an int, and 0.25 is exact in binary, so it compares
    // equal.
    EXPECT_EQ(FileJson(), json::parse(R"({"IABTCF_TCString": {"string": "CQabc"}, "big": {"long": 1099511627776},
                                          "gdpr": {"int": 1}, "ratio": {"float": 0.25}, "seen": {"boolean": true}})"));

    RestartEngine();
    AndroidJavaObject preferences = Preferences(true);
    EXPECT_EQ(preferences.Call<std::string>("getString", "IABTCF_TCString", ""), "CQabc");
    EXPECT_EQ(preferences.Call<std::int32_t>("getInt", "gdpr", 0), 1);
    EXPECT_EQ(preferences.Call<std::int64_t>("getLong", "big", std::int64_t{0}), std::int64_t{1} << 40);
    EXPECT_EQ(preferences.Call<float>("getFloat", "ratio", 0.0f), 0.25f);
    EXPECT_TRUE(preferences.Call<bool>("getBoolean", "seen", false));
    EXPECT_TRUE(preferences.Call<bool>("contains", "seen"));
}

TEST_F(SharedPreferencesTest, AbsentKeysGiveTheDefaultAndAValueOfAnotherTypeIsAClassCast) {
    AndroidJavaObject preferences = Preferences();
    EXPECT_EQ(preferences.Call<std::string>("getString", "IABTCF_PurposeConsents", "none"), "none");
    // A null default must come back as a Java null. It is read as a JavaValue because a
    // std::string could not tell null from empty text.
    EXPECT_TRUE(std::holds_alternative<Platform::JavaNull>(
        preferences.Call<Platform::JavaValue>("getString", "IABTCF_PurposeConsents", nullptr)));
    EXPECT_EQ(preferences.Call<std::int32_t>("getInt", "missing", 7), 7);
    EXPECT_FALSE(preferences.Call<bool>("contains", "missing"));

    // preferences was obtained before this edit, yet the reads below have to find "count" through
    // it, so the handle cannot be a snapshot.
    preferences.Call<AndroidJavaObject>("edit").Call<AndroidJavaObject>("putInt", "count", 3).Call("apply");
    EXPECT_EQ(JavaError([&] { preferences.Call<std::string>("getString", "count", ""); }),
              "java.lang.ClassCastException: java.lang.Integer cannot be cast to java.lang.String");
    EXPECT_EQ(JavaError([&] { preferences.Call<bool>("getBoolean", "count", false); }),
              "java.lang.ClassCastException: java.lang.Integer cannot be cast to java.lang.Boolean");
    // The literal 1 crosses the bridge as a 32-bit int. "count" is also stored as an int, but the
    // error expected is about the argument and not a class cast, so the default's type is checked
    // first.
    EXPECT_NE(JavaError([&] { preferences.Call<std::int64_t>("getLong", "count", 1); }).find("IllegalArgumentException"),
              std::string::npos)
        << "a long's default is a long";
}

TEST_F(SharedPreferencesTest, AnEditorClearsFirstThenAppliesItsChangesInOrder) {
    SharedPreferences::Default().Edit().Put("old", std::string("x")).Put("kept", std::int32_t{1}).Commit();
    AndroidJavaObject editor = Preferences().Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "new", "a");
    // The clear takes out "old" and "kept", stored by the earlier commit. Of this editor's own
    // changes, "new" ends as its last value "b", "gone" is put and then removed, and putting null
    // into "nulled" removes it too, leaving one entry.
    editor.Call<AndroidJavaObject>("clear");
    editor.Call<AndroidJavaObject>("putString", "new", "b");
    editor.Call<AndroidJavaObject>("putString", "gone", "c").Call<AndroidJavaObject>("remove", "gone");
    editor.Call<AndroidJavaObject>("putString", "nulled", "d").Call<AndroidJavaObject>("putString", "nulled", nullptr);
    EXPECT_TRUE(editor.Call<bool>("commit"));
    SharedPreferences::Entries expected{{"new", std::string("b")}};
    EXPECT_EQ(SharedPreferences::Default().GetAll(), expected);
}

TEST_F(SharedPreferencesTest, FloatsThatAreNotFiniteSurviveTheFile) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    SharedPreferences::Editor editor = SharedPreferences::Default().Edit();
    // JSON has no number for NaN or the infinities, so the store needs another form for them; a
    // plain number field could not bring them back.
    for (int i = 0; i < 3; ++i) editor.Put("f" + std::to_string(i), values[i]);
    ASSERT_TRUE(editor.Commit());
    const SharedPreferences::Entries entries = SharedPreferences::Default().GetAll();
    ASSERT_EQ(entries.size(), 3u) << "the file still reads";
    // NaN is not equal to itself, so it is tested with isnan while the infinities can be compared
    // directly.
    EXPECT_TRUE(std::isnan(std::get<float>(entries.at("f0"))));
    EXPECT_EQ(std::get<float>(entries.at("f1")), values[1]);
    EXPECT_EQ(std::get<float>(entries.at("f2")), values[2]);
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_F(SharedPreferencesTest, AFileThatCannotBeReadIsMovedAsideAndReadsAsEmpty) {
    // Six ways to be unreadable: not JSON, a list at the top, an int of 2^32 that does not fit 32
    // bits, an unknown type name, a number under "string", and a value with no type around it.
    const std::string texts[] = {"not json", R"(["a list"])", R"({"k": {"int": 4294967296}})",
                                 R"({"k": {"colour": "red"}})", R"({"k": {"string": 1}})", R"({"k": "bare"})"};
    for (const std::string& text : texts) {
        fs::create_directories(File().parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // GetAll reads it.
        std::ofstream(File()) << text;
        // Errors from the previous round are dropped, so the count of one below belongs to this
        // text.
        console.Clear();
        EXPECT_TRUE(SharedPreferences::Default().GetAll().empty()) << text;
        EXPECT_EQ(console.ErrorTexts().size(), 1u) << text;
        EXPECT_FALSE(fs::exists(File())) << text;
    }
    // Six texts were moved aside in turn, so the last one carries the number 6.
    EXPECT_TRUE(fs::exists(File().parent_path() / "com.spyglade.game_preferences.corrupt-6.json"))
        << "each unreadable file is kept aside under its own name";
    EXPECT_TRUE(SharedPreferences::Default().Edit().Put("k", std::string("v")).Commit());
    EXPECT_EQ(FileJson(), json::parse(R"({"k": {"string": "v"}})"));
}

TEST_F(SharedPreferencesTest, AFailedWriteIsReportedAndLeavesTheStoredValuesWhole) {
    ASSERT_TRUE(SharedPreferences::Default().Edit().Put("k", std::string("before")).Commit());
    // Fails the first write to the temporary file. The new content goes there before it replaces
    // the real file, which is why the stored "before" survives.
    Platform::IO::FileSystemFaults::FailNth(Platform::IO::FileOperation::Write, 1, "_preferences.json.tmp");
    AndroidJavaObject editor = Preferences().Call<AndroidJavaObject>("edit");
    editor.Call<AndroidJavaObject>("putString", "k", "after");
    EXPECT_FALSE(editor.Call<bool>("commit"));
    EXPECT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_EQ(Preferences().Call<std::string>("getString", "k", ""), "before");
    // On a path, += appends to the name without a separator, giving the temporary file beside the
    // real one; a failed write must not leave it behind.
    EXPECT_FALSE(fs::exists(fs::path(File()) += ".tmp"));
}

TEST_F(SharedPreferencesTest, OnlyAContextOpensThePreferences) {
    AndroidJavaClass manager(Platform::AndroidPreferenceManager::ClassName);
    EXPECT_EQ(JavaError([&] { manager.CallStatic<AndroidJavaObject>("getDefaultSharedPreferences", nullptr); }),
              "java.lang.NullPointerException: a context is needed");
    AndroidJavaObject metrics("android.util.DisplayMetrics");
    // A real Java object of the wrong class gets a different exception from null, and the message
    // names the class it was given.
    EXPECT_EQ(JavaError([&] { manager.CallStatic<AndroidJavaObject>("getDefaultSharedPreferences", metrics); }),
              "java.lang.IllegalArgumentException: not an android.content.Context: android.util.DisplayMetrics");
    EXPECT_EQ(JavaError([&] { Preferences().Call<std::string>("getString", nullptr, ""); }),
              "java.lang.NullPointerException: a preference key is needed");
}

}  // namespace
