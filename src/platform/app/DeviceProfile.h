#pragma once
// What the simulated device reports about itself. One profile per engine (EngineOptions); tests
// set what they need, the program takes the defaults. Issues that need another fact add it here.

#include <string>

#include "platform/app/SystemLanguage.h"

namespace Platform {

struct DeviceProfile {
    // The device's model name, as Android's Build.MODEL gives it.
    std::string model = "Spyglade SP-1";
    // The display metrics' dots per inch along x and y.
    float xdpi = 440;
    float ydpi = 440;
    // A tablet rather than a phone.
    bool tablet = false;
    // Whether the network is reachable at start (the device-script line "network off|on" changes it).
    bool reachable = true;
    // The language the device is set to (Application::SystemLanguage()).
    SystemLanguage systemLanguage = SystemLanguage::English;
    // The region (country code) the locale plugin reports; "DE" is a country where consent is asked.
    std::string region = "DE";
    // What the advertising-id client answers: the id and whether the user limited ad tracking, or,
    // when advertisingIdFailure is not empty, a failure with that text instead of an answer.
    std::string advertisingId = "6f1d2c3b-8a47-4e95-b0c2-5d7e9a1f3c64";
    bool limitAdTracking = false;
    std::string advertisingIdFailure;
    // The device's unique identifier; when empty, one is made at the first start and kept in the
    // data folder (SystemInfo::DeviceUniqueIdentifier).
    std::string uniqueIdentifier;
    // What Google Play services answer for the App Set ID (android/AppSet.h): this id, or when it
    // is empty one made at the first request and kept in the data folder; when appSetIdFailure is
    // not empty, a failed task with that text instead.
    std::string appSetId;
    std::string appSetIdFailure;
};

}  // namespace Platform
