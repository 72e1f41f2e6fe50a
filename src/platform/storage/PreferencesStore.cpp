#include "platform/storage/PreferencesStore.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/io/File.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {
// Another process (a second instance, a crash reporter) may hold the write lock for a moment.
constexpr int BusyTimeoutMilliseconds = 2000;

// Files SQLite keeps beside the database in WAL mode.
constexpr const char* SideFileSuffixes[] = {"-wal", "-shm"};

// The value column has no declared type, so each value keeps the storage class it was bound with.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Resets a statement when a run ends, so no read lock or binding outlives the call.
class RunScope {
public:
    explicit RunScope(SqliteDatabase::Statement& statement) : _statement(statement) {}
    ~RunScope() { _statement.Reset(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    SqliteDatabase::Statement& _statement;
};

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Moves the file and its side files to `aside`. A side file that cannot be moved is removed: a stale
// WAL would otherwise be replayed into the new database.
std::error_code MoveAside(const fs::path& file, const fs::path& aside) {
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) return error;
    for (const char* suffix : SideFileSuffixes) {
        fs::path side = WithSuffix(file, suffix);
        if (!fs::exists(side, error)) continue;
        fs::rename(side, WithSuffix(aside, suffix), error);
        if (error && !fs::remove(side, error) && error) return error;
    }
    return {};
}

// Doubles outside float's range would be undefined to convert; only an edited file holds them.
float ToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}
}  // namespace

PreferencesStore::PreferencesStore(SqliteDatabase database, std::string location)
    : _database(std::move(database)), _location(std::move(location)) {
    _database.Execute(CreateTable);
    _select = _database.Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    _upsert = _database.Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    _delete = _database.Prepare("DELETE FROM prefs WHERE key = ?1");
    _deleteAll = _database.Prepare("DELETE FROM prefs");
    _checkpoint = _database.Prepare("PRAGMA wal_checkpoint(PASSIVE)");
    _count = _database.Prepare("SELECT COUNT(*) FROM prefs");
}

SqliteDatabase PreferencesStore::OpenFile(const fs::path& file) {
    SqliteDatabase database = SqliteDatabase::Open(file.string());
    database.SetBusyTimeout(BusyTimeoutMilliseconds);
    // The first statement reads the header: a file that is not a database fails here.
    database.Execute("PRAGMA journal_mode = WAL");
    // In WAL mode a commit survives the process dying; Save() syncs for power loss as well.
    database.Execute("PRAGMA synchronous = NORMAL");
    database.VerifyIntegrity();
    return database;
}

PreferencesStore PreferencesStore::Open(const fs::path& folder, Problems& problems) {
    fs::path file = folder / FileName;
    try {
        return PreferencesStore(OpenFile(file), file.string());
    } catch (const SqliteError& error) {
        if (error.IsCorruption()) return Recover(file, error, problems);
        return FallBack(problems, fmt::format("PlayerPrefs: cannot open {0}: {1}.", file.string(), error.what()));
    }
}

PreferencesStore PreferencesStore::Recover(const fs::path& file, const SqliteError& error, Problems& problems) {
    fs::path aside = IO::File::CorruptAsideName(file);
    if (std::error_code moveError = MoveAside(file, aside)) {
        return FallBack(problems, fmt::format("PlayerPrefs: {0} is corrupt ({1}) and cannot be moved aside: {2}.",
                                              file.string(), error.what(), moveError.message()));
    }
    problems.push_back(fmt::format("PlayerPrefs: {0} is corrupt ({1}); it was moved to {2} and a new one was started.",
                                   file.string(), error.what(), aside.string()));
    try {
        return PreferencesStore(OpenFile(file), file.string());
    } catch (const SqliteError& retry) {
        return FallBack(problems, fmt::format("PlayerPrefs: cannot start a new {0}: {1}.", file.string(), retry.what()));
    }
}

PreferencesStore PreferencesStore::FallBack(Problems& problems, std::string problem) {
    problems.push_back(std::move(problem) + " Preferences are kept in memory for this run.");
    return InMemory();
}

PreferencesStore PreferencesStore::InMemory() { return PreferencesStore(SqliteDatabase::OpenInMemory(), "memory"); }

void PreferencesStore::Abandon() noexcept {
    for (SqliteDatabase::Statement* statement : {&_select, &_upsert, &_delete, &_deleteAll, &_checkpoint, &_count})
        statement->Abandon();
    _database.Abandon();
}

template <typename T, typename Read>
T PreferencesStore::Lookup(std::string_view key, Kind kind, T fallback, Read read) {
    RunScope run(_select);
    _select.Bind(1, key);
    if (!_select.Step() || _select.Integer(0) != static_cast<std::int64_t>(kind)) return fallback;
    return read();
}

template <typename V>
void PreferencesStore::Write(std::string_view key, Kind kind, V value) {
    RunScope run(_upsert);
    _upsert.Bind(1, key);
    _upsert.Bind(2, static_cast<std::int64_t>(kind));
    _upsert.Bind(3, value);
    _upsert.Run();
}

bool PreferencesStore::HasKey(std::string_view key) {
    RunScope run(_select);
    _select.Bind(1, key);
    return _select.Step();
}

int PreferencesStore::KeyCount() {
    RunScope run(_count);
    _count.Step();
    return static_cast<int>(_count.Integer(0));
}

int PreferencesStore::GetInt(std::string_view key, int fallback) {
    return Lookup(key, Kind::Int, fallback, [this] { return static_cast<int>(_select.Integer(1)); });
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) {
    return Lookup(key, Kind::Float, fallback, [this] {
        // SQLite stores NaN as NULL.
        if (_select.KindOf(1) == SqliteDatabase::ColumnKind::Null) return std::numeric_limits<float>::quiet_NaN();
        return ToFloat(_select.Float(1));
    });
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) {
    return Lookup(key, Kind::String, std::string(fallback), [this] { return std::string(_select.Text(1)); });
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    Write(key, Kind::Int, static_cast<std::int64_t>(value));
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Write(key, Kind::Float, static_cast<double>(value));
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) { Write(key, Kind::String, value); }

void PreferencesStore::DeleteKey(std::string_view key) {
    RunScope run(_delete);
    _delete.Bind(1, key);
    _delete.Run();
}

void PreferencesStore::DeleteAll() { _deleteAll.Run(); }

void PreferencesStore::Save() { _checkpoint.Run(); }

}  // namespace Platform
