/*
 * Wraps SQLite's C interface so that each failing result code becomes a SqliteError and each raw
 * handle is released by its owner's destructor. OpenWith yields a connection, Prepare compiles SQL
 * on it into a Statement, and the caller then binds, steps, reads columns and resets, in that
 * order. Error details live on the connection, not the statement, so they must be read before
 * another call on that connection replaces them. A moved-from or abandoned object holds a null
 * handle: cleaning it up does nothing, and using it reports SQLITE_MISUSE.
 */
#include "platform/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace Platform {

namespace {
// SQLite's message, with the result's own text when the message says something else.
std::string Describe(int code, const char* message) {
    std::string generic = sqlite3_errstr(code);
    // Avoids saying the same thing twice: "database is locked" stays as it is, while a specific
    // constraint message gets " (constraint failed)" appended.
    if (!message || generic == message) return generic;
    return std::string(message) + " (" + generic + ")";
}

[[noreturn]] void ThrowMisuse(const char* what) { throw SqliteError(SQLITE_MISUSE, what); }
}  // namespace

// Extended codes keep the primary code in their low byte, so the mask also catches the variants:
// SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool SqliteError::IsCorruption() const {
    int primary = _code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// --- Statement ---

SqliteDatabase::Statement::Statement(Statement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)) {}

SqliteDatabase::Statement& SqliteDatabase::Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The old statement is finalized first, or its handle would leak; without the self-check
        // above, a self-move would finalize the very statement it keeps.
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(_statement); }

// SQLite calls go through here first, so an empty Statement throws instead of passing null to the
// library.
sqlite3_stmt* SqliteDatabase::Statement::Handle() const {
    if (!_statement) ThrowMisuse("the statement is not prepared");
    return _statement;
}

void SqliteDatabase::Statement::Check(int result) const {
    if (result == SQLITE_OK) return;
    sqlite3* db = sqlite3_db_handle(_statement);
    // The connection knows the extended code and a specific message; the bare result serves only
    // when there is no connection to ask.
    int code = db ? sqlite3_extended_errcode(db) : result;
    throw SqliteError(code, Describe(code, db ? sqlite3_errmsg(db) : nullptr));
}

void SqliteDatabase::Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(Handle(), index, value));
}

void SqliteDatabase::Statement::Bind(int index, double value) { Check(sqlite3_bind_double(Handle(), index, value)); }

void SqliteDatabase::Statement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not the empty text.
    const char* data = text.data() ? text.data() : "";
    Check(sqlite3_bind_text64(Handle(), index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool SqliteDatabase::Statement::Step() {
    int result = sqlite3_step(Handle());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(_statement);
    int code = sqlite3_extended_errcode(db);
    // The text is copied before Reset, because sqlite3_errmsg returns memory the connection owns
    // and may overwrite on its next call.
    std::string message = Describe(code, sqlite3_errmsg(db));
    Reset();
    throw SqliteError(code, message);
}

void SqliteDatabase::Statement::Run() {
    // Stepping on to the end matters: a statement that does return rows has not finished its work
    // at the first one.
    while (Step()) {
    }
    Reset();
}

void SqliteDatabase::Statement::Reset() noexcept {
    if (!_statement) return;
    sqlite3_reset(_statement);
    // sqlite3_reset keeps the bindings, and bound text is only a pointer into the caller's memory,
    // so they are cleared before that memory can go.
    sqlite3_clear_bindings(_statement);
}

SqliteDatabase::ColumnKind SqliteDatabase::Statement::KindOf(int column) const {
    // Ask for the kind before reading the value: once a read has converted the column, SQLite no
    // longer defines what its type call returns.
    switch (sqlite3_column_type(Handle(), column)) {
        case SQLITE_INTEGER: return ColumnKind::Integer;
        case SQLITE_FLOAT: return ColumnKind::Float;
        case SQLITE_TEXT: return ColumnKind::Text;
        case SQLITE_BLOB: return ColumnKind::Blob;
        default: return ColumnKind::Null;
    }
}

std::int64_t SqliteDatabase::Statement::Integer(int column) const { return sqlite3_column_int64(Handle(), column); }

double SqliteDatabase::Statement::Float(int column) const { return sqlite3_column_double(Handle(), column); }

std::string_view SqliteDatabase::Statement::Text(int column) const {
    // The text is fetched before its size, since this call may convert the value and so change its
    // byte count. SQL NULL gives an empty view, so only KindOf tells it from an empty text.
    const unsigned char* text = sqlite3_column_text(Handle(), column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))};
}

// --- Connection ---

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : _db(std::exchange(other._db, nullptr)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        _db = std::exchange(other._db, nullptr);
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase() { Close(); }

void SqliteDatabase::Close() noexcept {
    // close_v2 lets the connection go once the last statement is finalized, whichever comes last.
    sqlite3_close_v2(_db);
    _db = nullptr;
}

SqliteDatabase SqliteDatabase::OpenWith(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    // The handle owns its resources even when opening failed.
    SqliteDatabase database(db);
    if (result != SQLITE_OK) {
        // SQLite leaves the handle null when it cannot allocate one, so there is no connection to
        // describe the error. Otherwise Check reads the message while `database` still holds the
        // connection, which is closed as the exception unwinds.
        if (!db) throw SqliteError(result, Describe(result, nullptr));
        database.Check(result);
    }
    sqlite3_extended_result_codes(db, 1);
    return database;
}

SqliteDatabase SqliteDatabase::Open(const std::string& path) {
    return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteDatabase SqliteDatabase::OpenInMemory() {
    return OpenWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

sqlite3* SqliteDatabase::Handle() const {
    if (!_db) ThrowMisuse("the database is not open");
    return _db;
}

void SqliteDatabase::Check(int result) const {
    if (result == SQLITE_OK) return;
    int code = sqlite3_extended_errcode(_db);
    throw SqliteError(code, Describe(code, sqlite3_errmsg(_db)));
}

void SqliteDatabase::Execute(const char* sql) {
    char* message = nullptr;
    int result = sqlite3_exec(Handle(), sql, nullptr, nullptr, &message);
    if (result == SQLITE_OK) return;
    int code = sqlite3_extended_errcode(_db);
    // SQLite allocated `message`, so it is copied into a string and freed before the throw.
    std::string text = Describe(code, message);
    sqlite3_free(message);
    throw SqliteError(code, text);
}

void SqliteDatabase::VerifyIntegrity() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    // The argument 1 stops the check at the first problem, so one row is enough: "ok" or a
    // description. It is copied because Reset invalidates the view. A check that returns no row
    // counts as corruption too.
    std::string verdict = check.Step() ? std::string(check.Text(0)) : std::string("no verdict");
    check.Reset();
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so the view needs no terminating zero. The persistent flag tells
    // SQLite that the statement will be kept and reused.
    int result = sqlite3_prepare_v3(Handle(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &statement, nullptr);
    // Owned before the check, so no path leaks it. Empty SQL or a lone comment succeeds with a
    // null statement, which then throws on first use.
    Statement owned(statement);
    Check(result);
    return owned;
}

void SqliteDatabase::SetBusyTimeout(int milliseconds) { Check(sqlite3_busy_timeout(Handle(), milliseconds)); }

}  // namespace Platform
