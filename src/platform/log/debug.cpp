/*
 * Routes log entries to the innermost live capture, to standard error, or to both. The logging
 * calls choose a level and prefix and hand the text to Write, which holds one process-wide lock
 * for the whole entry. That lock also guards the active capture and the time source. Captures
 * chain through previous_, so they must end in the reverse order of their creation.
 */
#include "platform/log/debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

Debug::Capture*& ActiveCapture() {
  static Debug::Capture* capture = nullptr;
  return capture;
}

Debug::TimeSource& Source() {
  static Debug::TimeSource source;
  return source;
}

Debug::TimeOfDay WallTimeOfDay() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The remainder keeps only the part within the second: 1500042 ms since the epoch gives 42.
  int ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

}  // namespace

void Debug::Log(std::string_view text) { Write(Level::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(Level::Warning, text); }
void Debug::LogError(std::string_view text) { Write(Level::Error, text); }
void Debug::LogException(const std::exception& e) { Write(Level::Error, e.what(), Prefix::None); }

void Debug::LogException(std::exception_ptr e) {
  // Rethrowing a null pointer is undefined, so null is dropped here.
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogException(ex);
  } catch (...) {
    Write(Level::Error, "unknown exception", Prefix::None);
  }
}

void Debug::SetTimeSource(TimeSource source) {
  std::lock_guard lock(LogMutex());
  Source() = std::move(source);
}

void Debug::Write(Level level, std::string_view text, Prefix prefix) {
  std::lock_guard lock(LogMutex());
  bool echo = true;
  if (Capture* c = ActiveCapture()) {
    // Lock order is the log lock first, then the capture's own; readers such as Lines take only
    // the second.
    std::lock_guard cl(c->mutex_);
    c->lines_.push_back({level, std::string(text)});
    echo = c->echo_;
  }
  if (!echo) return;
  if (prefix == Prefix::None) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return;
  }
  // An empty source means the wall clock. The source runs under the log lock, so it must not log.
  TimeOfDay t = Source() ? Source()() : WallTimeOfDay();
  std::fprintf(stderr, "%02d:%02d:%02d.%03d, %.*s\n", t.hour, t.minute, t.second, t.millisecond,
               static_cast<int>(text.size()), text.data());
}

Debug::Capture::Capture(bool echo) : echo_(echo) {
  std::lock_guard lock(LogMutex());
  previous_ = ActiveCapture();
  ActiveCapture() = this;
}

Debug::Capture::~Capture() {
  std::lock_guard lock(LogMutex());
  ActiveCapture() = previous_;
}

std::vector<Debug::Line> Debug::Capture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Debug::Capture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

bool Debug::Capture::ContainsError(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& l : lines_)
    if (l.level == Level::Error && l.text.find(text) != std::string::npos) return true;
  return false;
}

void Debug::Capture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}
