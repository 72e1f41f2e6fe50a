#pragma once
// The engine's preferences: int, float and text entries by key, kept in "prefs.sqlite" in the
// persistent-data folder. Opened on first use and opened anew when that folder changes. Every set
// and delete is committed before it returns, so a process that dies right after loses nothing.
// Callable from any thread. Nothing throws: a failure is logged as a console error naming the file,
// and a read that fails returns its default. A corrupt file is moved aside and a new one started; a
// file that cannot be opened at all leaves the store in memory for the run.

#include <string>
#include <string_view>

namespace Platform {

class PlayerPrefs {
public:
    // An entry has one type: a set replaces the entry whatever its type, and a get of another type
    // returns the default.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Text is UTF-8 and stored as given.
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    // How many entries there are.
    static int KeyCount();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Sets are already durable against the process dying; Save also syncs them to the disk.
    static void Save();
};

}  // namespace Platform
