#pragma once

// Requests and replies of a world home's background pages, its widgets, its votes and the items
// bought for a world.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/service_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_home_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BuyItemListInPackage_Ack;
struct BuyItemList_Ack;
struct ItemBuy_Ack;
struct WorldPageAdd_Ack;
struct WorldPageList_Ack;
struct WorldVisitorCount_Ack;
struct WorldVoteInfo_Ack;
struct WorldVoteItemAdd_Ack;
struct WorldVoteSubjectAdd_Ack;
struct WorldVoteUserList_Ack;
struct WorldVote_Ack;
struct WorldWidgetAttendUserList_Ack;
struct WorldWidgetCheckAttend_Ack;

// One background page of a world's home. position_info is the page's widget layout as JSON text;
// the world home reads and writes it, the messages carry it untouched.
struct WorldPageStructre : msg::Record {
  int32_t world_bg_key = 0;
  std::string bg_img_url;
  std::string position_info;
  LD_FIELDS(msg::Record, world_bg_key, bg_img_url, position_info)
};

struct WorldPageListStructure : ListStructureBase_Ack {
  std::vector<WorldPageStructre> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// ---- requests ---------------------------------------------------------------------------------

struct WorldPageList_Req : Common_Req {
  using Ack = WorldPageList_Ack;
  explicit WorldPageList_Req(const std::string& token) : Common_Req("worldbgpage/list") { WithToken(token); }
  int32_t world_key = 0;
  int32_t page = 1;
  int32_t paginate = 10;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldPageAdd_Req : Common_Req {
  using Ack = WorldPageAdd_Ack;
  explicit WorldPageAdd_Req(const std::string& token) : Common_Req("worldbgpage/add") { WithToken(token); }
  int32_t world_key = 0;
  std::string img_url;
  std::string position_info;
  int32_t show_yn = 0;
  LD_FIELDS(Common_Req, world_key, img_url, position_info, show_yn)
};

struct WorldPageRemove_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageRemove_Req(const std::string& token) : Common_Req("worldbgpage/destory") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_bg_key = 0;
  LD_FIELDS(Common_Req, world_key, world_bg_key)
};

struct WorldPageUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageUpdate_Req(const std::string& token) : Common_Req("worldbgpage/positionupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t world_bg_key = 0;
  std::string position_info;
  LD_FIELDS(Common_Req, world_key, world_bg_key, position_info)
};

struct WorldPageSortUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageSortUpdate_Req(const std::string& token) : Common_Req("worldbgpage/sortupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string sortudpate;
  LD_FIELDS(Common_Req, world_key, sortudpate)
};

struct WorldPageMakePublic_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageMakePublic_Req(const std::string& token) : Common_Req("worldbgpage/showynupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t world_bg_key = 0;
  int32_t show_yn = 0;
  LD_FIELDS(Common_Req, world_key, world_bg_key, show_yn)
};

struct WorldPageBgUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageBgUpdate_Req(const std::string& token) : Common_Req("worldbgpage/bgimageupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t world_bg_key = 0;
  std::string bg_img_url;
  LD_FIELDS(Common_Req, world_key, world_bg_key, bg_img_url)
};

struct WorldPageCommonBgUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldPageCommonBgUpdate_Req(const std::string& token) : Common_Req("worldbgpage/bgcommonupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string property;
  LD_FIELDS(Common_Req, world_key, property)
};

struct WorldWidgetAttend_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldWidgetAttend_Req(const std::string& token) : Common_Req("worldwidget/attend") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

// A signed-in member asks whether they attended today; anyone else only reads the count.
struct WorldWidgetCheckAttend_Req : Common_Req {
  using Ack = WorldWidgetCheckAttend_Ack;
  WorldWidgetCheckAttend_Req(const std::string& token, bool isSignedInMember)
      : Common_Req(isSignedInMember ? "worldwidget/attendchk" : "worldwidget/attendcount") {
    WithToken(token);
  }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldWidgetAttendUserList_Req : Common_Req {
  using Ack = WorldWidgetAttendUserList_Ack;
  explicit WorldWidgetAttendUserList_Req(const std::string& token) : Common_Req("worldwidget/attenduserlist") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldWidgetVisit_Req : Common_Req {
  using Ack = Default_Ack;
  WorldWidgetVisit_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldwidget/visitor" : "worldwidget/nauthvisitor") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string snsauth;
  std::string deviceToken;
  LD_FIELDS(Common_Req, world_key, snsauth, deviceToken)
};

struct WorldVisitorCount_Req : Common_Req {
  using Ack = WorldVisitorCount_Ack;
  explicit WorldVisitorCount_Req(const std::string& token) : Common_Req("worldwidget/visitorcount") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string snsauth;
  LD_FIELDS(Common_Req, world_key, snsauth)
};

struct WorldVoteSubjectAdd_Req : Common_Req {
  using Ack = WorldVoteSubjectAdd_Ack;
  explicit WorldVoteSubjectAdd_Req(const std::string& token) : Common_Req("world/votesubjectadd") { WithToken(token); }
  int32_t world_key = 0;
  std::string title;
  std::string property;
  std::string end_dt;
  LD_FIELDS(Common_Req, world_key, title, property, end_dt)
};

struct WorldVoteItemAdd_Req : Common_Req {
  using Ack = WorldVoteItemAdd_Ack;
  explicit WorldVoteItemAdd_Req(const std::string& token) : Common_Req("world/votelistadd") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_vote_key = 0;
  std::string voletlist;
  LD_FIELDS(Common_Req, world_key, world_vote_key, voletlist)
};

struct WorldVoteRemove_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldVoteRemove_Req(const std::string& token) : Common_Req("world/votedelete") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_vote_key = 0;
  LD_FIELDS(Common_Req, world_key, world_vote_key)
};

struct WorldVoteEnd_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldVoteEnd_Req(const std::string& token) : Common_Req("world/voteend") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_vote_key = 0;
  LD_FIELDS(Common_Req, world_key, world_vote_key)
};

struct WorldVoteInfo_Req : Common_Req {
  using Ack = WorldVoteInfo_Ack;
  WorldVoteInfo_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "world/voteviewauth" : "world/voteview") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t world_vote_key = 0;
  LD_FIELDS(Common_Req, world_key, world_vote_key)
};

struct WorldVote_Req : Common_Req {
  using Ack = WorldVote_Ack;
  explicit WorldVote_Req(const std::string& token) : Common_Req("world/votecast") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_vote_list_key = 0;
  LD_FIELDS(Common_Req, world_key, world_vote_list_key)
};

struct WorldVoteCancel_Req : Common_Req {
  using Ack = WorldVote_Ack;
  explicit WorldVoteCancel_Req(const std::string& token) : Common_Req("world/votecancel") { WithToken(token); }
  int32_t world_key = 0;
  int32_t world_vote_list_key = 0;
  LD_FIELDS(Common_Req, world_key, world_vote_list_key)
};

struct WorldVoteUserList_Req : Common_Req {
  using Ack = WorldVoteUserList_Ack;
  explicit WorldVoteUserList_Req(const std::string& token) : Common_Req("world/voteuserlist") { WithToken(token); }
  int32_t world_vote_key = 0;
  int32_t world_vote_list_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_vote_key, world_vote_list_key, page, paginate)
};

struct WorldBuyItem_Req : Common_Req {
  using Ack = ItemBuy_Ack;
  explicit WorldBuyItem_Req(const std::string& token) : Common_Req("world/item/buy") { WithToken(token); }
  int32_t item_key = 0;
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, item_key, world_key)
};

struct WorldBuyItemList_Req : Common_Req {
  using Ack = BuyItemList_Ack;
  explicit WorldBuyItemList_Req(const std::string& token) : Common_Req("world/item/buylist") { WithToken(token); }
  std::string item_type;
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, item_type, world_key)
};

struct WorldBuyItemListInPackage_Req : Common_Req {
  using Ack = BuyItemListInPackage_Ack;
  explicit WorldBuyItemListInPackage_Req(const std::string& token) : Common_Req("world/item/buylist/package") {
    WithToken(token);
  }
  int32_t item_key = 0;
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, item_key, world_key)
};

// ---- replies and records (the world item replies are the shop's and the service's)
// ----------------------------------------------------------------------

struct WorldPageList_Ack : Default_Ack {
  WorldPageListStructure worldgbpage;
  LD_FIELDS(Default_Ack, worldgbpage)
};

struct WorldPageAdd_Ack : Default_Ack {
  WorldPageStructre world_gbpage;
  LD_FIELDS(Default_Ack, world_gbpage)
};

struct WorldWidgetCheckAttend_Ack : Default_Ack {
  int32_t attendchk = 0;
  int32_t attendcnt = 0;
  LD_FIELDS(Default_Ack, attendchk, attendcnt)
};

struct WorldWidgetAttendUserListStructure : ListStructureBase_Ack {
  std::vector<WorldMemberStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldWidgetAttendUserList_Ack : Default_Ack {
  WorldWidgetAttendUserListStructure attenduser;
  LD_FIELDS(Default_Ack, attenduser)
};

struct WorldVisitorCount_Ack : Default_Ack {
  int32_t allcnt = 0;
  int32_t todaycnt = 0;
  LD_FIELDS(Default_Ack, allcnt, todaycnt)
};

// A vote. property is the vote's settings as JSON text, read by the vote widget.
struct WorldVoteStructure : msg::Record {
  int32_t world_vote_key = 0;
  std::string title;
  std::string property;
  std::string end_dt;
  LD_FIELDS(msg::Record, world_vote_key, title, property, end_dt)
};

struct WorldVoteSubjectAdd_Ack : Default_Ack {
  WorldVoteStructure world_vote;
  LD_FIELDS(Default_Ack, world_vote)
};

// One option of a vote; user_key above 0 marks the option the signed-in user voted for.
struct WorldVoteItemStructure : msg::Record {
  int32_t world_vote_list_key = 0;
  int32_t world_vote_key = 0;
  std::string content;
  std::string property;
  int32_t sort = 0;
  int32_t vote_cnt = 0;
  int32_t user_key = 0;
  LD_FIELDS(msg::Record, world_vote_list_key, world_vote_key, content, property, sort, vote_cnt, user_key)
};

struct WorldVoteItemAdd_Ack : Default_Ack {
  std::vector<WorldVoteItemStructure> world_vote_list;
  LD_FIELDS(Default_Ack, world_vote_list)
};

struct WorldVoteInfo_Ack : Default_Ack {
  WorldVoteStructure world_vote;
  std::vector<WorldVoteItemStructure> world_vote_list;
  LD_FIELDS(Default_Ack, world_vote, world_vote_list)
};

struct WorldVote_Ack : Default_Ack {
  int32_t vote_cnt = 0;
  LD_FIELDS(Default_Ack, vote_cnt)
};

struct WorldVoteUserStructure : msg::Record {
  std::string nick_nm;
  std::string profile_url;
  LD_FIELDS(msg::Record, nick_nm, profile_url)
};

struct WorldVoteUserListStructure : ListStructureBase_Ack {
  std::vector<WorldVoteUserStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldVoteUserList_Ack : Default_Ack {
  std::string content;
  WorldVoteUserListStructure list;
  LD_FIELDS(Default_Ack, content, list)
};
