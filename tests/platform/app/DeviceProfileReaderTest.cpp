/*
 * Checks how one string, a device name or the path of a JSON file, becomes the screen and device
 * fields of an EngineOptions. The names "phone" and "tablet" pick built-in profiles, while the
 * other strings used here are paths of files in the test's temporary folder. A file's fields are
 * laid over the phone's values, so a short file is enough. A file that is refused raises
 * DeviceProfileError, whose text starts with the file's path, and the options passed in have to
 * come out as they went in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "platform/app/DeviceProfileReader.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::DeviceProfileError;
using Platform::DeviceProfileReader;
using Platform::EngineOptions;

class DeviceProfileReaderTest : public Testing::PlatformTest {
protected:
    // Returns the same path on each call, so a second call replaces the text of the first. The
    // temporary stream closes at the end of its statement, which puts the text on disk before the
    // path is handed to the reader.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = TempDir() / "device.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(DeviceProfileReaderTest, TheNamedDevicesAreThePhoneAndTheTablet) {
    EngineOptions phone;
    DeviceProfileReader::Apply("phone", phone);
    EXPECT_EQ(phone.screen.width, 1080);
    EXPECT_FALSE(phone.device.tablet);

    // A fresh EngineOptions, so nothing set by the phone above can pass for a value of the tablet.
    EngineOptions tablet;
    DeviceProfileReader::Apply("tablet", tablet);
    EXPECT_EQ(tablet.screen.width, 1600);
    EXPECT_EQ(tablet.screen.height, 2560);
    EXPECT_FLOAT_EQ(tablet.screen.dpi, 320);
    EXPECT_FLOAT_EQ(tablet.device.xdpi, 320);
    EXPECT_EQ(tablet.device.densityDpi, 320);
    EXPECT_TRUE(tablet.device.tablet);
}

TEST_F(DeviceProfileReaderTest, AFileSetsItsFieldsOverThePhone) {
    EngineOptions options;
    DeviceProfileReader::Apply(Write(R"({"installerPackageName": "com.example.sideloader", "apiLevel": 27,
        "region": "US", "systemLanguage": "Turkish", "width": 1440, "intentExtras": {"campaign": "spring"},
        "notificationPermission": "denied-forever",
        "safeArea": {"x": 0, "y": 0, "width": 1440, "height": 1800}})").string(), options);
    EXPECT_EQ(options.device.installerPackageName, "com.example.sideloader");
    EXPECT_EQ(options.device.apiLevel, 27);
    EXPECT_EQ(options.device.region, "US");
    EXPECT_EQ(options.device.systemLanguage, Platform::SystemLanguage::Turkish);
    EXPECT_EQ(options.screen.width, 1440);
    EXPECT_EQ(options.screen.height, 1920) << "what the file leaves out is the phone's";
    EXPECT_EQ(options.screen.safeArea, (Platform::Rect{0, 0, 1440, 1800}));
    // Stops the test here if the map is absent, because the next line reads through the optional.
    ASSERT_TRUE(options.device.intentExtras.has_value());
    EXPECT_EQ(options.device.intentExtras->at("campaign"), "spring");
    EXPECT_EQ(options.device.notificationPermission, "denied-forever");
    EXPECT_EQ(options.device.model, Platform::DeviceProfile{}.model);
}

TEST_F(DeviceProfileReaderTest, WhatTheProfileLacksOrOfTheWrongTypeNamesTheFileAndTheFieldAndChangesNothing) {
    struct Case {
        const char* text;
        const char* expected;  // after the file's path
    };
    // The first text puts a valid apiLevel beside an unknown field: if fields were applied as they
    // were read, 27 would already be in the options when the error came, and the check after the
    // catch would see it.
    const Case cases[] = {
        {R"({"apiLevel": 27, "colour": "red"})", ": the device has no field \"colour\""},
        {R"({"apiLevel": "27"})", ": field \"apiLevel\": expected a whole number"},
        {R"({"apiLevel": 27.5})", ": field \"apiLevel\": expected a whole number"},
        {R"({"tablet": 1})", ": field \"tablet\": expected true or false"},
        {R"({"region": "usa"})", ": field \"region\": expected a two-letter country code in capitals"},
        {R"({"systemLanguage": "Klingon"})", ": field \"systemLanguage\": expected a language's name, such as \"English\""},
        {R"({"safeArea": {"x": 0, "top": 5}})", ": field \"safeArea\": \"top\" is not a member of a safe area"},
        {R"({"intentExtras": {"n": 1}})", ": field \"intentExtras\": expected a text"},
        {R"({"notificationPermission": "maybe"})",
         ": field \"notificationPermission\": expected \"allowed\", \"denied\", \"denied-forever\", \"blocked\" or \"never-asked\""},
        {R"([1, 2])", ": a device is one JSON object of fields"},
        {"{ not json", ": the device file is not JSON"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Write(c.text);
        EngineOptions options;
        try {
            DeviceProfileReader::Apply(file.string(), options);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DeviceProfileError& e) {
            // Compares the whole message, so the path has to come first and nothing may follow the
            // expected text.
            EXPECT_EQ(std::string(e.what()), file.string() + c.expected);
        }
        EXPECT_EQ(options.device.apiLevel, Platform::DeviceProfile{}.apiLevel) << c.text;
    }
    // A path with no file behind it raises the same error type as a malformed file, so a caller
    // needs one handler for both.
    EngineOptions options;
    EXPECT_THROW(DeviceProfileReader::Apply((TempDir() / "missing.json").string(), options), DeviceProfileError);
}

}  // namespace
