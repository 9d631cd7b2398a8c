// The chapter's local copy: its keys, its pair kept whole through kills at every write the store makes, long
// Korean text, and its resend against the loopback backend.
#include "writing/editor/chapter_local_copy.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "net/book_requests.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

namespace fs = std::filesystem;
using Texts = ChapterLocalCopy::Texts;

// ---- keys and the pair ---------------------------------------------------------------------------

TEST(ChapterLocalCopyTest, KeysAreNicknameBookAndChapter) {
  struct Case {
    const char* nickName;
    const char* saveKey;
  };
  // The parts are joined with underscores and nothing is escaped, so a nickname's own underscores
  // stay: "_" gives "_" + "_3001_52004".
  const Case cases[] = {
      {"guest", "guest_3001_52004"},
      {"별빛작가", "별빛작가_3001_52004"},
      {"a_b", "a_b_3001_52004"},
      {"_", "__3001_52004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickName);
    platform::MemoryPreferenceStore prefs;
    ChapterLocalCopy copy(prefs, c.nickName, 3001, 52004);
    EXPECT_EQ(copy.saveKey(), c.saveKey);
    ASSERT_TRUE(copy.SaveAllLocal("제목", "본문"));
    // Read under literal names and not through ChapterCopyKeys, so that a change of the stored
    // names shows here.
    EXPECT_EQ(prefs.GetString(std::string(c.saveKey) + "_title"), "제목");
    EXPECT_EQ(prefs.GetString(std::string(c.saveKey) + "_contents"), "본문");
  }
}

TEST(ChapterLocalCopyTest, OnlyAPairOfTextsIsAKeptCopy) {
  struct Case {
    const char* name;
    std::optional<std::string> title;
    std::optional<std::string> contents;
    bool kept;
  };
  const Case cases[] = {
      {"no keys", std::nullopt, std::nullopt, false},
      {"both", "제목", "본문", true},
      {"title only", "제목", std::nullopt, false},
      {"body only", std::nullopt, "본문", false},
      {"empty body", "제목", "", false},
      {"empty title", "", "본문", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::MemoryPreferenceStore prefs;
    ChapterLocalCopy copy(prefs, "별빛작가", 1, 2);
    // Written straight to the store, because SaveAllLocal writes both keys and could not produce a
    // lone one.
    if (c.title) prefs.SetString(copy.saveKey() + "_title", *c.title);
    if (c.contents) prefs.SetString(copy.saveKey() + "_contents", *c.contents);
    const std::optional<Texts> loaded = copy.LoadContentsFromLocal();
    EXPECT_EQ(loaded.has_value(), c.kept);
    if (c.kept) {
      EXPECT_EQ(*loaded, (Texts{*c.title, *c.contents}));
    }
    // Also run when no key or just one exists: removal has to report true and leave neither
    // behind.
    EXPECT_TRUE(copy.RemoveAllLocal());
    EXPECT_FALSE(prefs.HasKey(copy.saveKey() + "_title"));
    EXPECT_FALSE(prefs.HasKey(copy.saveKey() + "_contents"));
  }
}

TEST(ChapterLocalCopyTest, AnotherChapterOrNicknameKeepsItsOwnCopy) {
  platform::MemoryPreferenceStore prefs;
  ChapterLocalCopy mine(prefs, "a", 1, 2);
  ChapterLocalCopy otherChapter(prefs, "a", 1, 3);
  // Chosen to come close to the first key: mine is "a_1_2" and this one "a_1_2_2". A removal that
  // went by prefix would take this copy too.
  ChapterLocalCopy otherNick(prefs, "a_1", 2, 2);
  ASSERT_TRUE(otherChapter.SaveAllLocal("다른 장", "다른 본문"));
  ASSERT_TRUE(otherNick.SaveAllLocal("남의 장", "남의 본문"));
  // Saved last, so that a shared key would overwrite one of the others and show in the checks
  // below.
  ASSERT_TRUE(mine.SaveAllLocal("내 장", "내 본문"));
  ASSERT_TRUE(mine.RemoveAllLocal());
  EXPECT_FALSE(mine.LoadContentsFromLocal());
  EXPECT_EQ(otherChapter.LoadContentsFromLocal(), (Texts{"다른 장", "다른 본문"}));
  EXPECT_EQ(otherNick.LoadContentsFromLocal(), (Texts{"남의 장", "남의 본문"}));
}

// A folder of the test's own for database files, removed with everything in it at the end of the
// scope.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    // create_directory gives false when the path already exists, so the loop draws another number
    // until the folder is newly made.
    do {
      path_ = fs::temp_directory_path() /
              ("lumendeck_localcopy_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(path_));
  }
  ~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Korean syllables cycling through the whole block, three UTF-8 bytes each.
std::string KoreanText(size_t characters) {
  std::string text;
  text.reserve(characters * 3);
  for (size_t i = 0; i < characters; ++i) {
    // The 11172 syllables run from U+AC00 to U+D7A3, all inside the three-byte range of UTF-8. The
    // first one, 0xAC00, becomes EA B0 80: 0xE0 | 0xA, then 0x80 | 0x30, then 0x80 | 0.
    const char32_t c = 0xAC00 + static_cast<char32_t>(i % 11172);
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

TEST(ChapterLocalCopyTest, TwoHundredThousandKoreanCharactersComeBackAfterReopen) {
  TempFolder folder;
  // The tail adds what an encoding or quoting step could damage: a four-byte emoji, a newline,
  // both kinds of quotes, a backslash and the line separator U+2028.
  const std::string body = KoreanText(200000) + "\n🌙 \"끝\" \\ '\u2028";
  const std::string title = "스무 글자 제목 🌙";
  {
    // The inner scope closes this store, so the one opened below has to read the text from the
    // file.
    platform::SqlitePreferenceStore prefs(folder.path() / "prefs.db");
    ASSERT_TRUE(ChapterLocalCopy(prefs, "별빛_작가", 7, 8).SaveAllLocal(title, body));
  }
  platform::SqlitePreferenceStore prefs(folder.path() / "prefs.db");
  const std::optional<Texts> loaded = ChapterLocalCopy(prefs, "별빛_작가", 7, 8).LoadContentsFromLocal();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->title, title);
  EXPECT_EQ(loaded->content.size(), body.size());
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two bodies of 600,000 bytes
  // each.
  EXPECT_TRUE(loaded->content == body);
}

// ---- kills at every write ----------------------------------------------------------------------

// The default file system of SQLite, wrapped so that the process kills itself at the nth step that changes a file
// after Arm: a write, sync, truncation or deletion (deleting the journal is where a save commits).
class KillingVfs {
 public:
  KillingVfs() {
    // Looked up before the shim is registered; afterwards the default would be the shim itself.
    real_ = sqlite3_vfs_find(nullptr);
    shim_.vfs = *real_;
    // SQLite allocates this many bytes for each file handle. The sum leaves room for the wrapper's
    // File and, right behind it, the real system's own handle.
    shim_.vfs.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    shim_.vfs.zName = "lumendeck-killing";
    shim_.vfs.xOpen = &Open;
    shim_.vfs.xDelete = &Delete;
    shim_.owner = this;
    // The 1 makes the shim the default file system, so a store opened from now on goes through it
    // without being told.
    sqlite3_vfs_register(&shim_.vfs, 1);
  }
  ~KillingVfs() { sqlite3_vfs_unregister(&shim_.vfs); }
  // Counts steps from now and kills the process just before step killAt; never when it is 0.
  void Arm(int killAt) {
    killAt_ = killAt;
    steps_ = 0;
  }
  int steps() const { return steps_; }

 private:
  // vfs has to stay the first member: SQLite hands back a pointer to it, and Of casts that pointer
  // to the whole Shim to find the owner.
  struct Shim {
    sqlite3_vfs vfs;
    KillingVfs* owner;
  };
  // The same layout rule holds here: base comes first, because SQLite knows the handle only as a
  // sqlite3_file.
  struct File {
    sqlite3_file base;
    KillingVfs* owner;
    sqlite3_file* real;
  };

  void Step() {
    // killAt_ is -1 until Arm, so the writes of opening a store are not counted. With 0 the steps
    // are counted, but the count starts at 1 and never equals it.
    if (killAt_ < 0) return;
    // SIGKILL cannot be caught, so no destructor or rollback code runs, and the step about to
    // happen is left undone.
    if (++steps_ == killAt_) ::kill(::getpid(), SIGKILL);
  }
  static KillingVfs& Of(sqlite3_vfs* vfs) { return *reinterpret_cast<Shim*>(vfs)->owner; }
  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    KillingVfs& self = Of(vfs);
    File& f = Of(file);
    f.owner = &self;
    // The real handle lies directly after this File, in the extra space that szOsFile asked for.
    f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
    const int rc = self.real_->xOpen(self.real_, name, f.real, flags, outFlags);
    // SQLite closes a handle whose pMethods is set even when the open failed. The wrapper
    // therefore sets its table only if the real open set one.
    f.base.pMethods = f.real->pMethods ? &kMethods : nullptr;
    return rc;
  }
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    KillingVfs& self = Of(vfs);
    self.Step();
    return self.real_->xDelete(self.real_, name, syncDir);
  }

  // The entries follow the field order of sqlite3_io_methods. Version 1 tells SQLite that the
  // shared-memory and mapping methods are absent, so the nulls at the end are not called. Writes,
  // truncations and syncs count as steps; reads, locks and queries pass straight through.
  static constexpr sqlite3_io_methods kMethods = {
      1,
      [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        Of(f).owner->Step();
        return Real(f)->pMethods->xWrite(Real(f), b, n, o);
      },
      [](sqlite3_file* f, sqlite3_int64 size) {
        Of(f).owner->Step();
        return Real(f)->pMethods->xTruncate(Real(f), size);
      },
      [](sqlite3_file* f, int flags) {
        Of(f).owner->Step();
        return Real(f)->pMethods->xSync(Real(f), flags);
      },
      [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
      [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
      [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };

  sqlite3_vfs* real_ = nullptr;
  Shim shim_{};
  int killAt_ = -1;
  int steps_ = 0;
};

// For each change a first child counts its steps, then one child per step is killed there and the
// parent reopens the file to see what is left. The children are needed because SIGKILL ends the
// whole process.
TEST(ChapterLocalCopyKillTest, AKillAtAnyWriteLeavesTheOldPairOrTheNewNeverOneKey) {
  const Texts oldPair{"옛 제목", "옛 본문"};
  // About 9,000 bytes, more than SQLite's default page of 4,096, which gives the save more writes
  // to be interrupted at.
  const Texts newPair{"새 제목", "새 본문 " + KoreanText(3000)};
  struct Case {
    const char* name;
    std::optional<Texts> before;
    std::function<bool(ChapterLocalCopy&)> change;
    std::optional<Texts> after;
  };
  const Case cases[] = {
      {"first copy", std::nullopt, [&](ChapterLocalCopy& c) { return c.SaveAllLocal(newPair.title, newPair.content); },
       newPair},
      {"copy replaced", oldPair, [&](ChapterLocalCopy& c) { return c.SaveAllLocal(newPair.title, newPair.content); },
       newPair},
      {"copy removed", oldPair, [](ChapterLocalCopy& c) { return c.RemoveAllLocal(); }, std::nullopt},
  };
  // What a kill may leave, read as raw keys so that a lone key shows.
  auto readBack = [](const fs::path& file) {
    // Opened in the parent, on the real file system. Reading through it makes SQLite roll back a
    // journal that the killed child left behind.
    platform::SqlitePreferenceStore prefs(file);
    ChapterLocalCopy copy(prefs, "a_b", 1, 2);
    const bool hasTitle = prefs.HasKey(copy.saveKey() + "_title");
    const bool hasContents = prefs.HasKey(copy.saveKey() + "_contents");
    EXPECT_EQ(hasTitle, hasContents) << "one key without the other";
    return copy.LoadContentsFromLocal();
  };
  // Runs the change in a child, on a fresh file holding `before`, killed just before its step killAt, or just after
  // it when killAt is past its steps; 0 only counts them, as the exit status. Gives the child's wait status.
  auto runChild = [](const fs::path& file, const Case& c, int killAt) {
    std::error_code ec;
    // The journal goes too: one left from the previous kill could be rolled back into the fresh
    // database.
    for (const char* suffix : {"", "-journal"}) fs::remove(file.native() + suffix, ec);
    if (c.before) {
      // The scope closes this store before the fork, since an open SQLite connection must not be
      // carried into a child process.
      platform::SqlitePreferenceStore prefs(file);
      prefs.SetString("other", "값");
      EXPECT_TRUE(ChapterLocalCopy(prefs, "a_b", 1, 2).SaveAllLocal(c.before->title, c.before->content));
    }
    const pid_t child = fork();
    if (child == 0) {
      // Registered before the store is opened, or the store would use the real file system. Being
      // done in the child, it leaves the parent's stores alone.
      KillingVfs vfs;
      platform::SqlitePreferenceStore prefs(file);
      ChapterLocalCopy copy(prefs, "a_b", 1, 2);
      // Armed only once the store is open, so that step 1 is the first step of the change itself.
      vfs.Arm(killAt);
      // _Exit runs no destructors and no test teardown in the child. 255 stands for a change that
      // reported failure.
      if (!c.change(copy)) std::_Exit(255);
      // An exit status keeps eight bits, so a larger count would wrap around. Counts above 250
      // become 254, which the parent's limit of 250 rejects, as it does 255.
      if (killAt == 0) std::_Exit(vfs.steps() > 250 ? 254 : vfs.steps());
      // Killed at once after the change, so that no later save of the destructor can help.
      ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return status;
  };

  TempFolder folder;
  const fs::path file = folder.path() / "prefs.db";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A first run counts the steps the change takes.
    const int measured = runChild(file, c, 0);
    ASSERT_TRUE(WIFEXITED(measured));
    const int changeSteps = WEXITSTATUS(measured);
    // Zero steps would mean that the change never reached the file system, and the loop below
    // would have no write to interrupt.
    ASSERT_GT(changeSteps, 0);
    ASSERT_LT(changeSteps, 250);
    std::set<bool> outcomes;  // true: the change stands
    // Each run starts from the same fresh content, so the measured count holds for all of them.
    // With 9 steps the kills go from 1 to 10: nine fall before a step, and the tenth comes after
    // the change has returned.
    for (int killAt = 1; killAt <= changeSteps + 1; ++killAt) {
      SCOPED_TRACE("killed at step " + std::to_string(killAt));
      const int status = runChild(file, c, killAt);
      // A child that exits normally, with 255 for instance, did not die by the signal, so its file
      // says nothing about a kill.
      ASSERT_TRUE(WIFSIGNALED(status)) << "the change failed instead, status " << status;
      const std::optional<Texts> left = readBack(file);
      // An absent pair is nullopt on both sides, which covers the first copy before its commit and
      // the removal after it.
      EXPECT_TRUE(left == c.before || left == c.after);
      outcomes.insert(left == c.after);
      platform::SqlitePreferenceStore prefs(file);
      if (c.before) {
        EXPECT_EQ(prefs.GetString("other"), "값") << "the rest of the store is untouched";
      }
    }
    EXPECT_EQ(outcomes.size(), 2u) << "the kills fall before and after the commit";
  }
}

// ---- the resend at the next opening ------------------------------------------------------------

class ChapterLocalCopyResendTest : public testhost::StoredContentFixture {
 protected:
  // A new chapter of a new book of the sample writer, with a working copy on the backend.
  void SetUp() override {
    Boot(Who::SampleWriter);
    using Insert =
        void (*)(int32_t, int32_t, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&, bool, std::function<void(const BookInsert_Ack&)>,
                 HttpConnector::ErrorHandler, HttpConnector::Receiver);
    // The cast spells out the exact signature of the request whose address is handed to Call.
    const BookInsert_Ack book =
        Call(static_cast<Insert>(&BookRequests::ReqBookInsert), 0, 1, std::string(), std::string("밤의 서재"),
             std::string("소개"), std::string("줄거리"), std::string("cover/1.png"), std::string("[]"), false);
    ASSERT_EQ(book.result.err, 0);
    bookKey_ = book.book_key;
    const EmptyChapter_Ack chapter = Call(&BookRequests::ReqEmptyChapter, bookKey_);
    ASSERT_EQ(chapter.result.err, 0);
    chapterKey_ = chapter.chapter_key;
    // These texts differ from the ones the test resends, so a working copy replaced by the resend
    // can be told from this one.
    ASSERT_EQ(
        Call(&BookRequests::ReqStoreTemporaryPage_V2, chapterKey_, std::string("서버 제목"), std::string("서버 본문"))
            .result.err,
        0);
    // The store request above is the same one the resend makes, so it must not be counted with it.
    ForgetRequests();
  }
  // Each call builds a new object over the runtime's one store, so a check made through it sees
  // what is stored, not what an earlier object remembers.
  ChapterLocalCopy Copy() {
    return ChapterLocalCopy(platform::Runtime::Instance().prefs(), world().NickNameForTracking(), bookKey_,
                            chapterKey_);
  }
  // Starts the resend; its outcome lands in the answer once it comes.
  std::shared_ptr<std::optional<bool>> StartResend(const Texts& texts) {
    // Shared with the coroutine, because a resend held by the Retry popup may still be waiting
    // when the test has moved on.
    auto outcome = std::make_shared<std::optional<bool>>();
    // The lambda captures nothing and takes its arguments by value, so they live in the
    // coroutine's frame. Captures would go with the lambda object when this function returns.
    auto send = [](ChapterLocalCopy copy, Texts t, std::shared_ptr<std::optional<bool>> into) -> platform::Routine {
      *into = co_await copy.NetworkForException(t);
    };
    host().StartOnHost(send(Copy(), texts, outcome));
    return outcome;
  }
  // Asking for the book's empty chapter again returns the chapter in progress, with the content
  // the backend holds for it.
  std::string ServerContent() { return Call(&BookRequests::ReqEmptyChapter, bookKey_).content; }

  int32_t bookKey_ = 0;
  int32_t chapterKey_ = 0;
};

TEST_F(ChapterLocalCopyResendTest, TakenResendRemovesTheCopyAnyOtherEndKeepsIt) {
  struct Case {
    const char* name;
    std::optional<backend::Fault> fault;
    size_t sends;
    // Nothing while the request layer's Retry popup holds the request.
    std::optional<bool> outcome;
  };
  backend::Fault serverError;
  serverError.status = 500;
  serverError.body = R"({"message":"오류"})";
  backend::Fault dropped;
  dropped.kind = backend::Fault::Drop;
  const Case cases[] = {
      {"taken", std::nullopt, 1, true},
      {"refused", testhost::Replying(R"({"result":{"err":5,"msg":"거절"}})"), 1, false},
      {"server error", serverError, 1, false},
      {"unreadable reply", testhost::Replying("not json"), 1, false},
      // Last: the Retry popup keeps the queue's head until it is answered.
      {"connection dropped", dropped, 3, std::nullopt},
  };
  const Texts kept{"로컬 제목 🌙", "로컬 본문\n\"따옴표\" \\ 끝"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().ClearFaults();
    // Saved anew for each case, since the previous one ended by removing it.
    ASSERT_TRUE(Copy().SaveAllLocal(kept.title, kept.content));
    if (c.fault) server().SetFault("/api/storetemporarychapter_V2", *c.fault);
    // Starts the count of sends at zero for this case.
    ForgetRequests();

    std::shared_ptr<std::optional<bool>> outcome = StartResend(kept);
    if (c.outcome) {
      ASSERT_TRUE(RunUntil([&] { return outcome->has_value(); }, "the resend's outcome"));
      EXPECT_EQ(*outcome, c.outcome);
    } else {
      // The first send and two silent resends make the three requests expected for the dropped
      // connection.
      ASSERT_TRUE(RunUntil([&] { return RequestsTo("/api/storetemporarychapter_V2").size() == c.sends; },
                           "the request layer's silent resends"));
      // Three more seconds show that the request now rests: the outcome is still open, and the
      // count checked below has not grown to a fourth send.
      AdvanceSeconds(3);
      EXPECT_FALSE(outcome->has_value());
    }
    ASSERT_EQ(RequestsTo("/api/storetemporarychapter_V2").size(), c.sends);
    // Checked whatever the outcome, since even a refused resend must have carried the kept title
    // and body unchanged.
    EXPECT_EQ(Field("/api/storetemporarychapter_V2", "chapter_key"), std::to_string(chapterKey_));
    EXPECT_EQ(Field("/api/storetemporarychapter_V2", "chapter_title"), kept.title);
    EXPECT_EQ(Field("/api/storetemporarychapter_V2", "content"), kept.content);
    server().ClearFaults();
    // An empty outcome is not equal to true, so the dropped case takes the branch where the copy
    // has to remain.
    if (c.outcome == true) {
      EXPECT_FALSE(Copy().LoadContentsFromLocal());
      // Asked only after a resend that was taken; behind a held request this call would have to
      // wait as well.
      EXPECT_EQ(ServerContent(), kept.content) << "the backend's working copy is the kept one";
    } else {
      EXPECT_EQ(Copy().LoadContentsFromLocal(), kept);
    }
    // Leaves no copy behind, including those the refused and dropped cases were meant to keep.
    ASSERT_TRUE(Copy().RemoveAllLocal());
  }
}

}  // namespace
