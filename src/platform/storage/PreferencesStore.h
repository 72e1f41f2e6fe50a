#pragma once
// The preferences of one data folder: a table of typed entries in "prefs.sqlite" (WAL mode, every
// change its own committed statement), or a table in memory when no file can be used. Not
// thread-safe on its own (PlayerPrefs serialises access). Operations throw SqliteError.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SqliteDatabase.h"

namespace Platform {

class PreferencesStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";
    using Problems = std::vector<std::string>;

    // Opens or creates the file in the folder. A corrupt file (with its WAL and shared-memory files)
    // is moved aside to "prefs.corrupt-N.sqlite" and a new one is started, so the run keeps saving
    // and the old data stays on disk for recovery; when no file can be used the store lives in
    // memory for the run. What went wrong is appended to `problems`, for the caller to log.
    static PreferencesStore Open(const std::filesystem::path& folder, Problems& problems);
    static PreferencesStore InMemory();

    // The database file, or "memory" for a store in memory.
    const std::string& Location() const { return _location; }

    bool HasKey(std::string_view key);
    int KeyCount();
    // An entry of another type reads as the fallback.
    int GetInt(std::string_view key, int fallback);
    float GetFloat(std::string_view key, float fallback);
    std::string GetString(std::string_view key, std::string_view fallback);

    // Each replaces the entry, whatever its type was, and is committed before it returns.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Moves committed changes from the WAL into the database file and syncs it.
    void Save();

    // Lets go of the connection without closing it (after fork(), in the child).
    void Abandon() noexcept;

private:
    enum class Kind : std::int64_t { Int = 0, Float = 1, String = 2 };

    PreferencesStore(SqliteDatabase database, std::string location);
    static SqliteDatabase OpenFile(const std::filesystem::path& file);
    static PreferencesStore Recover(const std::filesystem::path& file, const SqliteError& error, Problems& problems);
    static PreferencesStore FallBack(Problems& problems, std::string problem);

    template <typename T, typename Read>
    T Lookup(std::string_view key, Kind kind, T fallback, Read read);
    template <typename V>
    void Write(std::string_view key, Kind kind, V value);

    // The connection is declared first so that the statements are finalized before it closes.
    SqliteDatabase _database;
    std::string _location;
    SqliteDatabase::Statement _select;
    SqliteDatabase::Statement _upsert;
    SqliteDatabase::Statement _delete;
    SqliteDatabase::Statement _deleteAll;
    SqliteDatabase::Statement _checkpoint;
    SqliteDatabase::Statement _count;
};

}  // namespace Platform
