#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace backend {

// The one-time passes that "editor/url" hands out: the editor page opens once per pass, and only for
// the writer and the chapter it was made for. Kept under the book store's lock, so it has none of its own.
class EditorTickets {
 public:
  // Past this many waiting, the oldest is forgotten, so that addresses never opened cannot pile up.
  static constexpr size_t kMaxWaiting = 1000;

  std::string Issue(int userKey, int chapterKey);
  // True once for a pass of that writer and chapter. A pass shown with another writer or chapter is
  // refused and stays good for its own.
  bool Take(const std::string& ticket, int userKey, int chapterKey);

 private:
  struct Holder {
    int userKey = 0;
    int chapterKey = 0;
  };
  std::map<std::string, Holder> waiting_;
  std::deque<std::string> order_;
};

}  // namespace backend
