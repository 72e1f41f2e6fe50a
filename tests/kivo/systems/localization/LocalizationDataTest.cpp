#include "kivo/systems/localization/LocalizationData.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Exceptions.h"

namespace {

using Kivo::Systems::Localization::Localization::LocalizationData;
using Entries = std::map<std::string, std::string>;

Entries AllOf(const LocalizationData& data) {
    Entries entries;
    for (std::string_view key : data.GetAllKeys()) entries[std::string(key)] = *data.Get(key);
    return entries;
}

TEST(LocalizationDataTest, ObjectsFlattenToDottedKeysAndArraysAreSkipped) {
    struct Case {
        const char* what;
        const char* json;
        Entries entries;
    };
    for (const Case& c : std::vector<Case>{
             {"flat", R"({"play": "Play", "quit": "Quit"})", {{"play", "Play"}, {"quit", "Quit"}}},
             {"nested two deep", R"({"menu": {"tabs": {"shop": "Shop"}, "title": "Menu"}})",
              {{"menu.tabs.shop", "Shop"}, {"menu.title", "Menu"}}},
             {"arrays at any level", R"({"list": ["a", {"b": "c"}], "menu": {"items": [1, 2], "ok": "OK"}})",
              {{"menu.ok", "OK"}}},
             {"primitives in their text",
              R"({"int": 42, "neg": -7, "big": 18446744073709551615, "float": 1.5, "exp": 1e3, "yes": true, "no": false, "none": null})",
              {{"int", "42"},
               {"neg", "-7"},
               {"big", "18446744073709551615"},
               {"float", "1.5"},
               {"exp", "1000"},
               {"yes", "True"},
               {"no", "False"},
               {"none", ""}}},
             {"a later key replaces", R"({"a": "first", "b": "b", "a": "second"})", {{"a", "second"}, {"b", "b"}}},
             {"two objects of one name merge", R"({"m": {"x": "1", "y": "2"}, "m": {"y": "3", "z": "4"}})",
              {{"m.x", "1"}, {"m.y", "3"}, {"m.z", "4"}}},
             {"a dotted key meets a nested one", R"({"a.b": "flat", "a": {"b": "nested"}})", {{"a.b", "nested"}}},
             {"escapes and UTF-8", R"({"tr": "Ma\u011fa\u007aa \"1\"", "raw": "Çık"})",
              {{"tr", "Mağaza \"1\""}, {"raw", "Çık"}}},
             {"empty object", "{}", {}},
             {"no text", "", {}},
         }) {
        LocalizationData data(c.json);
        EXPECT_EQ(AllOf(data), c.entries) << c.what;
        EXPECT_EQ(data.Count(), c.entries.size()) << c.what;
    }
}

TEST(LocalizationDataTest, KeysKeepTheOrderTheFileFirstGaveThem) {
    LocalizationData data(R"({"z": "1", "m": {"b": "2", "a": "3"}, "z": "4", "c": null})");
    EXPECT_EQ(data.GetAllKeys(), (std::vector<std::string_view>{"z", "m.b", "m.a", "c"}));
    ASSERT_NE(data.Get("c"), nullptr) << "null is an entry";
    EXPECT_EQ(*data.Get("c"), "");
    EXPECT_EQ(data.Get("m"), nullptr) << "an object is no entry";
    EXPECT_EQ(data.Get("y"), nullptr);
}

TEST(LocalizationDataTest, TextThatIsNoJsonObjectIsRefused) {
    for (const char* json : {"[1, 2]", "\"text\"", "42", "null", "{", R"({"a": })", R"({"a": "b"} trailing)", "{'a': 1}"})
        EXPECT_THROW(LocalizationData{json}, Platform::FormatException) << json;
}

}  // namespace
