#pragma once

// Requests and replies of reading a book: its page, chapter list and chapter text, the chapter
// viewer's address, read marks, likes, favourites, buying a chapter, and the comments and
// replies on chapters.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/math.h"
#include "platform/text/date_format.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BookPage_Ack;
struct ChapterList_Ack;
struct ChapterPay_Ack;
struct ChapterView_Ack;
struct CommentAdd_Ack;
struct CommentList_Ack;
struct GetChapterViewURL_Ack;
struct LikeComment_Ack;
struct LikePage_Ack;
struct RecommendBook_Ack;
struct RemoveFavoriteBook_Ack;

// ---- shared records ---------------------------------------------------------------------------

// One comment or reply on a chapter. For a reply, comment_key names the comment it answers and
// comment2_key the reply itself. colour is hexadecimal digits without "#".
struct CommentStructure : msg::Record {
  int32_t comment_key = 0;
  std::string nick_nm;
  std::string profile_url;
  int32_t lv = 0;
  int32_t status = 0;  // 1: the signed-in user likes the entry
  std::string content;
  std::string create_dt;
  int32_t like_cnt = 0;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  int32_t itembuy_key = 0;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  int32_t fix_sort = 0;  // below 99: pinned to the top
  int32_t comment2_cnt = 0;
  int32_t comment2_key = 0;
  int32_t mention_user_key = 0;
  std::string mention_nick_nm;
  int32_t p_comment2_key = 0;
  platform::text::LocalDateTime endTime;  // client only: end_dt parsed; the minimum date-time when it does not parse
  platform::Color color;                  // client only: colour parsed
  std::string ownerName;                  // client only: the chapter writer's nickname
  bool isReply = false;                   // client only: an entry of a reply list
  bool isBanished = false;                // client only
  LD_FIELDS(msg::Record, comment_key, nick_nm, profile_url, lv, status, content, create_dt, like_cnt, block_type,
            user_block_type, itembuy_key, colour, start_dt, end_dt, fix_sort, comment2_cnt, comment2_key,
            mention_user_key, mention_nick_nm, p_comment2_key)

  CommentStructure Clone() const { return *this; }
};

struct CommentListStructure : ListStructureBase_Ack {
  std::vector<CommentStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// The nickname of the chapter's writer, whose entries the comment pages mark as the owner's.
struct CommentChapterOwner : msg::Record {
  std::string nick_nm;
  LD_FIELDS(msg::Record, nick_nm)
};

// ---- requests ---------------------------------------------------------------------------------

// The forms with a guest path choose it by isAuth (hasToken); both carry the bearer value, which
// for a guest is "Bearer " alone.
struct BookPage_Req : Common_Req {
  using Ack = BookPage_Ack;
  BookPage_Req(const std::string& token, bool isAuth) : Common_Req(isAuth ? "bookpage" : "bookpagenauth") {
    WithToken(token);
  }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct ChapterList_Req : Common_Req {
  using Ack = ChapterList_Ack;
  ChapterList_Req(const std::string& token, bool isAuth)
      : Common_Req(isAuth ? "bookchapterlist" : "bookchapterlistnauth") {
    WithToken(token);
  }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct ChapterView_Req : Common_Req {
  using Ack = ChapterView_Ack;
  explicit ChapterView_Req(const std::string& token) : Common_Req("bookchapterview") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct MarkReadChapter_Req : Common_Req {
  using Ack = Default_With_EXP_Ack;
  MarkReadChapter_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "bookchapterreadadd" : "bookchapterreadadd_nauth") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct MarkLikeChapter_Req : Common_Req {
  using Ack = LikePage_Ack;
  explicit MarkLikeChapter_Req(const std::string& token) : Common_Req("bookchapterlikeadd") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct RemoveLikeChapter_Req : Common_Req {
  using Ack = LikePage_Ack;
  explicit RemoveLikeChapter_Req(const std::string& token) : Common_Req("bookchapterlikedel") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct AddFavoriteBook_Req : Common_Req {
  using Ack = Common_Ack;
  explicit AddFavoriteBook_Req(const std::string& token) : Common_Req("mybookfavoriteadd") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct RemoveFavoriteBook_Req : Common_Req {
  using Ack = RemoveFavoriteBook_Ack;
  explicit RemoveFavoriteBook_Req(const std::string& token) : Common_Req("mybookfavoritedelete") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct RecommendBook_Req : Common_Req {
  using Ack = RecommendBook_Ack;
  explicit RecommendBook_Req(const std::string& token) : Common_Req("mybookrecommendtag") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct GetChapterViewURL_Req : Common_Req {
  using Ack = GetChapterViewURL_Ack;
  explicit GetChapterViewURL_Req(const std::string& token) : Common_Req("getchapterviewurl") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t device = 0;
  LD_FIELDS(Common_Req, chapter_key, device)
};

struct GetGLChapterViewURL_Req : Common_Req {
  using Ack = GetChapterViewURL_Ack;
  explicit GetGLChapterViewURL_Req(const std::string& token) : Common_Req("getglchapterviewurl") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t device = 0;
  LD_FIELDS(Common_Req, chapter_key, device)
};

// The guest's viewer address: the token is taken but no Authorization header is sent.
struct GetFreeChapterViewURL_Req : Common_Req {
  using Ack = GetChapterViewURL_Ack;
  explicit GetFreeChapterViewURL_Req(const std::string&) : Common_Req("getfreechapterviewurl") {}
  int32_t chapter_key = 0;
  int32_t device = 0;
  LD_FIELDS(Common_Req, chapter_key, device)
};

struct ChapterPay_Req : Common_Req {
  using Ack = ChapterPay_Ack;
  explicit ChapterPay_Req(const std::string& token) : Common_Req("book/chapterpay") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct CommentAdd_Req : Common_Req {
  using Ack = CommentAdd_Ack;
  explicit CommentAdd_Req(const std::string& token) : Common_Req("book/comment/store") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, chapter_key, content)
};

struct CommentDelete_Req : Common_Req {
  using Ack = Default_Ack;
  explicit CommentDelete_Req(const std::string& token) : Common_Req("book/comment/delete") { WithToken(token); }
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, comment_key)
};

// A page of a chapter's comments, or with comment_key one comment alone.
struct CommentList_Req : Common_Req {
  using Ack = CommentList_Ack;
  CommentList_Req(const std::string& token, bool isAuth)
      : Common_Req(isAuth ? "book/comment/list" : "book/comment/listnauth") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t sort_type = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, chapter_key, sort_type, page, paginate, comment_key)
};

struct LikeComment_Req : Common_Req {
  using Ack = LikeComment_Ack;
  explicit LikeComment_Req(const std::string& token) : Common_Req("book/comment/likeclick") { WithToken(token); }
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, comment_key)
};

struct ReplyList_Req : Common_Req {
  using Ack = CommentList_Ack;
  ReplyList_Req(const std::string& token, bool isAuth)
      : Common_Req(isAuth ? "book/comment2/list" : "book/comment2/listnauth") {
    WithToken(token);
  }
  int32_t comment_key = 0;
  int32_t sort_type = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, comment_key, sort_type, page, paginate)
};

struct ReplyAdd_Req : Common_Req {
  using Ack = CommentAdd_Ack;
  explicit ReplyAdd_Req(const std::string& token) : Common_Req("book/comment2/store") { WithToken(token); }
  int32_t comment_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, comment_key, content)
};

// A reply that answers another reply (p_comment2_key) of the same comment.
struct MentionedReplyAdd_Req : Common_Req {
  using Ack = CommentAdd_Ack;
  explicit MentionedReplyAdd_Req(const std::string& token) : Common_Req("book/comment2/store") { WithToken(token); }
  int32_t comment_key = 0;
  std::string content;
  int32_t p_comment2_key = 0;
  LD_FIELDS(Common_Req, comment_key, content, p_comment2_key)
};

struct ReplyDelete_Req : Common_Req {
  using Ack = Default_Ack;
  explicit ReplyDelete_Req(const std::string& token) : Common_Req("book/comment2/delete") { WithToken(token); }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

struct LikeReply_Req : Common_Req {
  using Ack = LikeComment_Ack;
  explicit LikeReply_Req(const std::string& token) : Common_Req("book/comment2/likeclick") { WithToken(token); }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

// ---- replies and records ----------------------------------------------------------------------

// A book as its page shows it. Image paths are relative to the image base address.
struct BookPageStructure : msg::Record {
  int32_t world_key = 0;
  std::string world_img_url;
  int32_t world_block_type = 0;  // non-zero hides the world's card
  int32_t user_key = 0;
  int32_t original_type = 0;  // 1: one of the service's own worlds
  std::string title;
  int32_t world_lv = 0;
  int32_t book_key = 0;
  std::string illust_img_url;
  std::string nick_nm;
  std::string book_nm;
  int32_t p_chapter_no = 0;
  int32_t book_type = 0;
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t writercnt = 0;
  int32_t favorite = 0;  // 1: among the signed-in user's favourites
  int32_t favorite_cnt = 0;
  std::string book_summary;
  int32_t read_cnt = 0;
  int32_t like_cnt = 0;
  int32_t frist_page_key = 0;  // the chapter where reading starts
  std::string link_url;        // a book read on another site; empty for books read in the app
  int32_t user_block_type = 0;
  int32_t book_status = 0;
  int32_t adult_type = 0;  // above 0: adult content
  int32_t in_chapter_no = 0;
  int32_t finalchapter_no = 0;
  LD_FIELDS(msg::Record, world_key, world_img_url, world_block_type, user_key, original_type, title, world_lv, book_key,
            illust_img_url, nick_nm, book_nm, p_chapter_no, book_type, lv, exp, writercnt, favorite, favorite_cnt,
            book_summary, read_cnt, like_cnt, frist_page_key, link_url, user_block_type, book_status, adult_type,
            in_chapter_no, finalchapter_no)
};

struct BookPage_Ack : msg::Record {
  Common_Ack result;
  BookPageStructure book;
  std::vector<std::string> tag;  // genre names
  LD_FIELDS(msg::Record, result, book, tag)
};

// One chapter in a book's list.
struct ChapterStructure : msg::Record {
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string chapter_title;
  int32_t finish_yn = 0;  // 1: completed
  int32_t chapter_read = 0;
  int32_t vote_chk = 0;           // 1: open vote, 2: vote ended, below 1: none
  int32_t chapter_read_view = 0;  // 1: the signed-in reader has read it
  int32_t block_type = 0;
  int32_t upload_chk = 0;  // 1: the chapter holds images
  std::string create_dt;
  LD_FIELDS(msg::Record, chapter_key, chapter_no, chapter_title, finish_yn, chapter_read, vote_chk, chapter_read_view,
            block_type, upload_chk, create_dt)
};

struct ChapterList_Ack : Default_Ack {
  std::vector<ChapterStructure> chapter;
  int32_t book_paid_chapter = 0;  // the number of the first paid chapter
  LD_FIELDS(Default_Ack, chapter, book_paid_chapter)
};

struct ChapterViewStructure : msg::Record {
  int32_t chapter_key = 0;
  std::string content;
  std::string writer_word;
  int32_t chapter_no = 0;
  std::string chapter_title;
  int32_t book_key = 0;
  int32_t world_key = 0;
  LD_FIELDS(msg::Record, chapter_key, content, writer_word, chapter_no, chapter_title, book_key, world_key)
};

struct ChapterView_Ack : Default_Ack {
  ChapterViewStructure page;
  LD_FIELDS(Default_Ack, page)
};

struct LikePage_Ack : Default_With_EXP_Ack {
  int32_t like_cnt = 0;
  LD_FIELDS(Default_With_EXP_Ack, like_cnt)
};

struct RemoveFavoriteBook_Ack : msg::Record {
  Common_Ack result;
  LD_FIELDS(msg::Record, result)
};

struct RecommendBook_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// The reader's view of one chapter. bookmark_property is JSON object text with "pos_y".
struct ChapterURLStructure : msg::Record {
  std::string chapter_title;
  int32_t bookmark_key = 0;
  std::string bookmark_property;
  int32_t block_type = 0;  // non-zero: only the writer may open it
  int32_t like_chk = 0;
  int32_t prev = 0;
  int32_t next = 0;
  LD_FIELDS(msg::Record, chapter_title, bookmark_key, bookmark_property, block_type, like_chk, prev, next)
};

struct GetChapterViewURL_Ack : Default_Ack {
  ChapterURLStructure chapter;
  std::string chapter_url;
  LD_FIELDS(Default_Ack, chapter, chapter_url)
};

struct ChapterPay_Ack : Default_Ack {
  int32_t user_coin = 0;  // the balance after the purchase
  LD_FIELDS(Default_Ack, user_coin)
};

struct CommentList_Ack : Default_Ack {
  CommentListStructure comment;
  CommentChapterOwner nick_nm;
  LD_FIELDS(Default_Ack, comment, nick_nm)
};

// comment_key2 is the new reply's key; the decoration applies to the new entry.
struct CommentAdd_Ack : Default_With_EXP_Ack {
  int32_t comment_key = 0;
  int32_t comment_key2 = 0;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  LD_FIELDS(Default_With_EXP_Ack, comment_key, comment_key2, colour, start_dt, end_dt)
};

struct LikeComment_Ack : Default_Ack {
  int32_t status = 0;  // 1: liked now, 0: the like was taken back
  int32_t like_cnt = 0;
  LD_FIELDS(Default_Ack, status, like_cnt)
};
