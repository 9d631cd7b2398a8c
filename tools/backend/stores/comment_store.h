#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace backend {

// What is decided about comments across the boards: which ones are pinned at the top, set through one route
// and shown by the board's own list, and who follows which board's notices. The boards (eCommentType) are a
// world's talk (1), the comments on a world's pages (2) and those on a book's chapters (3). Every call locks,
// because the server answers on several worker threads.
class CommentStore {
 public:
  static constexpr int kWorldTalk = 1;
  static constexpr int kWorldPage = 2;
  static constexpr int kStory = 3;
  // The place of a comment that is not pinned; as a change, it releases the pin.
  static constexpr int kNotPinned = 99;
  static constexpr size_t kMaxPinned = 3;

  enum class PinResult { Pinned, TooMany, NotOwner, Unknown };
  using PinChanges = std::vector<std::pair<int, int>>;  // (comment key, place)

  // A board that keeps its pins on its own records applies the changes there for the user: only the owner of
  // the commented content pins, at most kMaxPinned per content. It is called without the store's lock held.
  using Pinner = std::function<PinResult(const PinChanges& changes, int userKey)>;
  void SetPinner(int board, Pinner pinner);

  // Applies the changes of a board all together, or none of them: through the board's pinner when it has
  // one, else here (TooMany when more than kMaxPinned would stay pinned on the board).
  PinResult Pin(int board, const PinChanges& changes, int userKey);
  // The comment's place among the pinned, or `otherwise` when no change named it.
  int PlaceOr(int board, int commentKey, int otherwise) const;

  // A user's subscriptions to notices ("notisubscribe"): by notice type and target key.
  void SetSubscribed(int userKey, int type, int targetKey, bool subscribed);
  bool Subscribed(int userKey, int type, int targetKey) const;

 private:
  mutable std::mutex mutex_;
  std::map<int, std::map<int, int>> places_;           // board -> comment key -> place, releases included
  std::map<int, Pinner> pinners_;                      // boards that keep their pins on their records
  std::set<std::tuple<int, int, int>> subscriptions_;  // (user, type, target)
};

}  // namespace backend
