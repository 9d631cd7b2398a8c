// Reading preference rows as another writer may have left them: the table the store keeps, or one of the same name
// without its column types, holding any keys, type numbers and values of every storage class. The store opens the
// file, answers every key in every type and saves a change: never a crash, whatever the rows.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/scratch_file.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace {

constexpr const char* kStoreTable =
    "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";
constexpr const char* kLooseTable = "CREATE TABLE prefs(key, type, value)";

// Binds one value of a storage class the input picks: NULL, INTEGER, REAL, TEXT or BLOB.
void BindAny(FuzzedDataProvider& input, sqlite3_stmt* statement, int index, std::string& bytes) {
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
      sqlite3_bind_null(statement, index);
      break;
    case 1:
      sqlite3_bind_int64(statement, index, input.ConsumeIntegral<int64_t>());
      break;
    case 2:
      sqlite3_bind_double(statement, index, input.ConsumeFloatingPoint<double>());
      break;
    case 3:
      bytes = input.ConsumeRandomLengthString(32);
      sqlite3_bind_text(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    default:
      bytes = input.ConsumeRandomLengthString(32);
      sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
  }
}

// The rows the input describes, written as a plain SQLite file; the keys bound as text or blobs.
std::vector<std::string> WriteRows(FuzzedDataProvider& input, const std::string& file) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return keys;
  }
  sqlite3_exec(db, input.ConsumeBool() ? kStoreTable : kLooseTable, nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  const int rows = input.ConsumeIntegralInRange(0, 16);
  for (int row = 0; row < rows && insert && input.remaining_bytes() > 0; ++row) {
    std::string key, type, value;
    BindAny(input, insert, 1, key);
    // Mostly the type numbers the store writes, so that the values behind them are read too.
    if (input.ConsumeBool())
      sqlite3_bind_int64(insert, 2, input.ConsumeIntegralInRange(0, 4));
    else
      BindAny(input, insert, 2, type);
    BindAny(input, insert, 3, value);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    keys.push_back(key);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_close(db);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile file("prefs.db");
  FuzzedDataProvider input(data, size);
  file.Remove();
  const std::vector<std::string> keys = WriteRows(input, file.path());
  {
    platform::SqlitePreferenceStore store(file.path());
    for (const std::string& key : keys) {
      (void)store.GetString(key);
      (void)store.GetInt(key);
      (void)store.GetFloat(key);
    }
    store.SetString(keys.empty() ? std::string("k") : keys.front(), "v");
    (void)store.Save();
  }
  return 0;
}
