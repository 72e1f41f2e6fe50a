#pragma once
// The simulated device a run plays on, chosen by name or described in a file: the program's
// "--device phone|tablet|FILE". A named device is a whole profile; a file holds one JSON object
// whose members set fields over the phone, each named as its DeviceProfile field ("model",
// "apiLevel", "installerPackageName", ...) or, for the screen (ScreenSettings), "width", "height",
// "dpi" and "safeArea" ({"x", "y", "width", "height"} in pixels). "region" takes a two-letter
// code, "systemLanguage" a language's name ("English"), "intentExtras" an object of texts or null.
//
//   phone    the defaults: 1080 x 1920 pixels at 440 dpi
//   tablet   1600 x 2560 pixels at 320 dpi, a tablet ("Spyglade Tab T-1")
//
// A member the profile does not have, or of the wrong type, throws DeviceProfileError naming the
// file and the member; nothing of a refused file is applied. A new field of the profile adds its
// line to the table in DeviceProfileReader.cpp.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/app/Engine.h"

namespace Platform {

class DeviceProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceProfileReader {
public:
    static constexpr std::string_view Phone = "phone";
    static constexpr std::string_view Tablet = "tablet";

    // A named device, else the file of that path.
    static void Apply(std::string_view device, EngineOptions& options);
    // The members of the object over the options; `source` names it in errors.
    static void ApplyJson(const nlohmann::json& fields, std::string_view source, EngineOptions& options);
    static void ApplyFile(const std::filesystem::path& file, EngineOptions& options);
};

}  // namespace Platform
