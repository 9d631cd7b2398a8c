#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace backend {

// The passes that a chapter's viewer address carries: good for a short while, for the reader (0 for a guest) and
// the chapter they were made for, so that an address copied out of the app, or kept past its time, shows nothing.
// Kept under the book store's lock, so it has none of its own.
class ViewerTickets {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kLifetime = std::chrono::minutes(5);
  // Past this many, the oldest is forgotten, so that addresses never opened cannot pile up.
  static constexpr size_t kMaxKept = 1000;

  std::string Issue(int readerKey, int chapterKey, Clock::time_point now);
  // True while the pass lives and was made for that reader and chapter. A page may load it more than once (the web
  // view reloads it, or the reader comes back to it).
  bool Valid(const std::string& ticket, int readerKey, int chapterKey, Clock::time_point now) const;

 private:
  struct Holder {
    int readerKey = 0;
    int chapterKey = 0;
    Clock::time_point issued;
  };
  std::map<std::string, Holder> kept_;
  std::deque<std::string> order_;  // oldest first
};

}  // namespace backend
