#pragma once
// One SQLite connection and the statements prepared on it, each owned by an RAII handle. Every
// failure throws SqliteError with SQLite's result code and message; values only ever reach SQL
// through bound parameters.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    // The extended result code.
    int Code() const { return _code; }
    // The file is not a database, or its content is damaged.
    bool IsCorruption() const;

private:
    int _code;
};

class SqliteDatabase {
public:
    enum class ColumnKind { Integer, Float, Text, Blob, Null };

    class Statement {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&& other) noexcept;
        ~Statement();

        // Parameters are numbered from 1. Text is not copied: it must stay valid until Reset.
        void Bind(int index, std::int64_t value);
        void Bind(int index, double value);
        void Bind(int index, std::string_view text);

        // Runs to the next row; false when the statement is done. On failure the statement is reset
        // before the error is thrown.
        bool Step();
        // Runs a statement that returns no rows, then resets it.
        void Run();
        // Ends the current run and drops the bindings, so the statement holds no lock.
        void Reset() noexcept;

        // Columns of the current row, numbered from 0. Text stays valid until the next Step or Reset.
        ColumnKind KindOf(int column) const;
        std::int64_t Integer(int column) const;
        double Float(int column) const;
        std::string_view Text(int column) const;

        // Lets go of the handle without finalizing it (see SqliteDatabase::Abandon).
        void Abandon() noexcept { _statement = nullptr; }

    private:
        friend class SqliteDatabase;
        explicit Statement(sqlite3_stmt* statement) : _statement(statement) {}
        void Check(int result) const;
        sqlite3_stmt* Handle() const;

        sqlite3_stmt* _statement = nullptr;
    };

    SqliteDatabase() = default;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    ~SqliteDatabase();

    // Opens (creating when missing) the database file at a UTF-8 path.
    static SqliteDatabase Open(const std::string& path);
    // A private database that lives in memory until closed.
    static SqliteDatabase OpenInMemory();

    bool IsOpen() const { return _db != nullptr; }
    // Runs fixed SQL (no parameters); rows it returns are ignored.
    void Execute(const char* sql);
    // Runs SQLite's quick integrity check; throws a corruption error when the file is damaged.
    void VerifyIntegrity();
    Statement Prepare(std::string_view sql);
    // How long a statement waits for another connection's lock before failing as busy.
    void SetBusyTimeout(int milliseconds);
    void Close() noexcept;

    // Lets go of the connection without closing it. A connection inherited through fork() must
    // not be closed by the child: SQLite's clean-up could remove files the parent still uses.
    void Abandon() noexcept { _db = nullptr; }

private:
    explicit SqliteDatabase(sqlite3* db) : _db(db) {}
    static SqliteDatabase OpenWith(const std::string& path, int flags);
    void Check(int result) const;
    sqlite3* Handle() const;

    sqlite3* _db = nullptr;
};

}  // namespace Platform
