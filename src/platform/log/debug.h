#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/format.h"

// The error log: one line per entry on standard error, "HH:mm:ss.fff, " in front of every line but an
// exception's, which reaches standard error as its own text alone.
// Tests capture the lines instead of letting them reach the terminal.
class Debug {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;  // without the time prefix
  };

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // The composite format filled with the arguments ("{0}" and so on), then logged as an error.
  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    LogError(platform::text::Format(format, args...));
  }
  // Exceptions are passed on as they are: their own text, no time in front, nothing added.
  static void LogException(const std::exception& e);
  static void LogException(std::exception_ptr e);
  // Checks are not compiled into this client.
  static void Assert(bool) {}

  // While a capture lives, lines go to it (and to standard error only when echo is set).
  class Capture {
   public:
    explicit Capture(bool echo = false);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    void Clear();

   private:
    friend class Debug;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    bool echo_;
    Capture* previous_;
  };

  // The local time of day printed in front of each line: hours, minutes, seconds, milliseconds.
  struct TimeOfDay {
    int hour, minute, second, millisecond;
  };
  using TimeSource = std::function<TimeOfDay()>;
  static void SetTimeSource(TimeSource source);

 private:
  enum class Prefix { Time, None };
  static void Write(Level level, std::string_view text, Prefix prefix = Prefix::Time);
};
