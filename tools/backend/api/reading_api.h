#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/reading_studio_api.h"
#include "backend/server/deployment.h"
#include "backend/server/recorded_request.h"
#include "backend/server/reply.h"
#include "backend/server/route_table.h"
#include "backend/stores/account.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/comment_board.h"
#include "backend/stores/comment_store.h"
#include "backend/stores/item_store.h"

namespace backend {

// A chapter with what replies name of its book, copied out of the book store so that no reply holds its lock.
struct ReaderChapter : BookStore::Chapter {
  int worldKey = 0;
  std::string writer;
  int writerKey = 0;
  bool published = false;  // readers may open it: published, or a chapter of the fixed library
  int prev = 0;            // the neighbours readers see, or 0
  int next = 0;
};

// Reading books: book pages, chapter lists and texts, the viewer's address, read marks, likes,
// favourites, paid chapters, and the comments and replies on chapters. The books are the book
// store's, the seeded samples and those written here; what readers do to them is kept in memory, so a second read
// shows it.
class ReadingApi {
 public:
  ReadingApi(AccountStore& accounts, BookStore& books, CommentStore& pins, ItemStore& items,
             const Deployment& deployment);
  ~ReadingApi();
  void Register(RouteTable& routes);
  // The reader's latest bookmark in a chapter (its key and position), which the viewer's reply carries.
  using BookmarkLookup = std::function<std::optional<std::pair<int, std::string>>(const Account&, int chapterKey)>;
  void ReadBookmarksFrom(BookmarkLookup lookup) { bookmarks_ = std::move(lookup); }

 private:
  // What a comment on a chapter, or a reply to one, shows besides its likes and pin.
  struct Post {
    std::string nickname{};
    std::string profileUrl{};
    int level = 1;
    std::string content{};
    std::string createdAt{};
    int mentionUserKey = 0;  // replies: the writer of the reply this one answers
    std::string mentionNickname{};
    int mentionKey = 0;
  };
  // The comments on chapters (a comment's content is its chapter) and their replies. The pin route keeps this
  // board's pins in the shared CommentStore, over the places the samples came with.
  using Board = CommentBoard<Post>;
  using UserAnd = std::pair<int, int>;  // (user key, book or chapter key)

  // The reader is null on a guest path.
  Reply BookPage(const RecordedRequest& request, const Account* reader);
  Reply ChapterList(const RecordedRequest& request, const Account* reader);
  Reply ChapterView(const RecordedRequest& request, const Account& reader);
  Reply MarkRead(const RecordedRequest& request, const Account* reader);
  Reply Like(const RecordedRequest& request, const Account& reader, bool like);
  Reply Favorite(const RecordedRequest& request, const Account& reader, bool add);
  Reply Recommend(const RecordedRequest& request, const Account& reader);
  Reply ViewerUrl(const RecordedRequest& request, const Account* reader);
  Reply ChapterPay(const RecordedRequest& request, const Account& reader);
  Reply CommentAdd(const RecordedRequest& request, const Account& author);
  Reply CommentDelete(const RecordedRequest& request, const Account& author);
  Reply CommentList(const RecordedRequest& request, const Account* reader);
  Reply CommentLike(const RecordedRequest& request, const Account& reader);
  Reply ReplyList(const RecordedRequest& request, const Account* reader);
  Reply ReplyAdd(const RecordedRequest& request, const Account& author);
  Reply ReplyDelete(const RecordedRequest& request, const Account& author);
  Reply ReplyLike(const RecordedRequest& request, const Account& reader);

  // A new comment on a chapter (parent) or reply to a comment, by `author` now.
  static Board::Entry NewEntry(int key, int parent, bool isReply, const Account& author, const std::string& content);
  Reply ToggleLike(const RecordedRequest& request, const Account& reader, bool isReply);
  Reply Remove(const RecordedRequest& request, const Account& author, bool isReply);
  // The pin route's changes on chapter comments: only a chapter's writer pins, at most three on a chapter.
  CommentStore::PinResult PinChapterComments(const CommentStore::PinChanges& changes, int userKey);
  // The sample talk on the sample writer's published chapter.
  void SeedChapterTalk(const Account& writer);
  // Adds experience for an action and gives the account after it.
  Account Earn(const Account& account, int exp);
  // Whether `userKey` (0 for a guest) may read the chapter's text: free, bought, or their own.
  bool MayOpen(int userKey, const ReaderChapter& chapter) const;
  // Copies out of the book store; the chapters readers see of a book, in order.
  std::optional<BookStore::Book> FindBook(int key) const;
  std::optional<ReaderChapter> FindChapter(int key) const;
  // The chapters `viewerKey` sees listed (BookStore::State::ListedChapters).
  std::vector<BookStore::Chapter> ListedChapters(int bookKey, int viewerKey) const;

  AccountStore& accounts_;
  BookStore& books_;
  CommentStore& pins_;
  ItemStore& items_;
  const Deployment& deployment_;
  ReadingStudioApi studio_;
  BookmarkLookup bookmarks_;

  mutable std::mutex mutex_;
  std::mutex payMutex_;
  std::set<UserAnd> favorites_;
  std::set<UserAnd> chapterLikes_;
  std::set<UserAnd> reads_;
  std::set<UserAnd> recommended_;
  std::map<int, int> guestReads_;  // chapter key -> reads without a sign-in
  Board board_;
  int nextCommentKey_ = 7101;
  int nextReplyKey_ = 8101;
};

}  // namespace backend
