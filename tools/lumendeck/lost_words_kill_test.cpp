// Zero lost words, shown by killing the client: the driver runs as a child process on one data folder against a
// backend this test hosts, types into the chapter editor in steps and saves by hand, quietly and by auto-save, while
// the test kills it (SIGKILL) at chosen moments or the backend fails a save. Each next run opens the chapter by taps
// and must show the newest of the backend's copy and the local copy, never less than the backend's.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/server/backend.h"
#include "content/config/client_settings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kSavePath = "/api/storetemporarychapter_V2";
constexpr const char* kEditorUrlPath = "/api/editor/url";
constexpr const char* kJournal = "prefs.sqlite-journal";
// Two fixed rounds, then seeded ones.
constexpr int kRounds = 8;
// Game time runs this much faster in runs that wait for an auto-save: 180 s pass in 3.
constexpr double kAutoSaveTimeScale = 60;
constexpr const char* kTitle = "잃지 않는 말";
constexpr const char* kFirstBody = "첫 문장.";

// ---- the child run ---------------------------------------------------------------------------------------------

// One run of the driver: its standard output and error read line by line as they come.
class DriverRun {
 public:
  static constexpr int kMaxInheritedFd = 4096;

  explicit DriverRun(std::vector<std::string> args) {
    // Built before the fork: the child of a threaded process may only make async-signal-safe calls until exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(LUMENDECK_DRIVER));
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(out[1], STDERR_FILENO);
      // The backend's sockets stay with the test: a dropped connection must close for the client too.
      for (int fd = STDERR_FILENO + 1; fd < kMaxInheritedFd; ++fd) ::close(fd);
      ::execv(LUMENDECK_DRIVER, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    reader_ = std::thread([this, fd = out[0]] { Read(fd); });
  }
  ~DriverRun() {
    if (running()) Kill();
    Wait(10s);
    if (reader_.joinable()) reader_.join();
  }

  pid_t pid() const { return pid_; }
  bool running() const { return pid_ > 0 && !exited_; }
  void Kill() const {
    if (running()) ::kill(pid_, SIGKILL);
  }
  // The exit status, or nullopt when the run had not ended by then.
  std::optional<int> Wait(std::chrono::milliseconds patience) {
    const auto until = Clock::now() + patience;
    while (pid_ > 0 && !exited_) {
      int status = 0;
      const pid_t got = ::waitpid(pid_, &status, WNOHANG);
      if (got == pid_) {
        exited_ = true;
        status_ = status;
        break;
      }
      if (Clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(5ms);
    }
    return status_;
  }
  // The index of the first line from `from` on that starts with prefix, once it came.
  std::optional<size_t> WaitForLine(const std::string& prefix, size_t from, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    std::optional<size_t> found;
    changed_.wait_for(lock, patience, [&] {
      for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].rfind(prefix, 0) == 0) return (found = i).has_value();
      return closed_;
    });
    return found;
  }
  std::string Log() const {
    std::lock_guard lock(mutex_);
    std::string all;
    for (const std::string& l : lines_) all += l + "\n";
    return all;
  }

 private:
  void Read(int fd) {
    std::string partial;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      std::lock_guard lock(mutex_);
      partial.append(buffer, static_cast<size_t>(n));
      for (size_t nl; (nl = partial.find('\n')) != std::string::npos; partial.erase(0, nl + 1))
        lines_.push_back(partial.substr(0, nl));
      changed_.notify_all();
    }
    ::close(fd);
    std::lock_guard lock(mutex_);
    if (!partial.empty()) lines_.push_back(partial);
    closed_ = true;
    changed_.notify_all();
  }

  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool closed_ = false;
};

// Kills a run the moment the preferences' journal appears (the copy's Save under way) or goes (the Save done).
class JournalTrap {
 public:
  explicit JournalTrap(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_DELETE);
    thread_ = std::thread([this] { Watch(); });
  }
  ~JournalTrap() {
    stop_ = true;
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  // Kills pid at the next journal event of that kind (IN_CREATE or IN_DELETE).
  void Arm(pid_t pid, uint32_t mask) {
    hit_ = false;
    pid_ = pid;
    mask_ = mask;
  }
  void Disarm() { mask_ = 0; }
  bool hit() const { return hit_; }

 private:
  void Watch() {
    alignas(inotify_event) char buffer[4096];
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const uint32_t mask = mask_;
        if (mask != 0 && (event->mask & mask) && event->len > 0 && std::string(event->name) == kJournal) {
          ::kill(pid_, SIGKILL);
          mask_ = 0;
          hit_ = true;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<pid_t> pid_{0};
  std::atomic<uint32_t> mask_{0};
  std::atomic<bool> hit_{false};
  std::thread thread_;
};

// ---- what a kill left ------------------------------------------------------------------------------------------

struct Texts {
  std::string title;
  std::string content;
  bool operator==(const Texts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Texts& t) {
  return out << "\"" << t.title << "\" / \"" << t.content << "\"";
}

// The chapter's local copy as raw rows: a lone key shows as one row.
struct LocalRows {
  int rows = 0;
  std::optional<Texts> pair;
};

LocalRows ReadLocalCopy(const fs::path& prefsFile, int chapterKey) {
  LocalRows out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(prefsFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
  const std::string title = "_" + std::to_string(chapterKey) + "_title";
  const std::string contents = "_" + std::to_string(chapterKey) + "_contents";
  auto endsWith = [](const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  };
  Texts texts;
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    const auto* k = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    const std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    const auto* v = static_cast<const char*>(sqlite3_column_blob(statement, 1));
    const std::string value(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)));
    if (endsWith(key, title)) {
      ++out.rows;
      texts.title = value;
    } else if (endsWith(key, contents)) {
      ++out.rows;
      texts.content = value;
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (out.rows == 2) out.pair = texts;
  return out;
}

// Browsers whose command line names the folder (their profile lives under it).
std::vector<pid_t> BrowsersUnder(const fs::path& folder) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string line;
    try {
      std::ifstream in(entry.path() / "cmdline", std::ios::binary);
      line.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
      // The process ended while its command line was read.
      continue;
    }
    if (line.find(folder.string()) != std::string::npos && line.find("chromium") != std::string::npos)
      found.push_back(std::stoi(name));
  }
  return found;
}

std::string UnescapeHtml(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, plain] : entities) {
      if (text.compare(i, std::strlen(entity), entity) == 0) {
        out += plain;
        i += std::strlen(entity);
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

// ---- the test --------------------------------------------------------------------------------------------------

// How a step's save comes.
enum class SaveBy { Hand, Quietly, AutoSave };
// What befalls a save: the backend's failure, or the kill of the client and when.
enum class Blow {
  None,
  Status500,
  Err5,
  Drop,
  AnswerLost,      // applied, then the connection closed without its answer
  KillTyping,      // while the step's text is typed
  KillReading,     // just after the save command, while the page's three reads run
  KillHeld,        // while the backend holds the save
  KillAfterReply,  // just after the backend answered it
  KillCopyWrite,   // the save fails and the client dies while its local copy is written
  KillCopySaved,   // the save fails and the client dies just after its local copy is saved
  KillResendHeld,  // while the backend holds the resend of the local copy at entering
  KillRetryAsked,  // the save's transport fails again after its silent resend; the client dies asking to retry
};

const char* Name(Blow b) {
  static const char* const names[] = {"none",
                                      "500",
                                      "err 5",
                                      "drop",
                                      "answer lost",
                                      "kill typing",
                                      "kill reading",
                                      "kill held",
                                      "kill after reply",
                                      "kill mid-write of the copy",
                                      "kill after the copy's save",
                                      "kill resend held",
                                      "kill at the retry question"};
  return names[static_cast<int>(b)];
}
const char* Name(SaveBy s) { return s == SaveBy::Hand ? "by hand" : s == SaveBy::Quietly ? "quietly" : "auto-save"; }

struct Step {
  std::string marker;
  SaveBy by = SaveBy::Hand;
  Blow blow = Blow::None;
};

class LostWordsKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* given = std::getenv("LUMENDECK_KILL_SEED");
    seed_ = given && *given ? static_cast<uint32_t>(std::stoul(given)) : std::random_device{}();
    std::cout << "kill test seed " << seed_ << " (LUMENDECK_KILL_SEED=" << seed_ << " replays it)\n";
    random_.seed(seed_);
    folder_ = fs::temp_directory_path() / ("lumendeck-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    data_ = folder_ / "data";
    fs::create_directories(data_);
    ASSERT_TRUE(ClientSettings::Generate().Save(data_ / "settings.json"));
    backend::Backend::Options options;
    options.settingsFile = data_ / "settings.json";
    backend_ = std::make_unique<backend::Backend>(options);
    backend_->Start();
  }
  void TearDown() override {
    if (!backend_) return;
    backend_->ReleaseHeld(kSavePath);
    backend_->Stop();
    if (!HasFailure()) fs::remove_all(folder_);
  }

  // The boot's popups: the guide on the first start only (skipped once, it stays away), and both promotions.
  static std::string ToBookList(bool firstStart = false) {
    return std::string("wait-state StateMain 30\n") +
           (firstStart ? "tap UICanvas/PopupPanel/UI_Popup_Tutorial/BtnSkip\n" : "") +
           "tap UICanvas/PopupPanel/UI_Popup_Event/BtnClose\n"
           "tap UICanvas/PopupPanel/UI_Popup_Event/BtnClose\n";
  }
  static std::string WriteButtons() {
    return "tap UICanvas/PagePanel/UI_Page_Main/BottomBar/BtnWrite\n"
           "tap UICanvas/PagePanel/UI_Page_Main/WritingButton/Buttons/BtnWriteChapter\n"
           "wait-state StateBookList 15\n"
           "tap "
           "UICanvas/PagePanel/UI_Page_Book_List/Scroll/Content/UI_ContentsUnit_Writing_List_Item_1/List/BtnSelect\n";
  }

  DriverRun Run(const std::string& name, const std::string& script, double timeScale) {
    const fs::path file = folder_ / (name + ".txt");
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--trace",           "--script",     file.string(),
                                     "--data-dir",        data_.string(), "--server",
                                     backend_->baseUrl(), "--content",    backend_->baseUrl() + "/storage/"};
    if (timeScale != 1) {
      args.push_back("--time-scale");
      args.push_back(std::to_string(timeScale));
    }
    return DriverRun(std::move(args));
  }

  // The requests of a path so far.
  std::vector<backend::RecordedRequest> Sent(const std::string& path) const {
    std::vector<backend::RecordedRequest> out;
    for (backend::RecordedRequest& r : backend_->Requests())
      if (r.path == path) out.push_back(std::move(r));
    return out;
  }
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds patience) const {
    const auto until = Clock::now() + patience;
    while (!done()) {
      if (Clock::now() >= until) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // The chapter's working copy as the backend keeps it: what its editor page would open with.
  std::optional<Texts> StoredCopy() const {
    const std::vector<backend::RecordedRequest> asked = Sent(kEditorUrlPath);
    if (asked.empty() || !asked.back().authorization) return std::nullopt;
    const backend::RecordedRequest& last = asked.back();
    httplib::Client client(backend_->baseUrl());
    httplib::Headers headers = {{"Authorization", *last.authorization}};
    httplib::Params form;
    for (const auto& [k, v] : last.fields) form.emplace(k, v);
    auto answer = client.Post(kEditorUrlPath, headers, form);
    if (!answer || answer->status != 200) return std::nullopt;
    const nlohmann::json reply = nlohmann::json::parse(answer->body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const std::string url = reply.value("editor_url", std::string());
    const auto path = url.find('/', url.find("//") + 2);
    if (path == std::string::npos) return std::nullopt;
    httplib::Client pages(url.substr(0, path));
    auto page = pages.Get(url.substr(path));
    if (!page || page->status != 200) return std::nullopt;
    const std::string mark = "data-draft=\"";
    const auto from = page->body.find(mark);
    if (from == std::string::npos) return std::nullopt;
    const auto to = page->body.find('"', from + mark.size());
    const nlohmann::json draft = nlohmann::json::parse(
        UnescapeHtml(page->body.substr(from + mark.size(), to - from - mark.size())), nullptr, false);
    if (!draft.is_object()) return std::nullopt;
    return Texts{draft.value("title", std::string()), draft.value("content", std::string())};
  }
  int ChapterKey() const {
    const std::vector<backend::RecordedRequest> asked = Sent(kEditorUrlPath);
    return asked.empty() ? 0 : std::stoi(asked.back().Field("chapter_key").value_or("0"));
  }

  static std::string Marker(int round, size_t step) {
    return "[" + std::to_string(round) + "." + std::to_string(step) + " 걸음🌙]";
  }

  std::vector<Step> PlanRound(int round) {
    // First, whatever the seed: a refused save leaves a local copy, and the next save reaches the backend while
    // the client dies (held, or just answered); the older copy must not be resent over it.
    if (round == 1) return {{Marker(1, 1), SaveBy::Hand, Blow::Err5}, {Marker(1, 2), SaveBy::Quietly, Blow::KillHeld}};
    if (round == 2)
      return {{Marker(2, 1), SaveBy::Quietly, Blow::Err5}, {Marker(2, 2), SaveBy::Hand, Blow::KillAfterReply}};
    const Blow fails[] = {Blow::None, Blow::None, Blow::Status500, Blow::Err5, Blow::Drop, Blow::AnswerLost};
    const Blow kills[] = {Blow::KillTyping,    Blow::KillReading,   Blow::KillHeld,       Blow::KillAfterReply,
                          Blow::KillCopyWrite, Blow::KillCopySaved, Blow::KillResendHeld, Blow::KillRetryAsked};
    std::vector<Step> steps(2 + random_() % 3);
    for (size_t i = 0; i < steps.size(); ++i) {
      Step& s = steps[i];
      s.marker = Marker(round, i + 1);
      s.by = static_cast<SaveBy>(random_() % 3);
      s.blow = fails[random_() % std::size(fails)];
    }
    // Every round ends in a kill; no kind comes twice before each came once, whatever the seed.
    Step& last = steps.back();
    last.blow = round - 2 <= static_cast<int>(std::size(kills)) ? kills[(round - 3 + seed_) % std::size(kills)]
                                                                : kills[random_() % std::size(kills)];
    // A refused save just before the kill leaves a local copy for the kill to meet, every other round.
    if (steps.size() > 1 && random_() % 2 == 0) steps[steps.size() - 2].blow = Blow::Err5;
    // The page's reads cannot be seen from outside an auto-save's: those kills come after a save command.
    if (last.blow == Blow::KillReading && last.by == SaveBy::AutoSave) last.by = SaveBy::Hand;
    // Among auto-saves, a refusal armed for a save by hand may meet the auto-save that comes first, and then no popup
    // waits for the writer: those refusals are taken by a quiet save, which asks nothing either way.
    const bool autoSave =
        std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.by == SaveBy::AutoSave; });
    for (Step& s : steps)
      if (autoSave && &s != &last && s.by == SaveBy::Hand && s.blow == Blow::Err5) s.by = SaveBy::Quietly;
    return steps;
  }

  static std::string Describe(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& s : steps) out += std::string(" {") + Name(s.by) + ", " + Name(s.blow) + "}";
    return out;
  }

  // `marker`, when given: the fault meets only a save that carries it, so a late resend of an earlier step's save
  // passes by.
  void SetFailure(Blow blow, const std::string& marker = "") {
    backend::Fault fault;
    fault.times = 1;
    switch (blow) {
      case Blow::Status500:
        fault.kind = backend::Fault::Status;
        fault.status = 500;
        break;
      // A refusal reaches the save at once; a failed transport is first resent silently.
      case Blow::KillCopyWrite:
      case Blow::KillCopySaved:
      case Blow::Err5:
        fault.kind = backend::Fault::Status;
        fault.status = 200;
        fault.body = R"({"result":{"err":5,"msg":"잠시 후 다시 시도해 주세요."}})";
        break;
      case Blow::Drop:
        fault.kind = backend::Fault::Drop;
        break;
      case Blow::AnswerLost:
        fault.kind = backend::Fault::Applied;
        break;
      case Blow::KillHeld:
      case Blow::KillResendHeld:
        fault.kind = backend::Fault::Hold;
        break;
      case Blow::KillRetryAsked:
        fault.kind = backend::Fault::Status;
        fault.status = 500;
        fault.times = -1;
        break;
      default:
        backend_->ClearFaults();
        return;
    }
    backend_->SetFault(kSavePath, fault,
                       marker.empty() ? backend::FaultMatch{} : backend::FaultMatch{"content", marker});
  }

  // One run: opens the chapter, checks it shows `shown`, then plays the steps and their blows until the kill. The
  // body of the save that had been handed on when the client died (held or answered by the backend, or waiting on
  // the retry question): the next opening must show at least it. A silent resend or an auto-save may come between
  // a step and its own save, so that body is read from the request itself.
  std::optional<std::string> PlayRound(int round, const std::vector<Step>& steps, const Texts& shown,
                                       JournalTrap& trap) {
    const bool autoSave =
        std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.by == SaveBy::AutoSave; });
    std::string script = ToBookList() + WriteButtons() + "wait-state StateBookChapterEditor 30\n";
    script += "web-expect #title " + shown.title + " within 10\n";
    script += "web-expect #body " + shown.content + " within 10\n";
    for (const Step& s : steps) {
      script += "web-type #body " + s.marker + "\nwait 0.3\n";
      if (s.by == SaveBy::Hand) script += "web-tap #save\nwait 1.5\n";
      // A refused save by hand tells the writer in a popup, which the writer closes before typing on.
      if (s.by == SaveBy::Hand && s.blow == Blow::Err5)
        script += "tap UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnYes\n";
      if (s.by == SaveBy::Quietly) script += "web-tap #stealthSave\nwait 1.5\n";
      // The period is 3 s of wall time here; the next save comes within it.
      if (s.by == SaveBy::AutoSave) script += "wait 4\n";
    }
    script += "wait 60\n";

    const bool resendHeld = steps.back().blow == Blow::KillResendHeld;
    if (resendHeld) SetFailure(Blow::KillResendHeld);
    const size_t savesBefore = Sent(kSavePath).size();
    DriverRun run = Run("round-" + std::to_string(round), script, autoSave ? kAutoSaveTimeScale : 1);
    SCOPED_TRACE("round " + std::to_string(round) + ":" + Describe(steps));
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
      run.Kill();
      run.Wait(10s);
      ADD_FAILURE() << why << "\n--- the run's output ---\n" << run.Log();
      return std::nullopt;
    };

    if (resendHeld) {
      // The resend of a local copy is held; with no copy to resend the hold meets the steps' first save instead.
      if (!WaitFor([&] { return backend_->HeldCount(kSavePath) > 0; }, 60s)) return fail("no save was held");
      std::this_thread::sleep_for(std::chrono::milliseconds(random_() % 100));
      run.Kill();
      return std::nullopt;
    }
    std::optional<size_t> at = run.WaitForLine("script web-type", 0, 60s);
    if (!at) return fail("the editor did not open or did not show " + ::testing::PrintToString(shown));
    // The first save of a run carries what the page opened with and the first step, byte for byte.
    bool firstChecked = false;
    size_t saves = Sent(kSavePath).size();
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      if (i > 0) at = run.WaitForLine("script web-type #body " + s.marker, *at, 20s);
      if (!at) return fail("step " + s.marker + " did not come");
      if (s.blow == Blow::KillTyping) {
        std::this_thread::sleep_for(std::chrono::milliseconds(random_() % 250));
        run.Kill();
        return std::nullopt;
      }
      SetFailure(s.blow, s.marker);
      const size_t faulted = Sent(kSavePath).size();
      auto bodyOf = [](const backend::RecordedRequest& r) { return r.Field("content").value_or(""); };
      // Armed before the failing save goes out, whose answer comes at once: the next Save of the preferences is
      // its local copy.
      if (s.blow == Blow::KillCopyWrite || s.blow == Blow::KillCopySaved)
        trap.Arm(run.pid(), s.blow == Blow::KillCopyWrite ? IN_CREATE : IN_DELETE);
      if (s.blow == Blow::KillReading) {
        const std::string command = s.by == SaveBy::Hand ? "script web-tap #save" : "script web-tap #stealthSave";
        if (!run.WaitForLine(command, *at, 10s)) return fail("the save command did not come");
        // The browser stops at a seeded moment: the client waits in whichever of its three reads is open (or, past
        // them, for its request) and dies there.
        std::this_thread::sleep_for(std::chrono::microseconds(random_() % 30000));
        const std::vector<pid_t> browsers = BrowsersUnder(data_);
        for (pid_t b : browsers) ::kill(b, SIGSTOP);
        std::this_thread::sleep_for(300ms);
        run.Kill();
        run.Wait(10s);
        for (pid_t b : browsers) ::kill(b, SIGCONT);
        return std::nullopt;
      }
      if (s.blow == Blow::KillCopyWrite || s.blow == Blow::KillCopySaved) {
        if (!WaitFor([&] { return trap.hit(); }, 10s)) {
          trap.Disarm();
          return fail("the save wrote no local copy");
        }
        return std::nullopt;
      }
      if (!WaitFor([&] { return Sent(kSavePath).size() > saves || !run.running(); }, 20s))
        return fail(std::string("the save ") + Name(s.by) + " did not go out");
      const std::vector<backend::RecordedRequest> sent = Sent(kSavePath);
      if (!firstChecked && sent.size() > savesBefore) {
        firstChecked = true;
        const backend::RecordedRequest& first = sent[savesBefore];
        // The resend of a local copy carries it alone; the first save of the steps adds the first step.
        const std::string body = first.Field("content").value_or("");
        if (body != shown.content && body != shown.content + steps.front().marker)
          return fail("the first save sent \"" + body + "\", the page opened with \"" + shown.content + "\"");
      }
      if (s.blow == Blow::KillHeld) {
        if (!WaitFor([&] { return backend_->HeldCount(kSavePath) > 0; }, 20s)) return fail("no save was held");
        std::this_thread::sleep_for(std::chrono::milliseconds(random_() % 100));
        run.Kill();
        // Saves go one at a time: the held one is the last that came.
        return bodyOf(Sent(kSavePath).back());
      }
      if (s.blow == Blow::KillRetryAsked) {
        if (!run.WaitForLine("popup UI_Popup_Common_Embedded", *at, 20s)) return fail("no retry question came");
        run.Kill();
        return bodyOf(Sent(kSavePath).back());
      }
      if (s.blow == Blow::KillAfterReply) {
        std::optional<std::string> answered;
        if (!WaitFor(
                [&] {
                  const std::vector<backend::RecordedRequest> now = Sent(kSavePath);
                  for (size_t i = faulted; i < now.size() && !answered; ++i)
                    if (now[i].replyStatus != 0) answered = bodyOf(now[i]);
                  return answered.has_value();
                },
                20s))
          return fail("the save was not answered");
        std::this_thread::sleep_for(std::chrono::microseconds(random_() % 30000));
        run.Kill();
        return answered;
      }
      saves = sent.size();
    }
    run.Kill();
    return std::nullopt;
  }

  uint32_t seed_ = 0;
  std::mt19937 random_;
  fs::path folder_;
  fs::path data_;
  std::unique_ptr<backend::Backend> backend_;
};

TEST_F(LostWordsKillTest, KilledClientNeverShowsLessThanItsLastKeptSave) {
  // The writer's newest book gets its chapter through the story stages; from then on the book pick opens its editor.
  // The auto-save is switched on once; it comes every 3 s in the runs whose game time runs fast.
  {
    const std::string prologue = ToBookList(true) +
                                 "open StateLogin\nwait-state StateLogin 10\n"
                                 "tap UICanvas/PagePanel/UI_Page_Login/BtnNaver\nwait-state StateMain 30\n" +
                                 WriteButtons() +
                                 "wait-state StateBookChapterWorldBuilding 15\n"
                                 "tap UICanvas/PagePanel/UI_Page_ChapterWriting_WorldBuilding/UiTopBar/BtnNext\n"
                                 "wait-state StateBookChapterSituation 15\n"
                                 "tap UICanvas/PagePanel/UI_Page_ChapterWriting_Situation/Scroll/Content/Situation3\n"
                                 "tap UICanvas/PagePanel/UI_Page_ChapterWriting_Situation/Scroll/Content/InpNum\n"
                                 "type 12\n"
                                 "tap UICanvas/PagePanel/UI_Page_ChapterWriting_Situation/TopBar/BtnNext\n"
                                 "wait-state StateBookChapterEditor 30\n"
                                 "web-type #title " +
                                 std::string(kTitle) + "\nweb-type #body " + kFirstBody +
                                 "\nweb-tap #save\nwait 2\nweb-tap #enableAutoSave\nwait 2\n";
    DriverRun run = Run("prologue", prologue, 1);
    const std::optional<int> status = run.Wait(90s);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Log();
  }
  std::optional<Texts> stored = StoredCopy();
  ASSERT_EQ(stored, (Texts{kTitle, kFirstBody}));
  const int chapterKey = ChapterKey();
  Texts shown = *stored;

  JournalTrap trap(data_);
  for (int round = 1; round <= kRounds && !HasFailure(); ++round) {
    const std::vector<Step> steps = PlanRound(round);
    std::cout << "round " << round << ":" << Describe(steps) << std::endl;
    const std::optional<std::string> kept = PlayRound(round, steps, shown, trap);
    trap.Disarm();
    if (HasFailure()) break;
    // The held save goes on after the kill, as a server does with a request it has whole.
    backend_->ReleaseHeld(kSavePath);
    backend_->ClearFaults();
    ASSERT_TRUE(WaitFor([&] { return backend_->HeldCount(kSavePath) == 0; }, 10s));
    std::this_thread::sleep_for(100ms);
    // A killed run's browser sees its pipe close and goes; it must not outlive its client for long.
    ASSERT_TRUE(WaitFor([&] { return BrowsersUnder(data_).empty(); }, 20s)) << "round " << round;

    stored = StoredCopy();
    ASSERT_TRUE(stored) << "round " << round;
    const LocalRows local = ReadLocalCopy(data_ / "prefs.sqlite", chapterKey);
    SCOPED_TRACE("round " + std::to_string(round) + ":" + Describe(steps));
    ASSERT_NE(local.rows, 1) << "the local copy is half a pair";
    // The next opening resends the local copy, which the backend takes: the page shows it, or the backend's copy.
    const Texts next = local.pair.value_or(*stored);
    EXPECT_EQ(next.title, stored->title);
    EXPECT_EQ(next.content.rfind(stored->content, 0), 0u)
        << "words the backend had are lost: it kept " << *stored << ", the next opening shows " << next;
    EXPECT_EQ(next.content.rfind(shown.content, 0), 0u)
        << "words this round opened with are lost: it showed " << shown << ", the next opening shows " << next;
    if (kept) {
      EXPECT_EQ(next.content.rfind(*kept, 0), 0u)
          << "the save of \"" << *kept << "\" was under way when the client died; the next opening shows " << next;
    }
    shown = next;
  }
  if (HasFailure()) return;

  // The last opening shows what the rounds left; it leaves as it should, and no browser or profile stays behind.
  const std::string last = ToBookList() + WriteButtons() + "wait-state StateBookChapterEditor 30\n" +
                           "web-expect #title " + shown.title + " within 10\nweb-expect #body " + shown.content +
                           " within 10\nweb-tap #save\nwait 2\n";
  const size_t savesBefore = Sent(kSavePath).size();
  DriverRun run = Run("last", last, 1);
  const std::optional<int> status = run.Wait(90s);
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Log();
  const std::vector<backend::RecordedRequest> sent = Sent(kSavePath);
  ASSERT_GT(sent.size(), savesBefore);
  EXPECT_EQ(sent.back().Field("content").value_or(""), shown.content);
  EXPECT_TRUE(WaitFor([&] { return BrowsersUnder(data_).empty(); }, 20s));
  std::vector<fs::path> profiles;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(data_ / "cache" / "browsers", ec))
    profiles.push_back(e.path());
  EXPECT_TRUE(profiles.empty()) << "left behind: " << ::testing::PrintToString(profiles);
}

}  // namespace
