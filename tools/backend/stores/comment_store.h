#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace backend {

// What is decided about comments across the boards: which ones are pinned at the top, set through
// one route and shown by the board's own list. The boards (eCommentType) are a world's talk (1),
// the comments on a world's pages (2) and those on a book's chapters (3). Every call locks,
// because the server answers on several worker threads.
class CommentStore {
 public:
  static constexpr int kWorldTalk = 1;
  static constexpr int kWorldPage = 2;
  static constexpr int kStory = 3;
  // The place of a comment that is not pinned; as a change, it releases the pin.
  static constexpr int kNotPinned = 99;
  static constexpr size_t kMaxPinned = 3;

  // Applies the (comment key, place) changes of a board all together; false, changing nothing,
  // when more than kMaxPinned would stay pinned.
  bool Pin(int board, const std::vector<std::pair<int, int>>& changes);
  // The comment's place among the pinned, or `otherwise` when no change named it.
  int PlaceOr(int board, int commentKey, int otherwise) const;

 private:
  mutable std::mutex mutex_;
  std::map<int, std::map<int, int>> places_;  // board -> comment key -> place, releases included
};

}  // namespace backend
