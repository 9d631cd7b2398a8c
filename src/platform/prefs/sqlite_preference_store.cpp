#include "platform/prefs/sqlite_preference_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/owner_only_files.h"

namespace platform {
namespace {

// Rollback-journal mode (the default) rather than WAL: one connection writes a few small transactions,
// so WAL's concurrency buys nothing, while here a saved store is a single file at rest and a file moved
// aside takes its journal with it. synchronous=FULL makes COMMIT wait for the disk, so a Save that
// returned survives a crash or power loss; an interrupted one is rolled back on the next open.
//
// Keys and text are BLOBs so that any bytes, NUL included, come back unchanged. A float is kept as its
// 32-bit pattern: SQLite would store a NaN REAL as NULL.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";
constexpr const char* kSelectSql = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsertSql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

constexpr int64_t kTypeString = 1;
constexpr int64_t kTypeInt = 2;
constexpr int64_t kTypeFloat = 3;

// Long enough to ride out another instance's Save, short enough not to stall a start-up.
constexpr int kBusyTimeoutMs = 500;

constexpr const char* kCorruptSuffix = ".corrupt";
// The main file first, then what SQLite keeps beside it.
constexpr const char* kFileSuffixes[] = {"", "-journal", "-wal", "-shm"};

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using Values = std::map<std::string, PreferenceValue, std::less<>>;

enum class OpenResult {
  kOpen,
  kNotOurs,      // not a database, a damaged one, or another program's: only replacing it helps
  kUnavailable,  // missing folder, permissions, locked, disk trouble: may pass
};

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.native() + std::string(suffix));
}

void logLine(const std::filesystem::path& file, std::string_view message) {
  std::cerr << "prefs: " << file.native() << ": " << message << '\n';
}

std::string describe(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

int bindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
  // data() is never null, so an empty string binds as an empty BLOB rather than NULL.
  return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

std::optional<std::string> columnBytes(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type != SQLITE_BLOB && type != SQLITE_TEXT) return std::nullopt;
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

std::optional<int64_t> columnInteger(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(statement, column);
}

// A row as another writer may have left it: anything not exactly of our shape is unreadable.
std::optional<PreferenceValue> decodeValue(sqlite3_stmt* statement) {
  const std::optional<int64_t> type = columnInteger(statement, 1);
  if (!type) return std::nullopt;
  if (*type == kTypeString) {
    if (auto text = columnBytes(statement, 2)) return PreferenceValue(std::move(*text));
  } else if (*type == kTypeInt) {
    const std::optional<int64_t> number = columnInteger(statement, 2);
    if (number && *number >= std::numeric_limits<int32_t>::min() && *number <= std::numeric_limits<int32_t>::max()) {
      return PreferenceValue(static_cast<int32_t>(*number));
    }
  } else if (*type == kTypeFloat) {
    const std::optional<int64_t> bits = columnInteger(statement, 2);
    if (bits && *bits >= 0 && *bits <= std::numeric_limits<uint32_t>::max()) {
      return PreferenceValue(std::bit_cast<float>(static_cast<uint32_t>(*bits)));
    }
  }
  return std::nullopt;
}

}  // namespace

struct SqlitePreferenceStore::Impl {
  std::filesystem::path file;
  Database db;  // null while the file could not be used
  Statement upsert;
  Statement remove;
  Values values;                             // what the getters see
  std::set<std::string, std::less<>> dirty;  // keys changed since the last good Save
  bool cleared = false;                      // the file's rows must all go on the next Save

  OpenResult open(Values& rows, std::string& error);
  void close();
  bool reconnect();
  bool moveAside();
  bool save();
  int writeChanges();
  int writeRow(const std::string& key, const PreferenceValue& value);
  int deleteRow(const std::string& key);
  int exec(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }
};

OpenResult SqlitePreferenceStore::Impl::open(Values& rows, std::string& error) {
  // SQLite gives its side files the database's mode, so an owner-only database keeps them owner-only too; side
  // files an older build left wider are narrowed. A file out of reach shows itself in the open below.
  for (const char* suffix : kFileSuffixes) {
    const std::filesystem::path part = withSuffix(file, suffix);
    std::error_code ec;
    if (*suffix == '\0' || std::filesystem::exists(part, ec)) static_cast<void>(OwnerOnlyFiles::File(part));
  }
  sqlite3* handle = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database candidate(handle);  // SQLite hands back a handle even when opening fails
  auto fail = [&](int code, OpenResult result) {
    error = describe(candidate.get(), code);
    return result;
  };
  if (rc != SQLITE_OK) return fail(rc, isDamage(rc) ? OpenResult::kNotOurs : OpenResult::kUnavailable);
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // Opening is lazy: a file of garbage shows itself here, at the first read.
  rc = sqlite3_exec(handle, kSetupSql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, isDamage(rc) ? OpenResult::kNotOurs : OpenResult::kUnavailable);

  // Our statements fail to prepare only when "prefs" is a table of another shape.
  Statement select;
  Statement upsertStatement;
  Statement removeStatement;
  for (auto [sql, target] : {std::pair{kSelectSql, &select}, std::pair{kUpsertSql, &upsertStatement},
                             std::pair{kDeleteSql, &removeStatement}}) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    target->reset(statement);
    if (rc != SQLITE_OK) {
      return fail(rc, (rc & 0xff) == SQLITE_ERROR || isDamage(rc) ? OpenResult::kNotOurs : OpenResult::kUnavailable);
    }
  }

  Values loaded;
  int skipped = 0;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::optional<std::string> key = columnBytes(select.get(), 0);
    std::optional<PreferenceValue> value = decodeValue(select.get());
    if (key && value) {
      loaded.insert_or_assign(std::move(*key), std::move(*value));
    } else {
      ++skipped;
    }
  }
  if (rc != SQLITE_DONE) return fail(rc, isDamage(rc) ? OpenResult::kNotOurs : OpenResult::kUnavailable);
  if (skipped > 0) {
    // Left in the file: a Set of the same key overwrites them.
    logLine(file, "ignored " + std::to_string(skipped) + " unreadable entries");
  }

  select.reset();
  db = std::move(candidate);
  upsert = std::move(upsertStatement);
  remove = std::move(removeStatement);
  rows = std::move(loaded);
  return OpenResult::kOpen;
}

void SqlitePreferenceStore::Impl::close() {
  upsert.reset();
  remove.reset();
  db.reset();
}

// Brings the file back after it could not be used; on success the staged changes can be written.
bool SqlitePreferenceStore::Impl::reconnect() {
  Values rows;
  std::string error;
  OpenResult result = open(rows, error);
  if (result == OpenResult::kNotOurs) {
    if (!moveAside()) return false;
    result = open(rows, error);
    if (result == OpenResult::kOpen) {
      // The new file is empty: everything the getters see has to be written.
      cleared = true;
      logLine(file,
              "unreadable file moved to " + withSuffix(file, kCorruptSuffix).native() + "; a new one was started");
    }
  }
  if (result != OpenResult::kOpen) {
    logLine(file, "cannot save (" + error + "); preferences stay in memory");
    return false;
  }
  // The file was only out of reach for a while (locked, folder missing): what it holds comes back,
  // under whatever was changed meanwhile.
  if (!cleared) {
    for (auto& [key, value] : rows) {
      if (!dirty.contains(key)) values.emplace(key, std::move(value));
    }
  }
  return true;
}

bool SqlitePreferenceStore::Impl::moveAside() {
  for (const char* suffix : kFileSuffixes) {
    const std::filesystem::path from = withSuffix(file, suffix);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    // An older ".corrupt" is replaced: only the latest bad file is worth a look.
    std::filesystem::rename(from, withSuffix(file, std::string(kCorruptSuffix) + suffix), ec);
    if (ec) {
      logLine(from, "cannot move the unreadable file aside (" + ec.message() + ")");
      return false;
    }
  }
  return true;
}

bool SqlitePreferenceStore::Impl::save() {
  if (!db && !reconnect()) return false;
  if (!cleared && dirty.empty()) return true;
  int rc = writeChanges();
  if (rc != SQLITE_OK && isDamage(rc)) {
    // The file went bad under us: what the getters see is the whole truth, so it goes to a new file.
    logLine(file, std::string("the file is damaged (") + sqlite3_errstr(rc) + ")");
    close();
    if (!reconnect()) return false;
    rc = writeChanges();
  }
  if (rc != SQLITE_OK) {
    logLine(file, std::string("cannot save (") + sqlite3_errstr(rc) + "); changes stay staged");
    return false;
  }
  dirty.clear();
  cleared = false;
  return true;
}

int SqlitePreferenceStore::Impl::writeChanges() {
  int rc = exec("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return rc;
  if (cleared) {
    rc = exec("DELETE FROM prefs");
    for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
      rc = writeRow(it->first, it->second);
    }
  } else {
    for (auto it = dirty.begin(); rc == SQLITE_OK && it != dirty.end(); ++it) {
      auto found = values.find(*it);
      rc = found != values.end() ? writeRow(found->first, found->second) : deleteRow(*it);
    }
  }
  if (rc == SQLITE_OK) rc = exec("COMMIT");
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db.get())) exec("ROLLBACK");
  return rc;
}

int SqlitePreferenceStore::Impl::writeRow(const std::string& key, const PreferenceValue& value) {
  sqlite3_stmt* statement = upsert.get();
  sqlite3_reset(statement);
  int rc = bindBytes(statement, 1, key);
  if (rc != SQLITE_OK) return rc;
  rc = std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          sqlite3_bind_int64(statement, 2, kTypeString);
          return bindBytes(statement, 3, v);
        } else if constexpr (std::is_same_v<T, int32_t>) {
          sqlite3_bind_int64(statement, 2, kTypeInt);
          return sqlite3_bind_int64(statement, 3, v);
        } else {
          sqlite3_bind_int64(statement, 2, kTypeFloat);
          return sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(v));
        }
      },
      value);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqlitePreferenceStore::Impl::deleteRow(const std::string& key) {
  sqlite3_stmt* statement = remove.get();
  sqlite3_reset(statement);
  int rc = bindBytes(statement, 1, key);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : impl(std::make_unique<Impl>()) {
  impl->file = std::move(file);
  std::string error;
  switch (impl->open(impl->values, error)) {
    case OpenResult::kOpen:
      break;
    case OpenResult::kNotOurs:
      logLine(impl->file, "not a preferences database (" + error + "); starting empty, the next Save moves it to " +
                              withSuffix(impl->file, kCorruptSuffix).native());
      break;
    case OpenResult::kUnavailable:
      logLine(impl->file, "cannot open (" + error + "); starting empty, the next Save tries again");
      break;
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { impl->save(); }

const PreferenceValue* SqlitePreferenceStore::find(std::string_view key) const {
  auto it = impl->values.find(key);
  return it == impl->values.end() ? nullptr : &it->second;
}

void SqlitePreferenceStore::put(std::string_view key, PreferenceValue value) {
  auto it = impl->values.find(key);
  if (it != impl->values.end()) {
    it->second = std::move(value);
  } else {
    impl->values.emplace(std::string(key), std::move(value));
  }
  if (!impl->dirty.contains(key)) impl->dirty.emplace(key);
}

void SqlitePreferenceStore::erase(std::string_view key) {
  auto it = impl->values.find(key);
  if (it != impl->values.end()) impl->values.erase(it);
  // Marked even when absent here: the file may hold the key while it was out of reach.
  if (!impl->dirty.contains(key)) impl->dirty.emplace(key);
}

void SqlitePreferenceStore::eraseAll() {
  impl->values.clear();
  impl->dirty.clear();
  impl->cleared = true;
}

std::vector<std::string> SqlitePreferenceStore::keys() const {
  std::vector<std::string> all;
  for (const auto& entry : impl->values) all.push_back(entry.first);
  return all;
}

bool SqlitePreferenceStore::persist() { return impl->save(); }

}  // namespace platform
