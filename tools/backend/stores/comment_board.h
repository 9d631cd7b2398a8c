#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "backend/stores/comment_store.h"

namespace backend {

// One comment board: the comments written on its contents (a world, a page, a chapter) with their replies, who
// wrote and who likes each, and which comments are pinned on their content. `Record` is what the board's routes
// show of an entry besides that. Not locked: the route group that owns a board guards it with its own lock.
template <class Record>
class CommentBoard {
 public:
  struct Entry {
    int key = 0;
    int parent = 0;  // a comment's content; the comment a reply answers
    bool isReply = false;
    int writerKey = 0;
    int place = CommentStore::kNotPinned;  // among its content's pinned comments
    int baseLikes = 0;                     // likes it came with, of readers not kept here
    std::set<int> likedBy{};
    std::vector<int> replies{};  // oldest first
    Record record{};

    int Likes() const { return baseLikes + static_cast<int>(likedBy.size()); }
    bool LikedBy(int userKey) const { return likedBy.count(userKey) > 0; }
  };
  struct Like {
    bool liked = false;
    int likes = 0;
  };
  enum class Removal { Removed, NotFound, NotWriter };

  // Adds a comment at the end of its content's comments, or a reply at the end of its comment's replies (a
  // reply to no comment here is not added).
  Entry* Add(Entry entry) {
    auto& entries = entry.isReply ? replies_ : comments_;
    if (entry.isReply) {
      Entry* comment = Find(entry.parent, false);
      if (!comment) return nullptr;
      comment->replies.push_back(entry.key);
    } else {
      byContent_[entry.parent].push_back(entry.key);
    }
    const int key = entry.key;
    return &(entries[key] = std::move(entry));
  }

  // The comment (or reply) under `key`; null when there is none.
  Entry* Find(int key, bool isReply) {
    auto& entries = isReply ? replies_ : comments_;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
  }
  // The reply under `replyKey` when it answers the comment under `commentKey`.
  Entry* ReplyOf(int commentKey, int replyKey) {
    Entry* reply = Find(replyKey, true);
    return reply && reply->parent == commentKey ? reply : nullptr;
  }
  // A content's comments, or a comment's replies, oldest first.
  std::vector<Entry*> CommentsOf(int content) {
    auto it = byContent_.find(content);
    return it == byContent_.end() ? std::vector<Entry*>() : Entries(it->second, false);
  }
  std::vector<Entry*> RepliesOf(const Entry& comment) { return Entries(comment.replies, true); }
  int CommentCount(int content) const {
    auto it = byContent_.find(content);
    return it == byContent_.end() ? 0 : static_cast<int>(it->second.size());
  }

  // Likes the entry for the user, or takes the like back; nothing when there is no such entry.
  std::optional<Like> ToggleLike(int key, bool isReply, int userKey) {
    Entry* entry = Find(key, isReply);
    if (!entry) return std::nullopt;
    const bool liked = entry->likedBy.insert(userKey).second;
    if (!liked) entry->likedBy.erase(userKey);
    return Like{liked, entry->Likes()};
  }

  // Removes the user's own entry: a comment with its replies.
  Removal Remove(int key, bool isReply, int userKey) {
    Entry* entry = Find(key, isReply);
    if (!entry) return Removal::NotFound;
    if (entry->writerKey != userKey) return Removal::NotWriter;
    if (isReply) {
      if (Entry* comment = Find(entry->parent, false)) std::erase(comment->replies, key);
      replies_.erase(key);
      return Removal::Removed;
    }
    std::erase(byContent_[entry->parent], key);
    RemoveComment(key);
    return Removal::Removed;
  }
  // Removes every comment of a content that is gone.
  void RemoveContent(int content) {
    auto it = byContent_.find(content);
    if (it == byContent_.end()) return;
    for (int key : it->second) RemoveComment(key);
    byContent_.erase(it);
  }

  // The pin route's changes (comment key, place), all or none: Unknown for a key that names no comment here,
  // NotOwner when `mayPin` refuses a comment's content, TooMany when more than kMaxPinned would stay pinned
  // on one content.
  CommentStore::PinResult Pin(const CommentStore::PinChanges& changes, const std::function<bool(int content)>& mayPin) {
    using Result = CommentStore::PinResult;
    std::map<int, int> places;  // comment key -> place after the changes
    for (auto [key, place] : changes) {
      Entry* comment = Find(key, false);
      if (!comment) return Result::Unknown;
      if (!mayPin(comment->parent)) return Result::NotOwner;
      places[key] = place;
    }
    std::set<int> checked;
    for (const auto& [key, place] : places) {
      const int content = comments_.at(key).parent;
      if (!checked.insert(content).second) continue;
      size_t pinned = 0;
      for (int other : byContent_[content]) {
        auto changed = places.find(other);
        const int otherPlace = changed != places.end() ? changed->second : comments_.at(other).place;
        if (otherPlace != CommentStore::kNotPinned) ++pinned;
      }
      if (pinned > CommentStore::kMaxPinned) return Result::TooMany;
    }
    for (const auto& [key, place] : places) comments_.at(key).place = place;
    return Result::Pinned;
  }

 private:
  std::vector<Entry*> Entries(const std::vector<int>& keys, bool isReply) {
    std::vector<Entry*> entries;
    for (int key : keys)
      if (Entry* entry = Find(key, isReply)) entries.push_back(entry);
    return entries;
  }
  void RemoveComment(int key) {
    auto it = comments_.find(key);
    if (it == comments_.end()) return;
    for (int reply : it->second.replies) replies_.erase(reply);
    comments_.erase(it);
  }

  std::map<int, Entry> comments_;
  std::map<int, Entry> replies_;
  std::map<int, std::vector<int>> byContent_;  // content -> its comments, oldest first
};

}  // namespace backend
