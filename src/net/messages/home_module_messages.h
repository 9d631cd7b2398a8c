/*
 * Declares what passes between the client and the home endpoints: requests whose fields become
 * form fields, and reply records filled from JSON by field name. A home tab loads in two steps:
 * HomeModuleList_Req brings the modules, then a module's hometab_key goes into
 * HomeModuleDetail_Req, whose reply shape depends on the module. Paged replies nest three levels:
 * the reply with its result block, a list record with the paging numbers, and the data rows.
 * Member names are the wire names, so a renamed member no longer matches its key and keeps its
 * initial value without an error.
 */
#pragma once

// Requests and replies of the home tab and home module endpoints, and the world-building card
// record that other screens share.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct HomeModuleList_Ack;
// The requests name these types in their Ack alias before the definitions, which an alias allows;
// code that creates a reply needs the full definition from further down.
struct StoryRecommendItems_Ack;
struct StorySimpleList_Ack;

// The kind of a home module (the `hmodule_key` of its record).
enum class eHomeModule : int32_t {
  // Zero is also the initial value of hmodule_key, so a module record that arrives without that
  // key looks like a banner.
  Banner = 0,
  Guide = 1,
  WriterList = 2,
  TipBox = 3,
  ImageButton = 4,
  CategoryList = 5,
  World_Random = 31,
  WorldList_Updated = 32,
  WorldList_Represent = 33,
  WorldList_Admin = 34,
  WorldList_Admin_Sort = 35,
  WorldList_Admin_Tag = 36,
  WorldList_Admin_WorldHome = 37,
  WorldList_Recommand = 38,
  WorldList_TopLevel = 39,
  StoryList_Updated = 41,
  StoryList_Admin = 42,
  StoryList_Admin_Sort = 43,
  StoryList_Admin_Genre = 44,
  WorldStory_Represent_Latest = 45,
  // The values are wire numbers with gaps: an hmodule_key of 46 matches no enumerator, so code
  // that converts the integer needs a path for unknown kinds.
  StoryList_Recommend = 47,
  StoryList_Genre = 48,
  WorldDetail_Admin = 51,
  WorldDetail_Like = 52,
  WorldDetail_Comment = 53,
  WorldDetail_Latest = 54,
  WorldDetail_Represent_Latest = 55,
  Top10_Character = 61,
  Top10_Place = 62,
  Top10_Event = 63,
  HighRate_Story = 64,
  WorldDetail_Popular_Character_1 = 71,
  WorldDetail_Popular_Character_2 = 72,
  PopularWriter_1 = 81,
  PopularWriter_2 = 82,
  WorldTalk_Represent_Latest = 91,
  WorldList_TopPoint = 301,
  WorldList_Updated_Detail = 302,
};

// ---- requests ---------------------------------------------------------------------------------

struct HomeModuleList_Req : Common_Req {
  using Ack = HomeModuleList_Ack;
  // The token goes into the Authorization property, which is not listed in LD_FIELDS, so it stays
  // out of the form fields.
  explicit HomeModuleList_Req(const std::string& token) : Common_Req("home/hometab") { WithToken(token); }
  int32_t home_category_key = 0;
  LD_FIELDS(Common_Req, home_category_key)
};

// Every module's contents come from one path; the module behind hometab_key decides the list.
struct HomeModuleDetail_Req : Common_Req {
  // No Ack is named here because one path answers in several shapes. The request is sent as, for
  // example, ReplyAs<HomeModuleDetail_Req, StoryList_Ack>, which inherits this constructor and
  // adds the alias.
  explicit HomeModuleDetail_Req(const std::string& token) : Common_Req("home/hometablist") { WithToken(token); }
  int32_t hometab_key = 0;
  // The initial values ask for the first page of ten rows; last_page in the reply's list record
  // tells where paging ends.
  int32_t page = 1;
  int32_t paginate = 10;
  // Text here, while the survey_list_key of StoryRecommendItemStructure is a number, so a choice
  // has to be converted. Left empty, it is still sent, as an empty value.
  std::string survey_list_key;
  int32_t tag_genre_key = 0;
  LD_FIELDS(Common_Req, hometab_key, page, paginate, survey_list_key, tag_genre_key)
};

// Selects stories by user_key instead of by module, so it has one reply shape and can name its Ack
// itself.
struct StoryListOfWriter_Req : Common_Req {
  using Ack = StorySimpleList_Ack;
  explicit StoryListOfWriter_Req(const std::string& token) : Common_Req("home/bookreadcntsort") { WithToken(token); }
  int32_t user_key = 0;
  int32_t page = 1;
  int32_t paginate = 10;
  LD_FIELDS(Common_Req, user_key, page, paginate)
};

struct StoryRecommendItems_Req : Common_Req {
  using Ack = StoryRecommendItems_Ack;
  explicit StoryRecommendItems_Req(const std::string& token) : Common_Req("studio/surveylist") { WithToken(token); }
  int32_t survey_key = 0;
  LD_FIELDS(Common_Req, survey_key)
};

// ---- replies and records ----------------------------------------------------------------------

// One module of a home tab.
struct HomeModuleStructure : msg::Record {
  // This key identifies the module and is what HomeModuleDetail_Req sends back; hmodule_key below
  // gives its kind, to be matched against eHomeModule. The numbers need their initialisers, since
  // a missing JSON key leaves the member as it was.
  int32_t hometab_key = 0;
  int32_t hmodule_key = 0;
  std::string title;
  std::string content;
  int32_t show_yn = 0;
  int32_t show_rank = 0;
  int32_t sort = 0;
  std::string update_dt;
  std::string create_dt;
  LD_FIELDS(msg::Record, hometab_key, hmodule_key, title, content, show_yn, show_rank, sort, update_dt, create_dt)
};

// The modules sit directly in an array under "hometab", with no list record between, so this reply
// has no last_page or total.
struct HomeModuleList_Ack : Default_Ack {
  std::vector<HomeModuleStructure> hometab;
  LD_FIELDS(Default_Ack, hometab)
};

struct HomeModuleBannerStructure : msg::Record {
  int32_t hometablist_key = 0;
  std::string title;
  std::string content;
  std::string img_url;
  int32_t hometablist_type = 0;
  int32_t world_key = 0;
  int32_t path_key = 0;
  std::string link_url;
  int32_t sort = 0;
  std::string update_dt;
  std::string create_dt;
  LD_FIELDS(msg::Record, hometablist_key, title, content, img_url, hometablist_type, world_key, path_key, link_url,
            sort, update_dt, create_dt)
};

// The paging numbers come from the base, so in the JSON last_page, total and data are siblings
// inside one object. The other list records here are built the same way.
struct HomeModuleBannerListStructure : ListStructureBase_Ack {
  std::vector<HomeModuleBannerStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct HomeModuleBannerList_Ack : Default_Ack {
  HomeModuleBannerListStructure banner;
  LD_FIELDS(Default_Ack, banner)
};

struct HomeModuleGuideStructure : msg::Record {
  std::string title;
  std::string link_url;
  int32_t hometablist_type = 0;
  LD_FIELDS(msg::Record, title, link_url, hometablist_type)
};

struct HomeModuleGuideListStructure : ListStructureBase_Ack {
  std::vector<HomeModuleGuideStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct HomeModuleDetail_Guide_Ack : Default_Ack {
  // The spelling is the JSON key. Correcting it on this side alone would leave the list empty
  // while the reply still reads as a success.
  HomeModuleGuideListStructure wheresorty;
  LD_FIELDS(Default_Ack, wheresorty)
};

// These modules are not loaded from the server: their replies carry nothing of their own.
struct TipBox_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct ImageButtonList_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// A type of its own although it adds no field: the tiles are held in HomeModuleCategoryStucture
// and do not arrive in this reply.
struct HomeModuleCategoryList_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// A tip box as its view shows it.
struct TipBoxStructure : msg::Record {
  std::string title;
  std::string content;
  std::string button_content;
  int32_t hometablist_type = 0;
  LD_FIELDS(msg::Record, title, content, button_content, hometablist_type)
};

// An image button as its view shows it.
struct ImageButtonStructure : msg::Record {
  std::string title;
  std::string content;
  std::string img_url;
  std::string button_content;
  int32_t hometablist_type = 0;
  int32_t world_key = 0;
  int32_t path_key = 0;
  std::string link_url;
  LD_FIELDS(msg::Record, title, content, img_url, button_content, hometablist_type, world_key, path_key, link_url)
};

// A category tile as its view shows it; color is hexadecimal digits without "#".
struct HomeModuleCategoryStucture : msg::Record {
  int32_t hometablist_type = 0;
  int32_t path_key = 0;
  std::string img_url;
  std::string link_url;
  std::string title;
  int32_t show_title = 0;
  std::string color;
  LD_FIELDS(msg::Record, hometablist_type, path_key, img_url, link_url, title, show_title, color)
};

struct StoryListStructure : ListStructureBase_Ack {
  std::vector<BookMainStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// Several replies here use the key "booklist" with different rows. Reading with the wrong type
// need not fail: unknown keys are ignored and missing ones keep their initial values, so a mix-up
// shows as blank fields rather than as an error.
struct StoryList_Ack : Default_Ack {
  StoryListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

// Shares the key "writelist" with Home_PopularUserList_Ack, whose rows are of another type; the
// caller's choice of reply type decides which rows are read.
struct WriterList_Ack : Default_Ack {
  AuthorInfoListStructure writelist;
  LD_FIELDS(Default_Ack, writelist)
};

// One world-building page or character of a world as cards show it.
struct HomeModuleWorldDetailStructure : msg::Record {
  int32_t world_key = 0;
  int32_t world_list_detail_key = 0;
  std::string worldimg_url;
  std::string worldnm;
  std::string title;
  std::string content;
  std::string img_url;
  int32_t like_cnt = 0;
  int32_t comment_cnt = 0;
  int32_t catalog_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string nbti;
  std::string intro;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  int32_t cnt = 0;
  bool isLike = false;
  int32_t rank_Mod = 0;                        // client only: place in a ranking, from 1
  eHomeModule type_Mod = eHomeModule::Banner;  // client only: the module kind it was loaded for
  std::string body_type;
  // rank_Mod and type_Mod are left out on purpose of the wire: reading never sets them, so they
  // stay 0 and Banner until client code fills them in. A new server field must be added here as
  // well as declared, or it is never read.
  LD_FIELDS(msg::Record, world_key, world_list_detail_key, worldimg_url, worldnm, title, content, img_url, like_cnt,
            comment_cnt, catalog_key, nick_nm, lv, nbti, intro, block_type, user_block_type, cnt, isLike, body_type)
};

// Used by two replies under different keys: "worlddetail" in HomeModuleWorldDetailList_Ack and
// "booklist" in Home_PopularCharacterList_Ack. A change to the row affects both.
struct HomeModuleWorldDetailListStructure : ListStructureBase_Ack {
  std::vector<HomeModuleWorldDetailStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct HomeModuleWorldDetailList_Ack : Default_Ack {
  HomeModuleWorldDetailListStructure worlddetail;
  LD_FIELDS(Default_Ack, worlddetail)
};

struct Home_RecommendWorldStructure : msg::Record {
  int32_t world_key = 0;
  std::string title;
  std::string img_url;
  int32_t lv = 0;
  int32_t usercnt = 0;
  std::string content;
  int32_t original_type = 0;
  LD_FIELDS(msg::Record, world_key, title, img_url, lv, usercnt, content, original_type)
};

struct Home_RecommendWorldListStructure : ListStructureBase_Ack {
  std::vector<Home_RecommendWorldStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct Home_RecommendWorldList_Ack : Default_Ack {
  Home_RecommendWorldListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// The key says "booklist", yet the rows are world detail records, not stories.
struct Home_PopularCharacterList_Ack : Default_Ack {
  HomeModuleWorldDetailListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

struct Home_PopularUserStructure : msg::Record {
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string intro;
  std::string profile_url;
  // Not in LD_FIELDS, so 0 means that no place has been assigned yet.
  int32_t rank_Mod = 0;  // client only: place in the ranking, from 1
  LD_FIELDS(msg::Record, user_key, nick_nm, lv, intro, profile_url)
};

struct Home_PopularUserListStructure : ListStructureBase_Ack {
  std::vector<Home_PopularUserStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct Home_PopularUserList_Ack : Default_Ack {
  Home_PopularUserListStructure writelist;
  LD_FIELDS(Default_Ack, writelist)
};

// A shorter story row: its three fields also occur in Home_RecommendStoryStructure, under the same
// names.
struct StorySimpleStructure : msg::Record {
  int32_t book_key = 0;
  std::string book_nm;
  std::string illust_img_url;
  LD_FIELDS(msg::Record, book_key, book_nm, illust_img_url)
};

struct StorySimpleListStructure : ListStructureBase_Ack {
  std::vector<StorySimpleStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct StorySimpleList_Ack : Default_Ack {
  StorySimpleListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

// One choice of the recommendation survey.
struct StoryRecommendItemStructure : msg::Record {
  int32_t survey_list_key = 0;
  std::string title;
  LD_FIELDS(msg::Record, survey_list_key, title)
};

// A plain array like the one in HomeModuleList_Ack: the choices come all at once, without paging.
struct StoryRecommendItems_Ack : Default_Ack {
  std::vector<StoryRecommendItemStructure> surveylist;
  LD_FIELDS(Default_Ack, surveylist)
};

struct Home_RecommendStoryStructure : msg::Record {
  int32_t book_key = 0;
  // Kept as text, unlike the counts and keys. The reader also accepts a JSON number here and
  // stores it as text, so code that calculates with it must parse it and allow for an empty value.
  std::string rated_avg;
  int32_t lv = 0;
  std::string nick_nm;
  std::string book_nm;
  std::string illust_img_url;
  std::string book_summary;
  LD_FIELDS(msg::Record, book_key, rated_avg, lv, nick_nm, book_nm, illust_img_url, book_summary)
};

struct Home_RecommendStoryListStructure : ListStructureBase_Ack {
  std::vector<Home_RecommendStoryStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// Reading this reply as StorySimpleList_Ack would also succeed, but would drop rated_avg, lv,
// nick_nm and book_summary.
struct Home_RecommendStoryList_Ack : Default_Ack {
  Home_RecommendStoryListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

// The latest talk-board entry of a world.
struct Home_WorldTalkStructure : msg::Record {
  int32_t world_key = 0;
  std::string title;
  int32_t user_lv = 0;
  std::string profile_url;
  std::string nick_nm;
  std::string comment_content;
  std::string comment_create_dt;
  LD_FIELDS(msg::Record, world_key, title, user_lv, profile_url, nick_nm, comment_content, comment_create_dt)
};

struct Home_WorldTalkListStructure : ListStructureBase_Ack {
  std::vector<Home_WorldTalkStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// The row is flat: world, author and comment values sit side by side, so no nested record has to
// be present.
struct Home_WorldTalkList_Ack : Default_Ack {
  Home_WorldTalkListStructure worldtalk;
  LD_FIELDS(Default_Ack, worldtalk)
};
