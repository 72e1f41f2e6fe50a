#pragma once
// What the simulated device reports about itself. One profile per engine (EngineOptions); tests
// set what they need, the program takes the defaults. Issues that need another fact add it here.

#include <map>
#include <optional>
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

    // The package that installed the app (the package manager's installer and initiating
    // package); the Play Store's by default.
    std::string installerPackageName = "com.android.vending";
    // The Android API level (Build.VERSION.SDK_INT).
    int apiLevel = 33;
    // The installed app's version code (PackageInfo.versionCode).
    int versionCode = 1;
    // The system's dark theme, font scale and display density: the density the display-size
    // setting gives (densityDpi) and the device's own (DisplayMetrics.DENSITY_DEVICE_STABLE).
    bool nightMode = false;
    float fontScale = 1.0f;
    int densityDpi = 440;
    int stableDensityDpi = 440;
    // The music stream's volume and its maximum (AudioManager).
    int musicVolume = 8;
    int musicMaxVolume = 15;
    // Whether another app plays music (the app's MusicChecker).
    bool otherMusicPlaying = false;
    // The system's auto-rotate switch at start (Settings.System "accelerometer_rotation"); the
    // device-script line "autorotate on|off" turns it.
    bool autoRotate = true;
    // The launch intent's extras (the app's CoreLib.GetAllIntentExtras); none: a launch without them.
    std::optional<std::map<std::string, std::string>> intentExtras;
    // The memory the app's DeviceClassifier reports (GetTotalMemory), in gigabytes.
    float totalMemory = 4;
    // The operating-system text the engine reports (SystemInfo::OperatingSystem).
    std::string operatingSystem = "Android OS 13 / API-33";
    // The graphics device's vendor and name (SystemInfo).
    std::string graphicsDeviceVendor = "Spyglade";
    std::string graphicsDeviceName = "SP-1 Graphics";
    // The locale plugin's currency; empty: the region's (PreciseLocalePlugin.h).
    std::string currencyCode;
    std::string currencySymbol;
    // What the store's in-app update check answers: the update availability (1 none, 2 an update
    // available), or, when updateCheckFailure is not empty, a failed task with that text.
    int updateAvailability = 1;
    std::string updateCheckFailure;
    // When not empty, every query of the app's NativeFileManager throws java.io.IOException with
    // this text.
    std::string fileManagerFailure;
    // The player's games account on the device, under which the games manager keeps its cloud
    // strings (the peer "games-cloud"): one by default, so two data folders are two devices of
    // one player.
    std::string gamesAccount = "player-1";
    // The app store's currency (ISO 4217) and the localized prices it asks, by product id, over
    // its own list of the app's products (the resource "Vendors/StoreProducts"; vendors/
    // StoreCatalogue.h): what the billing and the phone maker's store sell the products at.
    std::string storeCurrency = "USD";
    std::map<std::string, double> storePrices;
    // The app's permission to post notifications at install (android/notifications/
    // NotificationCenter.h): "allowed", "denied", "denied-forever", "blocked" or "never-asked".
    std::string notificationPermission = "never-asked";
    // The folder of the kernel's power-supply entries the device reads its battery from
    // (android/AndroidPowerSupply.h); tests point it at a fixture folder.
    std::string powerSupplyRoot = "/sys/class/power_supply";
};

}  // namespace Platform
