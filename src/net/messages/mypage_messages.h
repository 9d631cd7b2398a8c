#pragma once

// Requests and replies of the my-page endpoints: the user's profile, books, recent and favourite
// books, bookmarks, worlds, levels and paid serialisation; the book records other endpoints share.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/world_list_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BookMainInfo_Ack;
struct MyBookMarkAdd_Ack;
struct MyBookMark_Ack;
struct MyBookPaidStatus_Ack;
struct MyFavoriteBook_Ack;
struct MyRecentBook_Ack;
struct MyUserLevel_Ack;
struct MyWorldLevel_Ack;
struct MyWorldMakeList_Ack;
struct MyWorldMemberList_Ack;
struct WorldUserLevelInfo_Ack;

// A book as lists show it.
struct BookMainStructure : msg::Record {
  int32_t book_key = 0;
  std::string title;
  std::string nick_nm;
  int32_t lv = 0;
  std::string book_nm;
  std::string book_one_intro;
  std::string book_summary;
  std::string illust_img_url;
  int32_t book_status = 0;
  int32_t read_cnt = 0;
  int32_t favorite_cnt = 0;
  std::string link_url;
  int32_t original_type = 0;
  bool isFromWorkroom = false;  // client only: never read from a reply
  int32_t user_block_type = 0;
  int32_t adult_type = 0;
  LD_FIELDS(msg::Record, book_key, title, nick_nm, lv, book_nm, book_one_intro, book_summary, illust_img_url,
            book_status, read_cnt, favorite_cnt, link_url, original_type, user_block_type, adult_type)
};

// A book of the user's and other users' book lists.
struct BookStructure : msg::Record {
  int32_t book_key = 0;
  std::string p_book_nm;
  int32_t p_chapter_no = 0;
  std::string title;
  int32_t lv = 0;
  std::string nick_nm;
  std::string book_nm;
  std::string book_one_intro;
  std::string book_summary;
  std::string illust_img_url;
  std::string link_url;
  int32_t book_status = 0;
  int32_t read_cnt = 0;
  int32_t favorite_cnt = 0;
  int32_t writing_status = 0;
  int32_t itembuy_key = 0;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  int32_t adult_type = 0;
  int32_t whisper = 0;
  LD_FIELDS(msg::Record, book_key, p_book_nm, p_chapter_no, title, lv, nick_nm, book_nm, book_one_intro, book_summary,
            illust_img_url, link_url, book_status, read_cnt, favorite_cnt, writing_status, itembuy_key, block_type,
            user_block_type, adult_type, whisper)

  // The list form of this book; what it does not carry keeps its initial value.
  BookMainStructure ToBookMainStructure() const {
    BookMainStructure b;
    b.book_key = book_key;
    b.title = title;
    b.nick_nm = nick_nm;
    b.lv = lv;
    b.book_nm = book_nm;
    b.book_one_intro = book_one_intro;
    b.book_summary = book_summary;
    b.illust_img_url = illust_img_url;
    b.book_status = book_status;
    b.read_cnt = read_cnt;
    b.favorite_cnt = favorite_cnt;
    b.link_url = link_url;
    b.adult_type = adult_type;
    return b;
  }
};

struct BookListStructure : ListStructureBase_Ack {
  std::vector<BookStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyBookList_Ack : msg::Record {
  Common_Ack result;
  BookListStructure booklist;
  LD_FIELDS(msg::Record, result, booklist)
};

struct MyUserInfo_Ack : msg::Record {
  Common_Ack result;
  int32_t writer = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string profile_url;
  std::string intro;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  LD_FIELDS(msg::Record, result, writer, user_key, nick_nm, lv, profile_url, intro, block_type, user_block_type)
};

// ---- requests ---------------------------------------------------------------------------------

struct MyUserInfo_Req : Common_Req {
  using Ack = MyUserInfo_Ack;
  explicit MyUserInfo_Req(const std::string& token) : Common_Req("myuserinfo") { WithToken(token); }
};

struct MyIntroUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit MyIntroUpdate_Req(const std::string& token) : Common_Req("myintroupdate") { WithToken(token); }
  std::string intro;
  LD_FIELDS(Common_Req, intro)
};

struct MyPortraitUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit MyPortraitUpdate_Req(const std::string& token) : Common_Req("myprofileupdate") { WithToken(token); }
  std::string profile_url;
  LD_FIELDS(Common_Req, profile_url)
};

// The list kind ends the path: "1" main books, "2" branch books.
struct MyBookList_Req : Common_Req {
  using Ack = MyBookList_Ack;
  MyBookList_Req(const std::string& token, const std::string& kind) : Common_Req("mybooklist" + kind) {
    WithToken(token);
  }
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;  // 0 with restricted books, 1 without
  LD_FIELDS(Common_Req, page, paginate, block_status)
};

struct MyRecentBook_Req : Common_Req {
  using Ack = MyRecentBook_Ack;
  explicit MyRecentBook_Req(const std::string& token) : Common_Req("mybookreadtop10") { WithToken(token); }
};

struct MyFavoriteBook_Req : Common_Req {
  using Ack = MyFavoriteBook_Ack;
  explicit MyFavoriteBook_Req(const std::string& token) : Common_Req("mybookfavoritelist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct MyBookMarkAdd_Req : Common_Req {
  using Ack = MyBookMarkAdd_Ack;
  explicit MyBookMarkAdd_Req(const std::string& token) : Common_Req("mybookmarkadd") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string pos_y;  // the reading position the chapter viewer reports
  LD_FIELDS(Common_Req, chapter_key, pos_y)
};

struct MyBookMarkDelete_Req : Common_Req {
  using Ack = Default_Ack;
  explicit MyBookMarkDelete_Req(const std::string& token) : Common_Req("mybookmarkdelete") { WithToken(token); }
  int32_t bookmark_key = 0;
  LD_FIELDS(Common_Req, bookmark_key)
};

struct MyBookMarkList_Req : Common_Req {
  using Ack = MyBookMark_Ack;
  explicit MyBookMarkList_Req(const std::string& token) : Common_Req("mybookmarklist") { WithToken(token); }
  std::string book_key;  // the book's key as decimal text
  LD_FIELDS(Common_Req, book_key)
};

struct MyBookMarkBookList_Req : Common_Req {
  using Ack = BookMainInfo_Ack;
  explicit MyBookMarkBookList_Req(const std::string& token) : Common_Req("mybookmarkbooklist") { WithToken(token); }
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, paginate, page)
};

struct MyWorldMakeList_Req : Common_Req {
  using Ack = MyWorldMakeList_Ack;
  explicit MyWorldMakeList_Req(const std::string& token) : Common_Req("myworldmakelist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, page, paginate, block_status)
};

struct MyWorldMemberList_Req : Common_Req {
  using Ack = MyWorldMemberList_Ack;
  explicit MyWorldMemberList_Req(const std::string& token) : Common_Req("myworldmemberlist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct MyUserLevel_Req : Common_Req {
  using Ack = MyUserLevel_Ack;
  explicit MyUserLevel_Req(const std::string& token) : Common_Req("myuserlevel") { WithToken(token); }
};

struct MyWorldLevel_Req : Common_Req {
  using Ack = MyWorldLevel_Ack;
  explicit MyWorldLevel_Req(const std::string& token) : Common_Req("myworldlevel") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct WorldUserLevelList_Req : Common_Req {
  using Ack = WorldUserLevelInfo_Ack;
  explicit WorldUserLevelList_Req(const std::string& token) : Common_Req("worlduserlevellist") { WithToken(token); }
  int32_t lv_type = 0;
  LD_FIELDS(Common_Req, lv_type)
};

struct MyProfileUpdate_Req : Common_Req {
  using Ack = WorldUserLevelInfo_Ack;
  explicit MyProfileUpdate_Req(const std::string& token) : Common_Req("myprofileupdate") { WithToken(token); }
  std::string profile_url;
  LD_FIELDS(Common_Req, profile_url)
};

struct MyBookPaidStatus_Req : Common_Req {
  using Ack = MyBookPaidStatus_Ack;
  explicit MyBookPaidStatus_Req(const std::string& token) : Common_Req("mybookpaidstatus") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct MyBookPaidStatus_V1_Req : Common_Req {
  using Ack = MyBookPaidStatus_Ack;
  explicit MyBookPaidStatus_V1_Req(const std::string& token) : Common_Req("mybookpaidstatus_V1") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct MyBookPaid_Req : Common_Req {
  using Ack = Default_Ack;
  explicit MyBookPaid_Req(const std::string& token) : Common_Req("mybookpaid") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct WorldMakeList_UserKey_Req : Common_Req {
  using Ack = MyWorldMakeList_Ack;
  explicit WorldMakeList_UserKey_Req(const std::string& token) : Common_Req("worldmakelist_user_key") {
    WithToken(token);
  }
  int32_t user_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, user_key, page, paginate, block_status)
};

struct WorldbuildingNoti_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldbuildingNoti_Req(const std::string& token) : Common_Req("worldbuilding/sendnoti") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string world_list_detail_key;  // entry keys joined by commas
  std::string book_nm;
  int32_t chapter_no = 0;
  int32_t no_fcm = 0;
  LD_FIELDS(Common_Req, chapter_key, world_list_detail_key, book_nm, chapter_no, no_fcm)
};

// ---- replies and records ----------------------------------------------------------------------

struct BookFavoriteListStructure : ListStructureBase_Ack {
  std::vector<BookStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// The recently read books, without paging.
struct MyRecentBook_Ack : msg::Record {
  Common_Ack result;
  std::vector<BookStructure> booklist;
  LD_FIELDS(msg::Record, result, booklist)
};

struct MyFavoriteBook_Ack : msg::Record {
  Common_Ack result;
  BookFavoriteListStructure bookfavorite;
  LD_FIELDS(msg::Record, result, bookfavorite)
};

struct BookMarkStructure : msg::Record {
  int32_t bookmark_key = 0;
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string position;
  std::string chapter_title;
  int32_t read_cnt = 0;
  std::string update_dt;
  LD_FIELDS(msg::Record, bookmark_key, chapter_key, chapter_no, position, chapter_title, read_cnt, update_dt)
};

struct MyBookMark_Ack : msg::Record {
  Common_Ack result;
  std::vector<BookMarkStructure> bookmark;
  LD_FIELDS(msg::Record, result, bookmark)
};

struct BookMainInfoStructure : ListStructureBase_Ack {
  std::vector<BookMainStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct BookMainInfo_Ack : Default_Ack {
  BookMainInfoStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

struct MyWorldMakeListStructure : ListStructureBase_Ack {
  std::vector<WorldViewStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyWorldMakeList_Ack : Default_Ack {
  MyWorldMakeListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// One request to join a world; allow_yn 0 under review, 1 accepted, 2 rejected.
struct MyWorldMemberHistoryStructure : msg::Record {
  int32_t world_key = 0;
  std::string title;
  std::string img_url;
  std::string intro;
  int32_t allow_yn = 0;
  std::string create_dt;
  LD_FIELDS(msg::Record, world_key, title, img_url, intro, allow_yn, create_dt)
};

struct MyWorldMemberListStructure : ListStructureBase_Ack {
  std::vector<MyWorldMemberHistoryStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyWorldMemberList_Ack : Default_Ack {
  MyWorldMemberListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

struct UserLevelStructure : msg::Record {
  int32_t exp = 0;
  int32_t lv = 0;
  LD_FIELDS(msg::Record, exp, lv)
};

// userlist is one record, whatever its name says.
struct MyUserLevel_Ack : Default_Ack {
  UserLevelStructure userlist;
  LD_FIELDS(Default_Ack, userlist)
};

struct WorldLevelStructure : msg::Record {
  std::string title;
  int32_t allow_yn = 0;
  int32_t lv = 0;
  int32_t exp = 0;
  LD_FIELDS(msg::Record, title, allow_yn, lv, exp)
};

struct WorldLevelListStructure : ListStructureBase_Ack {
  std::vector<WorldLevelStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyWorldLevel_Ack : Default_Ack {
  WorldLevelListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// One row of the world level table: how many members a world of that level allows.
struct WorldUserLevelInfoStructure : msg::Record {
  int32_t lv = 0;
  int32_t membercnt = 0;
  LD_FIELDS(msg::Record, lv, membercnt)
};

struct WorldUserLevelInfo_Ack : Default_Ack {
  std::vector<WorldUserLevelInfoStructure> level;
  LD_FIELDS(Default_Ack, level)
};

// book_status: 0 not applied, 1 under review, 2 approved, 3 rejected.
struct MyBookPaidStatusStructure : msg::Record {
  int32_t book_status = 0;
  int32_t weekchk = 0;
  std::string status_reason;
  std::string status_dt;
  int32_t paid_chapter = 0;
  LD_FIELDS(msg::Record, book_status, weekchk, status_reason, status_dt, paid_chapter)
};

struct MyBookPaidStatus_Ack : Default_Ack {
  MyBookPaidStatusStructure book;
  LD_FIELDS(Default_Ack, book)
};

struct MyBookMarkAdd_Ack : Default_Ack {
  int32_t bookmark_key = 0;
  LD_FIELDS(Default_Ack, bookmark_key)
};
