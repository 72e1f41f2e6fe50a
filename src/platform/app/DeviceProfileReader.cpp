/*
 * Turns a device name or a JSON file into changes of EngineOptions. Apply picks the route: the
 * phone leaves the options as they are, the tablet overwrites a fixed set of values, and other
 * text is a path that goes through ApplyFile to ApplyJson. ApplyJson looks up each member in one
 * table of setters; a setter pairs a reader, which checks the JSON type and converts, with the
 * field it fills. Readers throw WrongType with the expectation alone, and ApplyJson adds the
 * source and the member to it. The work is done on a copy that replaces the caller's options at
 * the end.
 */
#include "platform/app/DeviceProfileReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include "platform/android/notifications/NotificationCenter.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// What a member should have been; the reader adds the file and the member.
class WrongType : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Text(const Json& value) {
    if (!value.is_string()) throw WrongType("expected a text");
    return value.get<std::string>();
}

int Whole(const Json& value) {
    // The type test comes first, so get() does not run on a text and throw the library's own
    // exception, which ApplyJson does not catch. A number written 3.0 is a float to the library
    // and is refused; 3000000000 is an integer but above the int maximum of 2147483647, so it is
    // refused instead of being cut on conversion.
    if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
        value.get<long long>() > std::numeric_limits<int>::max())
        throw WrongType("expected a whole number");
    return value.get<int>();
}

float Number(const Json& value) {
    // Whole numbers pass too: 440 and 440.0 both give 440.0f.
    if (!value.is_number()) throw WrongType("expected a number");
    return value.get<float>();
}

bool Flag(const Json& value) {
    if (!value.is_boolean()) throw WrongType("expected true or false");
    return value.get<bool>();
}

std::string Region(const Json& value) {
    std::string region = Text(value);
    // Only the form is checked, so "ZZ" passes while "de" and "DEU" fail. The casts matter because
    // isupper is undefined for a negative char, which a byte of a non-ASCII letter can be.
    if (region.size() != 2 || !std::isupper(static_cast<unsigned char>(region[0])) ||
        !std::isupper(static_cast<unsigned char>(region[1])))
        throw WrongType("expected a two-letter country code in capitals");
    return region;
}

SystemLanguage Language(const Json& value) {
    const std::optional<SystemLanguage> language = ParseSystemLanguage(Text(value));
    if (!language) throw WrongType("expected a language's name, such as \"English\"");
    return *language;
}

Rect Area(const Json& value) {
    if (!value.is_object()) throw WrongType("expected {\"x\", \"y\", \"width\", \"height\"}");
    // Starts from a fresh Rect, not from the area already in the options, so a member left out
    // keeps the Rect's default.
    Rect area;
    for (const auto& [name, number] : value.items()) {
        if (name == "x") area.x = Number(number);
        else if (name == "y") area.y = Number(number);
        else if (name == "width") area.width = Number(number);
        else if (name == "height") area.height = Number(number);
        else throw WrongType("\"" + name + "\" is not a member of a safe area");
    }
    return area;
}

std::map<std::string, double> Prices(const Json& value) {
    if (!value.is_object()) throw WrongType("expected an object of product ids and prices");
    std::map<std::string, double> prices;
    for (const auto& [id, price] : value.items()) {
        // The message names the product, because ApplyJson can add only the field's name,
        // "storePrices". A price of 0 is accepted.
        if (!price.is_number() || price.get<double>() < 0) throw WrongType("expected a price of 0 or more for \"" + id + "\"");
        prices[id] = price.get<double>();
    }
    return prices;
}

std::optional<std::map<std::string, std::string>> Extras(const Json& value) {
    // null and {} differ: null gives no extras at all, {} gives extras that are present but empty.
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) throw WrongType("expected an object of texts or null");
    std::map<std::string, std::string> extras;
    for (const auto& [key, text] : value.items()) extras[key] = Text(text);
    return extras;
}

std::string NotificationPermission(const Json& value) {
    std::string name = Text(value);
    // The parse is only a check; the profile keeps the permission as text.
    if (!Notifications::NotificationCenter::ParsePermission(name))
        throw WrongType("expected \"allowed\", \"denied\", \"denied-forever\", \"blocked\" or \"never-asked\"");
    return name;
}

using Setter = std::function<void(const Json&, EngineOptions&)>;

template <typename T, typename Read>
Setter Field(T DeviceProfile::*field, Read read) {
    return [field, read](const Json& value, EngineOptions& options) { options.device.*field = read(value); };
}

template <typename T, typename Read>
Setter ScreenField(T ScreenSettings::*field, Read read) {
    return [field, read](const Json& value, EngineOptions& options) { options.screen.*field = read(value); };
}

const std::map<std::string, Setter, std::less<>>& Fields() {
    using D = DeviceProfile;
    // Built at the first call and shared afterwards. The reader named in a line decides which JSON
    // types the field takes. The densities are separate entries: "dpi" sets the screen's alone,
    // and xdpi, ydpi, densityDpi and stableDensityDpi stay as they were unless the file sets them
    // as well.
    static const std::map<std::string, Setter, std::less<>> fields{
        {"model", Field(&D::model, Text)},
        {"xdpi", Field(&D::xdpi, Number)},
        {"ydpi", Field(&D::ydpi, Number)},
        {"tablet", Field(&D::tablet, Flag)},
        {"reachable", Field(&D::reachable, Flag)},
        {"systemLanguage", Field(&D::systemLanguage, Language)},
        {"region", Field(&D::region, Region)},
        {"advertisingId", Field(&D::advertisingId, Text)},
        {"limitAdTracking", Field(&D::limitAdTracking, Flag)},
        {"advertisingIdFailure", Field(&D::advertisingIdFailure, Text)},
        {"uniqueIdentifier", Field(&D::uniqueIdentifier, Text)},
        {"appSetId", Field(&D::appSetId, Text)},
        {"appSetIdFailure", Field(&D::appSetIdFailure, Text)},
        {"installerPackageName", Field(&D::installerPackageName, Text)},
        {"apiLevel", Field(&D::apiLevel, Whole)},
        {"versionCode", Field(&D::versionCode, Whole)},
        {"nightMode", Field(&D::nightMode, Flag)},
        {"fontScale", Field(&D::fontScale, Number)},
        {"densityDpi", Field(&D::densityDpi, Whole)},
        {"stableDensityDpi", Field(&D::stableDensityDpi, Whole)},
        {"musicVolume", Field(&D::musicVolume, Whole)},
        {"musicMaxVolume", Field(&D::musicMaxVolume, Whole)},
        {"otherMusicPlaying", Field(&D::otherMusicPlaying, Flag)},
        {"autoRotate", Field(&D::autoRotate, Flag)},
        {"intentExtras", Field(&D::intentExtras, Extras)},
        {"totalMemory", Field(&D::totalMemory, Number)},
        {"graphicsDeviceVendor", Field(&D::graphicsDeviceVendor, Text)},
        {"graphicsDeviceName", Field(&D::graphicsDeviceName, Text)},
        {"currencyCode", Field(&D::currencyCode, Text)},
        {"currencySymbol", Field(&D::currencySymbol, Text)},
        {"updateAvailability", Field(&D::updateAvailability, Whole)},
        {"updateCheckFailure", Field(&D::updateCheckFailure, Text)},
        {"fileManagerFailure", Field(&D::fileManagerFailure, Text)},
        {"gamesAccount", Field(&D::gamesAccount, Text)},
        {"storeCurrency", Field(&D::storeCurrency, Text)},
        {"storePrices", Field(&D::storePrices, Prices)},
        {"notificationPermission", Field(&D::notificationPermission, NotificationPermission)},
        {"powerSupplyRoot", Field(&D::powerSupplyRoot, Text)},
        {"width", ScreenField(&ScreenSettings::width, Whole)},
        {"height", ScreenField(&ScreenSettings::height, Whole)},
        {"dpi", ScreenField(&ScreenSettings::dpi, Number)},
        {"safeArea", ScreenField(&ScreenSettings::safeArea, Area)},
    };
    return fields;
}

// The densities of screen and device are set together so that they agree; 1600 x 2560 at 320 makes
// 5 x 8 inches. The safe area is reset, since one meant for another screen size would not fit.
// Fields not set here keep what the caller had.
void ApplyTablet(EngineOptions& options) {
    options.screen.width = 1600;
    options.screen.height = 2560;
    options.screen.dpi = 320;
    options.screen.safeArea = {};
    options.device.xdpi = options.device.ydpi = 320;
    options.device.densityDpi = options.device.stableDensityDpi = 320;
    options.device.tablet = true;
    options.device.model = "Spyglade Tab T-1";
}

}  // namespace

void DeviceProfileReader::Apply(std::string_view device, EngineOptions& options) {
    if (device == Phone) return;
    if (device == Tablet) return ApplyTablet(options);
    // The names are matched exactly, so "Tablet" is opened as a file, and a file called phone is
    // reached as "./phone".
    ApplyFile(std::filesystem::path(device), options);
}

void DeviceProfileReader::ApplyJson(const Json& fields, std::string_view source, EngineOptions& options) {
    if (!fields.is_object()) throw DeviceProfileError(fmt::format("{0}: a device is one JSON object of fields", source));
    // If the third member is wrong, the first two have changed only this copy, and the exception
    // leaves the caller's options untouched.
    EngineOptions changed = options;
    for (const auto& [name, value] : fields.items()) {
        const auto found = Fields().find(name);
        if (found == Fields().end())
            throw DeviceProfileError(fmt::format("{0}: the device has no field \"{1}\"", source, name));
        try {
            found->second(value, changed);
        } catch (const WrongType& e) {
            throw DeviceProfileError(fmt::format("{0}: field \"{1}\": {2}", source, name, e.what()));
        }
    }
    options = std::move(changed);
}

void DeviceProfileReader::ApplyFile(const std::filesystem::path& file, EngineOptions& options) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DeviceProfileError(fmt::format("{0}: cannot open the device file", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off the parser's exceptions: bad text, an empty file included, comes back as
    // a discarded value and is reported below as a DeviceProfileError.
    Json fields = Json::parse(text.str(), nullptr, false);
    if (fields.is_discarded()) throw DeviceProfileError(fmt::format("{0}: the device file is not JSON", file.string()));
    ApplyJson(fields, file.string(), options);
}

}  // namespace Platform
