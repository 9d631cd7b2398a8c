/*
 * Checks the preference stores through their public getters and setters, and the SQLite one also
 * through its file on disk. ReadAll records what a store answers for a key, and Holding or Absent
 * builds the expected record, so one comparison covers presence, value, type and defaults. The
 * first suite runs its cases against both stores by way of the Backend table; the second covers
 * reopening, crashes, damaged or locked files and permissions for SQLite alone. Each test gets its
 * own temporary folder, made before a store opens there and removed after the stores are closed.
 */
#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"

namespace platform {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Defaults no case below stores, so a getter that wrongly answers its default shows.
const std::string kStringDefault = "<default>";
constexpr int32_t kIntDefault = -7;
constexpr float kFloatDefault = 7.25f;

// What the three getters answer for one key. Floats compare by bit pattern so that NaN and -0 count.
struct Reads {
  bool has = false;
  std::string text;
  int32_t number = 0;
  uint32_t floatBits = 0;
  bool operator==(const Reads&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Reads.
// The stream is set back to decimal because the caller goes on using it.
void PrintTo(const Reads& reads, std::ostream* out) {
  *out << "{has=" << reads.has << " text=\"" << reads.text << "\" (" << reads.text.size()
       << " bytes) int=" << reads.number << " float=" << std::bit_cast<float>(reads.floatBits) << " bits=0x" << std::hex
       << reads.floatBits << std::dec << "}";
}

Reads ReadAll(const PreferenceStore& store, const std::string& key) {
  return {store.HasKey(key), store.GetString(key, kStringDefault), store.GetInt(key, kIntDefault),
          std::bit_cast<uint32_t>(store.GetFloat(key, kFloatDefault))};
}

Reads Absent() { return {false, kStringDefault, kIntDefault, std::bit_cast<uint32_t>(kFloatDefault)}; }

// Only the getter of the stored type sees the value; the others answer their defaults.
Reads Holding(const PreferenceValue& value) {
  // Starts from a missing key's answers and overwrites one getter's field: the text "42" gives
  // has=true, text="42", number=-7 and the bits of 7.25.
  Reads reads = Absent();
  reads.has = true;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          reads.text = v;
        } else if constexpr (std::is_same_v<T, int32_t>) {
          reads.number = v;
        } else {
          reads.floatBits = std::bit_cast<uint32_t>(v);
        }
      },
      value);
  return reads;
}

// Picks the typed setter from the alternative the variant holds, so table-driven tests go through
// the public calls; put itself is protected.
void Set(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          store.SetString(key, v);
        } else if constexpr (std::is_same_v<T, int32_t>) {
          store.SetInt(key, v);
        } else {
          store.SetFloat(key, v);
        }
      },
      value);
}

struct Entry {
  // Names the case in failure traces; the key cannot, as it may be empty, hold NUL or not be
  // UTF-8.
  const char* label;
  std::string key;
  PreferenceValue value;
};

// All distinct keys, so they can share one store and catch keys that collide.
const std::vector<Entry>& Entries() {
  // The s suffix matters where text holds NUL: "a\0b"s has three bytes, while a plain literal
  // would end at the NUL and become the key "a", which is the next entry's.
  static const std::vector<Entry> entries = {
      {"plain text", "nickname", "lumen"s},
      {"Korean key and text", "닉네임", "별빛 이야기꾼 🌙"s},
      {"NUL bytes in key and text", "a\0b"s, "x\0y\0"s},
      {"key that is a prefix of the NUL key", "a", "prefix"s},
      {"empty key holding empty text", ""s, ""s},
      {"bytes that are not UTF-8", "raw", "\xff\xfe\x80\xc3"s},
      {"quotes and SQL in key and text", "k'); DROP TABLE prefs; --", "v'\"; --"s},
      {"text that looks like an int", "level", "42"s},
      {"text that looks like a float", "volume", "0.5"s},
      {"zero int", "int.zero", int32_t{0}},
      {"smallest int", "int.min", std::numeric_limits<int32_t>::min()},
      {"largest int", "int.max", std::numeric_limits<int32_t>::max()},
      {"zero float", "float.zero", 0.f},
      {"negative zero", "float.negzero", -0.f},
      {"fraction", "float.tenth", 0.1f},
      {"infinity", "float.inf", -std::numeric_limits<float>::infinity()},
      {"NaN", "float.nan", std::numeric_limits<float>::quiet_NaN()},
      {"smallest subnormal", "float.denorm", std::numeric_limits<float>::denorm_min()},
  };
  return entries;
}

void SetAll(PreferenceStore& store) {
  for (const Entry& entry : Entries()) Set(store, entry.key, entry.value);
}

void ExpectAll(const PreferenceStore& store) {
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(entry.label);
    EXPECT_EQ(ReadAll(store, entry.key), Holding(entry.value));
  }
}

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed by the end of this statement and the
  // bytes are there for whatever opens the file next.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a preferences file behind the store's back, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // ASSERT_EQ returns from this helper only, which is why the helper must return void; the calling
  // test carries on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  // The message is allocated by SQLite and must go back through sqlite3_free, which ignores null.
  sqlite3_free(error);
  sqlite3_close(db);
}

class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // create_directory answers false when the folder already exists, so a name that is taken leads
    // to another try; other failures throw.
    do {
      folder = fs::temp_directory_path() /
               ("lumendeck_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(folder));
  }
  void TearDown() override {
    // With an error_code a failed clean-up neither throws nor fails the test.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  fs::path folder;
};

// ---- Both stores -------------------------------------------------------------------------------

struct Backend {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::unique_ptr<PreferenceStore> (*open)(const fs::path& folder);
};

void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PreferenceStoreTest : public TempFolderTest, public testing::WithParamInterface<Backend> {
 protected:
  void SetUp() override {
    // The base class goes first, since opening the SQLite store needs the folder to exist.
    TempFolderTest::SetUp();
    store = GetParam().open(folder);
  }
  void TearDown() override {
    // Closed before the folder is removed, because the SQLite store's destructor still writes
    // staged changes to its file there.
    store.reset();
    TempFolderTest::TearDown();
  }

  std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreTest, EachValueReadsBackOnlyThroughItsOwnGetter) {
  SetAll(*store);
  ExpectAll(*store);
  EXPECT_TRUE(store->Save());
  // Saving must not alter what the getters answer, so the same check runs on staged and on saved
  // values.
  ExpectAll(*store);
}

TEST_P(PreferenceStoreTest, SetReplacesAValueOfAnyType) {
  const PreferenceValue kinds[] = {"text"s, int32_t{5}, 2.5f};
  const PreferenceValue replacements[] = {"other"s, int32_t{-9}, -1.5f};
  // All nine pairs are tried, same type to same type included. In the trace, index 0 is text, 1 is
  // int and 2 is float.
  for (const PreferenceValue& before : kinds) {
    for (const PreferenceValue& after : replacements) {
      SCOPED_TRACE("from type " + std::to_string(before.index()) + " to type " + std::to_string(after.index()));
      Set(*store, "slot", before);
      Set(*store, "slot", after);
      EXPECT_EQ(ReadAll(*store, "slot"), Holding(after));
    }
  }
}

TEST_P(PreferenceStoreTest, MissingKeyAnswersDefaults) {
  EXPECT_EQ(ReadAll(*store, "never set"), Absent());
  // Without a default argument the getters fall back to the ones in their declarations.
  EXPECT_EQ(store->GetString("never set"), "");
  EXPECT_EQ(store->GetInt("never set"), 0);
  EXPECT_EQ(store->GetFloat("never set"), 0.f);
}

TEST_P(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
  SetAll(*store);
  // "a" is also the start of the key "a\0b", so a store that cut keys at a NUL would delete or
  // change both. Deleting a key that is not there must have no effect on the rest.
  store->DeleteKey("a");
  store->DeleteKey("not there");
  EXPECT_EQ(ReadAll(*store, "a"), Absent());
  for (const Entry& entry : Entries()) {
    if (entry.key == "a") continue;
    SCOPED_TRACE(entry.label);
    EXPECT_EQ(ReadAll(*store, entry.key), Holding(entry.value));
  }
}

TEST_P(PreferenceStoreTest, DeleteAllRemovesEverythingAndTheStoreStaysUsable) {
  SetAll(*store);
  store->DeleteAll();
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(entry.label);
    EXPECT_EQ(ReadAll(*store, entry.key), Absent());
  }
  store->SetInt("after", 3);
  // For SQLite this one Save has to carry both the clearing and the key set after it.
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_P(PreferenceStoreTest, DeleteAllExceptKeepsExactlyTheChosenKeysWithTheirValues) {
  SetAll(*store);
  // The predicate is asked only about keys the store holds, so accepting "missing" must not create
  // it.
  store->DeleteAllExcept([](std::string_view key) { return key == "a" || key == "missing"; });
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(entry.label);
    EXPECT_EQ(ReadAll(*store, entry.key), entry.key == "a" ? Holding(entry.value) : Absent());
  }
  EXPECT_FALSE(store->HasKey("missing"));
  // Keeping nothing amounts to DeleteAll, so the survivor of the first call goes too.
  store->DeleteAllExcept([](std::string_view) { return false; });
  EXPECT_FALSE(store->HasKey("a"));
}

// Each test of the suite runs once per Backend. The lambdas capture nothing, which lets them
// convert to the plain function pointer in Backend.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest,
                         testing::Values(Backend{"Memory",
                                                 [](const fs::path&) -> std::unique_ptr<PreferenceStore> {
                                                   return std::make_unique<MemoryPreferenceStore>();
                                                 }},
                                         Backend{"Sqlite",
                                                 [](const fs::path& folder) -> std::unique_ptr<PreferenceStore> {
                                                   return std::make_unique<SqlitePreferenceStore>(folder / "prefs.db");
                                                 }}),
                         [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

// ---- The SQLite file ---------------------------------------------------------------------------

class SqlitePreferenceStoreTest : public TempFolderTest {
 protected:
  // Every call opens a separate connection to the same file, so a test can close one store and
  // read the result through the next, or hold two at once.
  std::unique_ptr<SqlitePreferenceStore> open() { return std::make_unique<SqlitePreferenceStore>(file()); }
  fs::path file() const { return folder / "prefs.db"; }
  // Must match the suffix the SQLite store adds when it moves an unreadable file aside.
  fs::path corrupt() const { return folder / "prefs.db.corrupt"; }
};

TEST_F(SqlitePreferenceStoreTest, SavedValuesReadBackExactlyAfterReopen) {
  auto store = open();
  SetAll(*store);
  ASSERT_TRUE(store->Save());
  // The first store is gone before the next one opens, so the values checked can come only from
  // the file.
  store.reset();
  ExpectAll(*open());
}

TEST_F(SqlitePreferenceStoreTest, ACrashLosesOnlyWhatWasNotSaved) {
  // A real process death is needed, as leaving the scope normally would run the destructor and
  // save. The child opens its store after the fork, so no SQLite connection is carried across it.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SqlitePreferenceStore store(file());
    store.SetInt("saved", 1);
    store.SetString("changed", "before");
    store.SetString("deleted", "kept");
    // _Exit skips destructors and the test framework's own shutdown, so the child never runs on
    // into the parent's part. The codes tell failures apart: 1 for the Save, 2 for staged values
    // not being visible, 3 for a signal that did not end the process.
    if (!store.Save()) std::_Exit(1);
    // From here on there is one new key, one replaced value and one deletion, none of them saved.
    store.SetInt("unsaved", 2);
    store.SetFloat("changed", 9.f);
    store.DeleteKey("deleted");
    if (store.GetFloat("changed") != 9.f) std::_Exit(2);  // staged changes are visible at once
    ::kill(::getpid(), SIGKILL);
    std::_Exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Only death by signal proves the child reached its crash; an ordinary exit means that a step
  // before it failed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before its crash, exit status " << WEXITSTATUS(status);

  auto store = open();
  EXPECT_EQ(ReadAll(*store, "saved"), Holding(int32_t{1}));
  EXPECT_EQ(ReadAll(*store, "changed"), Holding("before"s));
  EXPECT_EQ(ReadAll(*store, "deleted"), Holding("kept"s));
  EXPECT_EQ(ReadAll(*store, "unsaved"), Absent());
}

// Save is never called here: each block's closing brace destroys its store, and the destructor has
// to write what was staged.
TEST_F(SqlitePreferenceStoreTest, DestructionSavesSetsAndDeletes) {
  {
    auto store = open();
    store->SetString("a", "1");
    store->SetString("b", "2");
    store->SetString("c", "3");
  }
  {
    auto store = open();
    store->DeleteKey("b");
    store->SetInt("c", 9);
  }
  {
    auto store = open();
    EXPECT_EQ(ReadAll(*store, "a"), Holding("1"s));
    EXPECT_EQ(ReadAll(*store, "b"), Absent());
    EXPECT_EQ(ReadAll(*store, "c"), Holding(int32_t{9}));
    // A clearing followed by a set takes the other path through the save: all rows are deleted,
    // then the values still held are written.
    store->DeleteAll();
    store->SetFloat("d", 4.f);
  }
  auto store = open();
  EXPECT_EQ(ReadAll(*store, "a"), Absent());
  EXPECT_EQ(ReadAll(*store, "c"), Absent());
  EXPECT_EQ(ReadAll(*store, "d"), Holding(4.f));
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllExceptIsDurableAfterSaveAndUntouchedBeforeIt) {
  {
    auto store = open();
    store->SetString("keep", "남는 값");
    store->SetString("drop", "x");
    ASSERT_TRUE(store->Save());
  }
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SqlitePreferenceStore store(file());
    // Rewrites the contents in memory only; the kill comes before a Save or the destructor can put
    // them on disk.
    store.DeleteAllExcept([](std::string_view key) { return key == "keep"; });
    ::kill(::getpid(), SIGKILL);
    std::_Exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  {
    auto store = open();
    // The dropped key is still there after the child's death, so the deletion was merely staged.
    // The same call is then made again and saved.
    EXPECT_EQ(ReadAll(*store, "drop"), Holding("x"s)) << "nothing changes on disk before a Save";
    store->DeleteAllExcept([](std::string_view key) { return key == "keep"; });
    ASSERT_TRUE(store->Save());
  }
  auto store = open();
  EXPECT_EQ(ReadAll(*store, "keep"), Holding("남는 값"s));
  EXPECT_EQ(ReadAll(*store, "drop"), Absent());
}

TEST_F(SqlitePreferenceStoreTest, ManyKeysGoInOneSave) {
  constexpr int kKeys = 20000;
  auto valueOf = [](int i) -> PreferenceValue {
    // The type cycles with the index: key.9 holds text, key.10 the int 10 and key.11 the float
    // 1.375.
    switch (i % 3) {
      case 0:
        return "값 " + std::to_string(i);
      case 1:
        return int32_t{i};
      default:
        return static_cast<float>(i) / 8;
    }
  };
  auto store = open();
  for (int i = 0; i < kKeys; ++i) Set(*store, "key." + std::to_string(i), valueOf(i));
  ASSERT_TRUE(store->Save());
  store.reset();

  store = open();
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "key." + std::to_string(i);
    // ASSERT stops at the first mismatch rather than reporting up to 20000 of them.
    ASSERT_EQ(ReadAll(*store, key), Holding(valueOf(i))) << key;
  }
}

struct UnreadableFile {
  const char* label;
  // Puts the bad file at the given path, with nothing left open on it when it returns.
  std::function<void(const fs::path&)> write;
};

TEST_F(SqlitePreferenceStoreTest, AnUnreadableFileIsReportedThenMovedAsideAndReplaced) {
  const UnreadableFile cases[] = {
      {"random bytes",
       [](const fs::path& file) {
         // The fixed seed gives the same bytes on every run.
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         WriteFile(file, bytes);
       }},
      {"a text file", [](const fs::path& file) { WriteFile(file, "nickname=lumen\nlevel=3\n"); }},
      {"a database header over garbage",
       [](const fs::path& file) { WriteFile(file, "SQLite format 3\0"s + std::string(4080, '\xa5')); }},
      {"a database cut short",
       [](const fs::path& file) {
         {
           SqlitePreferenceStore store(file);
           // The texts alone take 100,000 bytes. The inner block ends before the cut, so the
           // destructor has saved them all and closed the file.
           for (int i = 0; i < 500; ++i) store.SetString("k" + std::to_string(i), std::string(200, 'x'));
         }
         // Half of the file has no room for all the rows, so pages that the database refers to are
         // missing.
         fs::resize_file(file, fs::file_size(file) / 2);
       }},
      {"another program's database",
       [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs(name TEXT, setting TEXT);"); }},
  };
  for (const UnreadableFile& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one folder, so the files of the previous case are cleared away first.
    std::error_code ec;
    fs::remove(file(), ec);
    fs::remove(corrupt(), ec);
    c.write(file());
    // Taken before the store touches the file, to show later that the copy moved aside is the same
    // byte for byte.
    const std::string original = ReadFile(file());

    testing::internal::CaptureStderr();
    auto store = open();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(file().native()), std::string::npos) << log;
    // The first newline must be the last character. An empty log would pass as well, since npos
    // equals size() - 1 when the size is 0, but the check above already requires the path in it.
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line expected: " << log;
    // k0 belongs to the shortened database: rows read before the damage shows must not surface as
    // a partial load.
    EXPECT_FALSE(store->HasKey("k0"));

    store->SetString("nickname", "별");
    testing::internal::CaptureStderr();
    // Opening only reported the bad file; this Save is what moves it aside and starts the new one,
    // and the log has to say where the old one went.
    EXPECT_TRUE(store->Save());
    const std::string saveLog = testing::internal::GetCapturedStderr();
    EXPECT_NE(saveLog.find(corrupt().native()), std::string::npos) << saveLog;
    store.reset();
    EXPECT_EQ(ReadFile(corrupt()), original);

    testing::internal::CaptureStderr();
    store = open();
    // The replacement is a proper database, so opening it has nothing to report.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadAll(*store, "nickname"), Holding("별"s));
    store.reset();
  }
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyFileIsUsedAsANewStore) {
  // SQLite takes a file of zero bytes for an empty database, so there is nothing to log and
  // nothing to move aside.
  WriteFile(file(), "");
  testing::internal::CaptureStderr();
  auto store = open();
  store->SetInt("level", 3);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(fs::exists(corrupt()));
}

// The store holds the session record: it and its side files are its user's alone, also when an older build
// left them readable by others.
TEST_F(SqlitePreferenceStoreTest, TheFileAndItsSideFilesAreOwnerOnly) {
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms wide = ownerOnly | fs::perms::group_read | fs::perms::others_read;
  // The first pass lets the store create its file; the second has it find a file and a journal
  // that others can read.
  for (bool foundWider : {false, true}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path journal = fs::path(file().native() + "-journal");
    if (foundWider) {
      auto first = open();
      first->SetInt("level", 1);
      ASSERT_TRUE(first->Save());
      first.reset();
      // The journal is made by hand because in DELETE mode SQLite removes its own at each commit.
      // The first store is closed by then.
      WriteFile(journal, "");
      fs::permissions(file(), wide);
      fs::permissions(journal, wide);
    }
    auto store = open();
    store->SetInt("level", 3);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, ownerOnly) << foundWider;
    // Covers whatever files are left in the folder after the Save, whichever those are.
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      EXPECT_EQ(e.status().permissions() & fs::perms::all, ownerOnly) << e.path();
    store.reset();
    // Opens once more to show that narrowing the permissions left the contents readable.
    EXPECT_EQ(ReadAll(*open(), "level"), Holding(int32_t{3}));
  }
}

struct DamagedRow {
  // Serves as the row's key too. It is pasted into SQL between single quotes, so it must not
  // contain one.
  const char* label;
  PreferenceValue value;   // as the store first saved it
  const char* assignment;  // what another writer then did to the row
};

TEST_F(SqlitePreferenceStoreTest, RowsOfTheWrongShapeReadAsMissingAndCanBeOverwritten) {
  // The value column is declared BLOB, so SQLite keeps 'seven', 1.5 or 12 in the type given. An
  // int must lie within the int32_t range, up to 2147483647, and a float's bit pattern within 0 to
  // 4294967295, which is why 1099511627776 and -1 are refused.
  const DamagedRow cases[] = {
      {"unknown type tag", int32_t{1}, "type = 99"},       {"type tag that is text", int32_t{1}, "type = 'int'"},
      {"int holding text", int32_t{1}, "value = 'seven'"}, {"int beyond 32 bits", int32_t{1}, "value = 1099511627776"},
      {"int holding a real", int32_t{1}, "value = 1.5"},   {"float holding a blob", 1.f, "value = x'0102'"},
      {"float beyond 32 bits", 1.f, "value = -1"},         {"text holding a number", "text"s, "value = 12"},
      {"key that is a number", "text"s, "key = 5"},
  };
  {
    auto store = open();
    store->SetString("intact", "yes");
    for (const DamagedRow& c : cases) Set(*store, c.label, c.value);
  }
  for (const DamagedRow& c : cases) {
    // Keys are stored as BLOBs, and SQLite never treats a text as equal to a BLOB. Without the
    // CAST the UPDATE would match no row and still succeed, leaving the row undamaged.
    RunSql(file(), "UPDATE prefs SET "s + c.assignment + " WHERE key = CAST('" + c.label + "' AS BLOB);");
  }

  testing::internal::CaptureStderr();
  auto store = open();
  // Ends the capture and drops the expected line about ignored entries; its wording is not checked
  // here.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(*store, "intact"), Holding("yes"s));
  for (const DamagedRow& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadAll(*store, c.label), Absent());
    // The new row has the same key, so it replaces the damaged one in the file, even where the
    // type differs.
    store->SetInt(c.label, 3);
  }
  ASSERT_TRUE(store->Save());
  store.reset();
  // Unreadable rows do not condemn the file: it is kept, and "intact" was read from it.
  EXPECT_FALSE(fs::exists(corrupt()));

  // Captured again because one bad row remains: the one whose key became 5 was not overwritten, as
  // setting its label added a new row beside it.
  testing::internal::CaptureStderr();
  store = open();
  testing::internal::GetCapturedStderr();
  for (const DamagedRow& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadAll(*store, c.label), Holding(int32_t{3}));
  }
}

TEST_F(SqlitePreferenceStoreTest, AFileDamagedWhileOpenIsReplacedByEverythingTheStoreHolds) {
  auto store = open();
  store->SetString("saved", "1");
  ASSERT_TRUE(store->Save());
  // Overwrites the file in place while the store has it open, so the store meets the garbage
  // through its own connection at the next Save.
  WriteFile(file(), std::string(4096, '\x5a'));

  store->SetString("staged", "2");
  testing::internal::CaptureStderr();
  // This Save finds the damage, closes the connection, moves the file aside and writes again to a
  // new one, all in one call.
  EXPECT_TRUE(store->Save());
  testing::internal::GetCapturedStderr();
  store.reset();

  EXPECT_TRUE(fs::exists(corrupt()));
  store = open();
  // "saved" had no change pending, so writing just the staged keys would have lost it; everything
  // in memory has to go to the new file.
  EXPECT_EQ(ReadAll(*store, "saved"), Holding("1"s));
  EXPECT_EQ(ReadAll(*store, "staged"), Holding("2"s));
}

TEST_F(SqlitePreferenceStoreTest, AMissingFolderKeepsChangesInMemoryUntilASaveSucceeds) {
  const fs::path later = folder / "later";
  testing::internal::CaptureStderr();
  // SQLite creates a missing file but not a missing folder, so both this opening and the first
  // Save fail.
  SqlitePreferenceStore store(later / "prefs.db");
  store.SetInt("level", 4);
  EXPECT_FALSE(store.Save());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find((later / "prefs.db").native()), std::string::npos) << log;
  EXPECT_EQ(store.GetInt("level"), 4);

  fs::create_directory(later);
  // The store tries to open the file anew on each Save while it has no connection, so the change
  // made earlier is written now.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(ReadAll(SqlitePreferenceStore(later / "prefs.db"), "level"), Holding(int32_t{4}));
}

TEST_F(SqlitePreferenceStoreTest, AFileLockedAtStartIsMergedWithTheChangesOnSave) {
  {
    auto store = open();
    store->SetInt("kept", 1);
    store->SetInt("changed", 1);
    store->SetInt("deleted", 1);
  }
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &blocker), SQLITE_OK);
  // In rollback-journal mode an exclusive transaction keeps readers out too, so the store cannot
  // load the rows. It gives up after its busy timeout of 500 ms.
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::internal::CaptureStderr();
  auto store = open();
  const std::string log = testing::internal::GetCapturedStderr();
  // The word comes from SQLite's own error text, which the store passes on.
  EXPECT_NE(log.find("locked"), std::string::npos) << log;
  EXPECT_EQ(ReadAll(*store, "kept"), Absent());
  store->SetInt("changed", 2);
  // The store does not see this key at the moment, yet the deletion must still be staged for the
  // row in the file.
  store->DeleteKey("deleted");

  sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);
  // With the lock gone, this Save first reads the file and merges: "kept" comes back, "changed"
  // stays at 2 because the staged value wins, and "deleted" is not brought back.
  ASSERT_TRUE(store->Save());
  const auto reopened = open();
  // The live store shows the merge in memory and the reopened one shows what reached the file;
  // both must agree. The casts give the two list elements one type, which the loop needs.
  for (const PreferenceStore* view :
       {static_cast<const PreferenceStore*>(store.get()), static_cast<const PreferenceStore*>(reopened.get())}) {
    EXPECT_EQ(ReadAll(*view, "kept"), Holding(int32_t{1}));
    EXPECT_EQ(ReadAll(*view, "changed"), Holding(int32_t{2}));
    EXPECT_EQ(ReadAll(*view, "deleted"), Absent());
  }
  // A lock is a passing condition, so the file must not be treated as unreadable and moved aside.
  EXPECT_FALSE(fs::exists(corrupt()));
}

}  // namespace
}  // namespace platform
