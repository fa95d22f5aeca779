/*
 * Keeps the preferences in one SQLite table of keys and values. The constructor takes the lock and
 * makes the table, `ReadAll` checks the file and loads every row, and `Write` saves a set of
 * changes in one transaction. SQLite's status codes go through `Check`, which turns failures into
 * an `Error` whose cause tells the store how to react.
 */
#include "engine/platform/store_file.h"

#include <limits>

#include <sqlite3.h>

namespace Engine {
namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is asked for first, so that the byte count is that of its UTF-8 form. Using the
    // count keeps zero bytes inside a text.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Store::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        // A float widens to a double without loss, so narrowing it again gives the value that was
        // bound.
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps one
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // `SQLITE_STATIC` means that SQLite makes no copy: the string must stay alive and unchanged
    // until the statement has run. In `Write` the caller's keys and values do.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

StoreFile::StoreFile(const std::string& path) : database(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // A failed open can still give a handle. Owning it before the check gets it closed, and lets
    // `Check` read its message.
    database.reset(opened);
    Check(status);
    // In exclusive mode the lock of the first transaction is never given back. The value column has no type, so
    // each row keeps the kind it was written with.
    Execute(R"(PRAGMA locking_mode = EXCLUSIVE;
               PRAGMA journal_mode = WAL;
               PRAGMA synchronous = NORMAL;
               BEGIN EXCLUSIVE;
               CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
               COMMIT)");
}

Store::Values StoreFile::ReadAll() {
    // A file that is cut short inside a page may still give rows, but no write to it would ever succeed.
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextAt(verdict.get(), 0) != "ok") throw Error(Cause::Unreadable, "the file is damaged");

    Store::Values values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    return values;
}

void StoreFile::Write(const Store::Keys& keys, const Store::Values& values) {
    const Statement put = Prepare("REPLACE INTO preferences VALUES (?, ?)");
    const Statement drop = Prepare("DELETE FROM preferences WHERE key = ?");
    // Both statements are prepared by now, so a failure there leaves no transaction to undo.
    Execute("BEGIN");
    try {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            // A changed key without a value is one that was deleted since the last flush.
            sqlite3_stmt* statement = entry == values.end() ? drop.get() : put.get();
            Check(Bind(statement, 1, key));
            if (entry != values.end()) {
                Check(std::visit([&](const auto& value) { return Bind(statement, 2, value); }, entry->second));
            }
            Check(sqlite3_step(statement));
            // A statement that has been stepped takes no new bindings until it is reset, and the
            // next key may use the same one.
            sqlite3_reset(statement);
        }
        Execute("COMMIT");
    } catch (const Error&) {
        // Called directly rather than through `Execute`: a rollback that fails must not replace
        // the error being reported.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int StoreFile::Check(int status) const {
    switch (status) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return status;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: throw Error(Cause::InUse, sqlite3_errstr(status));
        case SQLITE_FULL:
        case SQLITE_IOERR: throw Error(Cause::Disk, sqlite3_errstr(status));
        // Other codes, such as `SQLITE_NOTADB`, count as unreadable, on which `Store::Open` tries
        // to set the file aside.
        default: throw Error(Cause::Unreadable, sqlite3_errmsg(database.get()));
    }
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

}  // namespace Engine
