/*
 * Names the short texts that mark which area a log line belongs to.
 */
#pragma once
// The area tags of the SDK's log lines. Callers also pass other texts; any text is accepted.

namespace Velmo::Ostrel::Core::Internal {

class Tag {
public:
    Tag() = delete;

    // These are plain character pointers, so == between two of them compares addresses; compare
    // the text instead, for example through std::string_view.
    static constexpr const char* ADS = "ADS";
    static constexpr const char* BNR = "BNR";
    static constexpr const char* INT = "INT";
    static constexpr const char* RWD = "RWD";
    static constexpr const char* DATA = "DATA";
    static constexpr const char* FB = "FB";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* IAP = "IAP";
    static constexpr const char* ASSET = "ASSET";
    // The text can differ from the constant's name, here and in NOTI, LOCAL, RATE, LCYCLE, EXEC
    // and PRV, so search a log for the text.
    static constexpr const char* DEEPLINK = "DLINK";
    static constexpr const char* NOTIFICATION = "NOTI";
    static constexpr const char* LOCALIZATION = "LOCAL";
    static constexpr const char* RATING = "RATE";
    // A plain text search for UPDATE also finds the lines tagged UPDATER.
    static constexpr const char* UPDATER = "UPDATER";
    static constexpr const char* UPDATE = "UPDATE";
    static constexpr const char* NATIVE = "NATIVE";
    static constexpr const char* CLOUD = "CLOUD";
    static constexpr const char* FAQ = "FAQ";
    static constexpr const char* LIFECYCLE = "LCYCLE";
    static constexpr const char* MEDIA = "MEDIA";
    static constexpr const char* CROSSPROMO = "CROSSPROMO";
    static constexpr const char* QUICKACTION = "QUICKACTION";
    static constexpr const char* EXECUTION = "EXEC";
    static constexpr const char* ADMIN = "ADMIN";
    static constexpr const char* PRIVACY = "PRV";
    static constexpr const char* CB = "CB";
};

}  // namespace Velmo::Ostrel::Core::Internal
