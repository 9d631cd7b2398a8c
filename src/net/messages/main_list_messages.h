#pragma once

// Requests and replies of the main screen's fixed lists, the genre and tag lists, the user's books
// in writing and the live chat of the home feed.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/mypage_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct EditorsPick_Ack;
struct FeaturedBanner_Ack;
struct GetNovelListInHome_Ack;
struct GetWorldListInHome_Ack;
struct Home_LiveList_Ack;
struct Home_LiveSubmit_Ack;
struct MainGenre_Ack;
struct MainTagBookList_Ack;
struct MyBookWritingList_Ack;
struct WeekRankTop10_Ack;
struct WorldBookList_Ack;
struct WorldViewList_Ack;

// ---- requests ---------------------------------------------------------------------------------

struct GetNovelListInHome_Req : Common_Req {
  using Ack = GetNovelListInHome_Ack;
  explicit GetNovelListInHome_Req(const std::string& token) : Common_Req("mainbooklist") { WithToken(token); }
  int32_t mainbook_type = 0;
  LD_FIELDS(Common_Req, mainbook_type)
};

struct UpdatedBookList_Req : Common_Req {
  using Ack = WorldBookList_Ack;
  explicit UpdatedBookList_Req(const std::string& token) : Common_Req("updatebooklist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct GetWorldListInHome_Req : Common_Req {
  using Ack = GetWorldListInHome_Ack;
  explicit GetWorldListInHome_Req(const std::string& token) : Common_Req("mainworldlist") { WithToken(token); }
  int32_t mainworld_type = 0;
  LD_FIELDS(Common_Req, mainworld_type)
};

// The lists below serve signed-out users alike, so they carry no token.
struct FeaturedBanner_Req : Common_Req {
  using Ack = FeaturedBanner_Ack;
  FeaturedBanner_Req() : Common_Req("featurebanner") {}
};

struct EditorsPick_Req : Common_Req {
  using Ack = EditorsPick_Ack;
  EditorsPick_Req() : Common_Req("editorspick") {}
  int32_t mainbook_type = 0;
  LD_FIELDS(Common_Req, mainbook_type)
};

struct MainTag_Req : Common_Req {
  using Ack = MainGenre_Ack;
  MainTag_Req() : Common_Req("maintagget") {}
};

struct MainTagBookList_Req : Common_Req {
  using Ack = MainTagBookList_Ack;
  MainTagBookList_Req() : Common_Req("maintaglist") {}
  int32_t tagkey = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, tagkey, page, paginate)
};

struct MainTagWorldList_Req_V1 : Common_Req {
  using Ack = WorldViewList_Ack;
  MainTagWorldList_Req_V1() : Common_Req("maintaglist_V1") {}
  int32_t c_world_tag_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, c_world_tag_key, page, paginate)
};

struct WeekRankTop10_Req : Common_Req {
  using Ack = WeekRankTop10_Ack;
  WeekRankTop10_Req() : Common_Req("weekranktop10") {}
};

struct MyBookWritingList_Req : Common_Req {
  using Ack = MyBookWritingList_Ack;
  explicit MyBookWritingList_Req(const std::string& token) : Common_Req("mybookwritinglist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, page, paginate, block_status)
};

struct Home_LiveList_Req : Common_Req {
  using Ack = Home_LiveList_Ack;
  explicit Home_LiveList_Req(const std::string& token) : Common_Req("live/list") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct Home_LiveSubmit_Req : Common_Req {
  using Ack = Home_LiveSubmit_Ack;
  explicit Home_LiveSubmit_Req(const std::string& token) : Common_Req("live/store") { WithToken(token); }
  std::string content;
  LD_FIELDS(Common_Req, content)
};

struct Home_LiveReport_Req : Common_Req {
  using Ack = Home_LiveSubmit_Ack;
  explicit Home_LiveReport_Req(const std::string& token) : Common_Req("live/update") { WithToken(token); }
  int32_t live_key = 0;
  LD_FIELDS(Common_Req, live_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct GetWorldListInHome_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct GetNovelListInHome_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// These replies are read for their arrival only: nothing in them is kept.
struct FeaturedBanner_Ack : msg::Record {};
struct EditorsPick_Ack : msg::Record {};
struct MainGenre_Ack : msg::Record {};
struct WeekRankTop10_Ack : msg::Record {};

// A world as two kinds of world card show it.
struct GetWorldListInHomeStructure : msg::Record {
  int32_t world_key = 0;
  std::string title;
  std::string img_url;
  int32_t original_type = 0;
  int32_t writer_logo_key = 0;
  std::string logo_img_url;
  int32_t lv = 0;
  int32_t usercnt = 0;
  int32_t limitcnt = 0;
  std::string content;
  std::string create_dt;
  int32_t exp = 0;
  int32_t personal_type = 0;
  LD_FIELDS(msg::Record, world_key, title, img_url, original_type, writer_logo_key, logo_img_url, lv, usercnt, limitcnt,
            content, create_dt, exp, personal_type)
};

// A banner of the main banner cell; hometablist_type, when not 0, overrides banner_type.
struct FeaturedBannerStructure : msg::Record {
  int32_t banner_type = 0;
  int32_t book_key = 0;
  int32_t world_key = 0;
  std::string img_url;
  std::string link_url;
  int32_t hometablist_type = 0;
  std::string viewTemplateName;
  LD_FIELDS(msg::Record, banner_type, book_key, world_key, img_url, link_url, hometablist_type, viewTemplateName)
};

struct MainTagBookList_Ack : msg::Record {
  Common_Ack result;
  BookListStructure booklist;
  LD_FIELDS(msg::Record, result, booklist)
};

struct MyBookWritingListStructure : ListStructureBase_Ack {
  std::vector<BookStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyBookWritingList_Ack : Default_Ack {
  MyBookWritingListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

// One live chat entry; a key of 0 or less marks the tab's guide entry.
struct Home_LiveStructure : msg::Record {
  int32_t live_key = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  std::string profile_url;
  std::string content;
  int32_t block_type = 0;
  std::string create_dt;
  int32_t lv = 0;
  bool isMyself_Mod = false;  // client only: the signed-in user wrote it
  std::string date_Mod;       // client only: create_dt as "yyyy.MM.dd HH:mm"
  LD_FIELDS(msg::Record, live_key, user_key, nick_nm, profile_url, content, block_type, create_dt, lv)
};

struct Home_LiveListStructure : ListStructureBase_Ack {
  std::vector<Home_LiveStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct Home_LiveList_Ack : Default_Ack {
  Home_LiveListStructure live;
  LD_FIELDS(Default_Ack, live)
};

// The entry that was posted or reported.
struct Home_LiveSubmit_Ack : Default_Ack {
  Home_LiveStructure live;
  LD_FIELDS(Default_Ack, live)
};
