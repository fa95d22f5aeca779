#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The database behind the preference store. It stays locked against other programs for as long as this lives.
class StoreFile {
public:
    enum class Cause { InUse, Disk, Unreadable };

    struct Error : std::runtime_error {
        Error(Cause cause, const char* reason) : runtime_error(reason), cause(cause) {}
        Cause cause;
    };

    /// Opens or creates it. Every operation throws an `Error` when it fails.
    explicit StoreFile(const std::string& path);

    Store::Values ReadAll();

    /// Gives each of `keys` its entry in `values`, or deletes it when it has none: all of them, or none.
    void Write(const Store::Keys& keys, const Store::Values& values);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int status) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace Engine
