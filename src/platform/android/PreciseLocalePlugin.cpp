/*
 * Answers an app's questions about language, region and currency from the device profile. Two
 * constant tables do the translating: one gives the language's code by its position in the
 * engine's enum, the other gives a region its currency. AddRead turns each answer into a Java
 * method without arguments and fetches the profile inside the call, not when the class is made.
 */
#include "platform/android/PreciseLocalePlugin.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/android/AndroidDevice.h"

namespace Platform {

namespace {

// In the engine's order of languages.
constexpr std::array<std::string_view, SystemLanguageCount> languageCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", ""};

// Both views point at string literals, so a Currency can be copied and returned freely without its
// text going away.
struct Currency {
    std::string_view code;
    std::string_view symbol;
};
constexpr Currency euro{"EUR", "€"};
constexpr Currency dollar{"USD", "$"};
constexpr std::pair<std::string_view, Currency> regionCurrencies[] = {
    {"AT", euro}, {"BE", euro}, {"CY", euro}, {"DE", euro}, {"EE", euro}, {"ES", euro}, {"FI", euro},
    {"FR", euro}, {"GR", euro}, {"HR", euro}, {"IE", euro}, {"IT", euro}, {"LT", euro}, {"LU", euro},
    {"LV", euro}, {"MT", euro}, {"NL", euro}, {"PT", euro}, {"SI", euro}, {"SK", euro},
    {"US", dollar}, {"GB", {"GBP", "£"}}, {"TR", {"TRY", "₺"}}, {"JP", {"JPY", "¥"}}, {"RU", {"RUB", "₽"}},
    {"BR", {"BRL", "R$"}}, {"CA", {"CAD", "$"}}, {"IN", {"INR", "₹"}}, {"KR", {"KRW", "₩"}},
};

// The match is exact and case matters: "FR" gives the euro, while "fr" or an unlisted "CH" falls
// back to the dollar.
Currency RegionCurrency(std::string_view region) {
    const auto found = std::find_if(std::begin(regionCurrencies), std::end(regionCurrencies),
                                    [&](const auto& entry) { return entry.first == region; });
    return found == std::end(regionCurrencies) ? dollar : found->second;
}

template <typename Answer>
void AddRead(JavaClass& javaClass, const char* name, Answer answer) {
    javaClass.Statics().AddMethod(name, [answer](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(std::string(answer(AndroidDevice::Profile())));
    });
}

}  // namespace

std::string PreciseLocalePlugin::LanguageCode(SystemLanguage language) {
    // A negative enum value becomes a huge index here, so the one bound check below covers both
    // ends and gives the empty code.
    const auto index = static_cast<std::size_t>(language);
    return index < languageCodes.size() ? std::string(languageCodes[index]) : std::string();
}

std::shared_ptr<const JavaClass> PreciseLocalePlugin::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    AddRead(*javaClass, "getRegion", [](const DeviceProfile& device) { return device.region; });
    AddRead(*javaClass, "getLanguage", [](const DeviceProfile& device) { return LanguageCode(device.systemLanguage); });
    // The separator is always there: an empty language code with region "DE" gives "_DE".
    AddRead(*javaClass, "getLanguageID", [](const DeviceProfile& device) {
        return LanguageCode(device.systemLanguage) + "_" + device.region;
    });
    // Code and symbol fall back separately. A profile for "DE" that sets only the code "CHF"
    // answers "CHF" here and "€" for the symbol.
    AddRead(*javaClass, "getCurrencyCode", [](const DeviceProfile& device) {
        return device.currencyCode.empty() ? std::string(RegionCurrency(device.region).code) : device.currencyCode;
    });
    AddRead(*javaClass, "getCurrencySymbol", [](const DeviceProfile& device) {
        return device.currencySymbol.empty() ? std::string(RegionCurrency(device.region).symbol) : device.currencySymbol;
    });
    return javaClass;
}

}  // namespace Platform
