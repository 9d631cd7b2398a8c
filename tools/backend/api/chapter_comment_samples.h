#pragma once

// The talk on the sample writer's published chapter ("1화. 우체국의 밤" of his third book): 45 comments of readers
// and of the writer himself, three of them pinned by him, one with a bought highlight, and a comment whose replies
// answer each other by mention. The writer signs in with the Naver sample, so his pins and a reader's refused ones
// can both be tried.

#include <string>
#include <vector>

namespace backend::chapter_comments {

inline constexpr int kChapterKey = 52003;
inline constexpr int kComments = 45;
inline constexpr int kPinned = 3;
// Keys far from those the routes hand out, so that new comments never meet them.
inline constexpr int kFirstCommentKey = 60001;
inline constexpr int kFirstReplyKey = 61001;
// The comment with the highlight, and the one whose replies mention each other.
inline constexpr int kHighlightedComment = 60007;
inline constexpr int kMentionedComment = 60004;
inline constexpr const char* kHighlightColour = "8A7CFF";

struct Entry {
  int key = 0;
  int parent = 0;     // a comment's chapter; the comment a reply answers
  int writerKey = 0;  // 0: the sample writer
  std::string nickname;
  std::string profileUrl;
  int level = 1;
  std::string content;
  std::string createdAt;
  int place = 99;  // 1 to 3 for the writer's pins
  std::vector<int> likedBy;
  int mentionKey = 0;  // replies: the reply this one answers
};

// Oldest first.
std::vector<Entry> Comments(const std::string& writerNickname, int writerLevel);
std::vector<Entry> Replies();

}  // namespace backend::chapter_comments
