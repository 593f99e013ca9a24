/*
 * Keeps all values in memory and mirrors them to an SQLite store in a locked folder. Reads are
 * answered from the map alone; changes update the map and note the key, and Commit writes the
 * noted keys in one transaction. When the store cannot be opened or written, the failure is
 * reported once and the map goes on serving values. A damaged store is moved aside and replaced by
 * a new one.
 */
#include "engine/io/Preferences.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/Console.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// The message comes from the full result code, but `code` keeps only the low byte, the primary
// code. An extended code such as 267 (SQLITE_CORRUPT_VTAB) thus becomes 11, SQLITE_CORRUPT, and
// IsDamage recognises it.
struct StoreError : std::runtime_error {
    explicit StoreError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code & 0xFF) {}

    // A plain error from our fixed statements means that the table is not ours.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// Row and done are results of a step, not failures, so they pass through for Step to tell apart.
int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw StoreError(code);
    return code;
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &mHandle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mHandle); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(mHandle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(mHandle, place, value)); }
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must stay
    // alive and unchanged until the statement has been stepped.
    void Bind(int place, const std::string& value) {
        Check(sqlite3_bind_text64(mHandle, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    bool Step() { return Check(sqlite3_step(mHandle)) == SQLITE_ROW; }

    // The text is fetched before its length, since fetching it may convert the column and change
    // the byte count. Using the length keeps embedded zero bytes.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mHandle, column));
        return text ? std::string(text, sqlite3_column_bytes(mHandle, column)) : std::string();
    }
    // The column's stored type picks the variant's kind. The table declares no type for its
    // values, so SQLite does not convert them: 2.0 written as a float comes back as a float, not
    // as the int 2.
    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(mHandle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(mHandle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mHandle, column));
            default: return Text(column);
        }
    }

private:
    sqlite3_stmt* mHandle = nullptr;
};

// Takes the first free number: with ".damaged-1" present, the file becomes ".damaged-2". The log
// gets the matching name, because SQLite finds a store's log by adding "-wal" to the store's own
// name.
fs::path MoveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    const std::string log = file.string() + "-wal";
    if (fs::exists(log)) fs::rename(log, aside.string() + "-wal");
    fs::rename(file, aside);
    return aside;
}

// There is no conversion between kinds: for a key that holds the int 3, GetFloat gives its
// fallback and not 3.0.
template <class T>
T ValueOr(const std::optional<Preferences::Value>& value, T fallback) {
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? *held : fallback;
}

}  // namespace

// The system drops the lock when the process ends, however it ends.
class Preferences::FolderLock {
public:
    // Only a lock that is held elsewhere is an error. If the folder cannot be opened, or locking
    // fails for another reason, construction goes on without a lock.
    explicit FolderLock(const fs::path& folder) : mDescriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (mDescriptor < 0 || flock(mDescriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand.
        close(mDescriptor);
        throw std::runtime_error(
            fmt::format("another copy of the game is using {}; close it, or give this one its own --data-dir",
                        folder.string()));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (mDescriptor >= 0) close(mDescriptor);
    }

private:
    int mDescriptor;
};

// A commit appends to the write-ahead log and never syncs: it survives the death of the process at once,
// and a power cut loses the last commits at worst. The log is folded in, with a sync, only when the
// store opens and closes.
class Preferences::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(file.c_str(), &connection);
        // SQLite usually hands out a connection even when opening fails. It is owned before the
        // check, so that the throw still closes it.
        mConnection.reset(connection);
        Check(opened);
        // Closing a damaged store must not write its log into it.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Set before the log is first used, which lets SQLite keep the log's index in its own
        // memory instead of a shared "-shm" file.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }

    decltype(mValues) ReadAll() {
        Statement check(mConnection.get(), "PRAGMA quick_check");
        // A sound store answers with the single row "ok". Anything else is raised as corruption,
        // so that it takes the same path as damage that SQLite reports by itself.
        if (!check.Step() || check.Text(0) != "ok") throw StoreError(SQLITE_CORRUPT);

        decltype(mValues) values;
        mIsNew = !Statement(mConnection.get(), "SELECT 1 FROM sqlite_schema").Step();
        if (mIsNew) return values;
        // If the file has a schema but no such table, preparing this fails with SQLITE_ERROR,
        // which counts as damage.
        Statement rows(mConnection.get(), "SELECT key, value FROM preferences");
        while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
        return values;
    }

    void PrepareToWrite() {
        // The store has been read through by now, so closing may fold the log into it again.
        sqlite3_db_config(mConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        if (mIsNew) Execute("PRAGMA synchronous = OFF");
        // The first write to a log syncs its header, so one is made here rather than in a frame.
        Execute(
            "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA user_version = 1; PRAGMA synchronous = NORMAL");
    }

    void Write(const std::set<std::string>& keys, const decltype(mValues)& values) {
        // A Write that threw after BEGIN leaves its transaction open, and a second BEGIN inside it
        // would fail.
        if (!sqlite3_get_autocommit(mConnection.get())) Execute("ROLLBACK");
        Execute("BEGIN");
        // A noted key that is no longer in the map was removed. With the keys a and b noted and
        // only a = 1 in the map, row a is replaced and row b is deleted.
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            const bool kept = found != values.end();
            Statement change(mConnection.get(), kept ? "REPLACE INTO preferences VALUES (?, ?)"
                                                     : "DELETE FROM preferences WHERE key = ?");
            change.Bind(1, key);
            if (kept) std::visit([&](const auto& value) { change.Bind(2, value); }, found->second);
            change.Step();
        }
        Execute("COMMIT");
    }

private:
    void Execute(const char* sql) { Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr)); }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection{nullptr, sqlite3_close};
    bool mIsNew = false;
};

Preferences::Preferences(const fs::path& folder) {
    if (folder.empty()) return;
    // The error is ignored here because opening the store in a missing folder fails too, and that
    // failure is reported.
    std::error_code reportedByOpen;
    fs::create_directories(folder, reportedByOpen);
    // Taken outside the try block, so that a folder in use reaches the caller instead of being
    // reported as a failed save.
    mLock = std::make_unique<FolderLock>(folder);

    const fs::path file = folder / "preferences.db";
    try {
        try {
            Open(file);
        } catch (const StoreError& error) {
            if (!error.IsDamage()) throw;
            Console::Warning(
                fmt::format("the saved progress is damaged ({}); it is kept as {} and the game starts fresh",
                            error.what(), MoveAside(file).string()));
            // Unwinding out of the first Open has already closed the damaged store, and building
            // the message has moved it away, so this one starts empty. A second failure goes to
            // the outer handler.
            Open(file);
        }
    } catch (const std::exception& failure) {
        ReportUnwritable(failure);
    }
}

// Defined here, where Database and FolderLock are complete types. Members go in reverse order, so
// the store closes and folds in its log while the folder is still locked. Nothing is committed
// here; the last changes need a Commit before this.
Preferences::~Preferences() = default;

// The order matters: `mDatabase` is set only when the store is ready for writing. If it can be
// read but not written, the loaded values stay available and Commit has nothing to write to.
void Preferences::Open(const fs::path& file) {
    auto database = std::make_unique<Database>(file);
    mValues = database->ReadAll();
    database->PrepareToWrite();
    mDatabase = std::move(database);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? std::nullopt : std::optional(found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(Find(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(Find(key), fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(Find(key), std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // Equal means the same kind and the same value, so replacing the int 1 with the float 1 still
    // counts as a change.
    if (Find(key) == value) return;
    mValues.insert_or_assign(std::string(key), std::move(value));
    NoteChange(key);
}

void Preferences::Remove(std::string_view key) {
    if (mValues.erase(std::string(key))) NoteChange(key);
}

void Preferences::RemoveAll() {
    // Commit deletes only noted keys, so they are noted before the map forgets them.
    for (const auto& [key, value] : mValues) NoteChange(key);
    mValues.clear();
}

void Preferences::Commit() {
    // The flag is cleared before the write, so a failing store is tried again after the next
    // change and not in every frame.
    if (!std::exchange(mCommitDue, false) || !mDatabase) return;
    try {
        mDatabase->Write(mChanged, mValues);
        mChanged.clear();
    } catch (const StoreError& failure) {
        // The keys stay noted, and go with the next change.
        ReportUnwritable(failure);
    }
}

// A key that changes ten times in a frame is noted once, and Commit writes its latest value.
void Preferences::NoteChange(std::string_view key) {
    mChanged.emplace(key);
    mCommitDue = true;
}

void Preferences::ReportUnwritable(const std::exception& failure) {
    if (std::exchange(mWriteFailed, true)) return;
    Console::Error(fmt::format("progress cannot be saved: {}", failure.what()));
}

}  // namespace engine
