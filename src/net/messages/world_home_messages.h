#pragma once

// Requests and replies of the world home, role, membership and postbox endpoints.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct WorldBookList_Ack;
struct WorldJoinState_Ack;
struct WorldLike_Ack;
struct WorldMailboxConfirm_Ack;
struct WorldMailboxList_Ack;
struct WorldMembers_Ack;
struct WorldRole_Ack;
struct WorldSignup_Ack;
struct WorldViewCategoryList_Ack;
struct WorldViewHome_Ack;
struct WorldWeeklyMyRank_Ack;
struct WorldWeeklyRankList_Ack;
struct WorldWithdraw_Ack;

// The signed-in user's standing in a world.
enum class eWorldRole : int32_t { Not_Joined = 0, Owner = 1, Manager = 2, Creator = 3 };

// ---- shared records ---------------------------------------------------------------------------

// One member of a world; also a line of the attendance list.
struct WorldMemberStructure : msg::Record {
  int32_t world_user_key = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  std::string profile_url;
  int32_t role = 0;
  int32_t userlv = 0;
  int32_t world_user_exp = 0;
  int32_t user_block_type = 0;
  bool isManage = false;  // client only: the member list sets it when the viewer may manage members
  int32_t rank_Mod = 0;   // client only: position in a ranking
  LD_FIELDS(msg::Record, world_user_key, user_key, nick_nm, profile_url, role, userlv, world_user_exp, user_block_type)
};

// ---- requests ---------------------------------------------------------------------------------

struct WorldViewHome_Req : Common_Req {
  using Ack = WorldViewHome_Ack;
  WorldViewHome_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "authworldpagehome_V1" : "worldpagehome_V1") {
    WithToken(token);
  }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldViewCategoryList_Req : Common_Req {
  using Ack = WorldViewCategoryList_Ack;
  explicit WorldViewCategoryList_Req(const std::string& token) : Common_Req("worldpagehome/itemlist") {
    WithToken(token);
  }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldRole_Req : Common_Req {
  using Ack = WorldRole_Ack;
  explicit WorldRole_Req(const std::string& token) : Common_Req("worldpagehome/role") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldJoinState_Req : Common_Req {
  using Ack = WorldJoinState_Ack;
  explicit WorldJoinState_Req(const std::string& token) : Common_Req("worldpagehome/worldmembercheck") {
    WithToken(token);
  }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldMembers_Req : Common_Req {
  using Ack = WorldMembers_Ack;
  explicit WorldMembers_Req(const std::string& token) : Common_Req("worldpagehome/members") { WithToken(token); }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldSignup_Req : Common_Req {
  using Ack = WorldSignup_Ack;
  explicit WorldSignup_Req(const std::string& token) : Common_Req("worldpagehome/signup") { WithToken(token); }
  int32_t world_key = 0;
  std::string intro;
  LD_FIELDS(Common_Req, world_key, intro)
};

struct WorldWithdraw_Req : Common_Req {
  using Ack = WorldWithdraw_Ack;
  explicit WorldWithdraw_Req(const std::string& token) : Common_Req("worldmanagement/withdrawal") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldBookList_Req : Common_Req {
  using Ack = WorldBookList_Ack;
  explicit WorldBookList_Req(const std::string& token) : Common_Req("worldpagehome/booklist") { WithToken(token); }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

// The backend's path really ends in a blank.
struct WorldLike_Req : Common_Req {
  using Ack = WorldLike_Ack;
  explicit WorldLike_Req(const std::string& token) : Common_Req("worldpagehome/worldlikeclick ") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldWeeklyMyRank_Req : Common_Req {
  using Ack = WorldWeeklyMyRank_Ack;
  explicit WorldWeeklyMyRank_Req(const std::string& token) : Common_Req("worldpagehome/myweekranks") {
    WithToken(token);
  }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldWeeklyRank_Req : Common_Req {
  using Ack = WorldWeeklyRankList_Ack;
  WorldWeeklyRank_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldpagehome/weekranks" : "worldpagehome/weekranksnauth") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldMailbox_Req : Common_Req {
  using Ack = WorldMailboxList_Ack;
  explicit WorldMailbox_Req(const std::string& token) : Common_Req("postbox/mylist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct WorldMailboxConfirm_Req : Common_Req {
  using Ack = WorldMailboxConfirm_Ack;
  explicit WorldMailboxConfirm_Req(const std::string& token) : Common_Req("postbox/confirm") { WithToken(token); }
  int32_t postbox_key = 0;
  LD_FIELDS(Common_Req, postbox_key)
};

// ---- replies and records ----------------------------------------------------------------------

// One tag of a world.
struct WorldTagStructure : msg::Record {
  int32_t c_world_tag_key = 0;
  std::string tag;
  LD_FIELDS(msg::Record, c_world_tag_key, tag)
};

// One category of a world; catalog_key 2 is the character category.
struct WorldCategoryStructure : msg::Record {
  int32_t num = 0;
  int32_t world_list_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  int32_t sort = 0;
  std::string img_url;
  LD_FIELDS(msg::Record, num, world_list_key, catalog_key, title, sort, img_url)
};

// The world home reads the first world record.
struct WorldViewHome_Ack : Default_Ack {
  std::vector<WorldViewHomeStructure> worldlist;
  std::vector<WorldTagStructure> worldtag;
  LD_FIELDS(Default_Ack, worldlist, worldtag)
};

struct WorldViewCategoryList_Ack : Default_Ack {
  std::vector<WorldCategoryStructure> worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

struct WorldRole_Ack : Default_Ack {
  int32_t role = 0;
  LD_FIELDS(Default_Ack, role)
};

// allow_yn 2 means the application was rejected.
struct WorldJoinState_Ack : Default_Ack {
  int32_t allow_yn = 0;
  LD_FIELDS(Default_Ack, allow_yn)
};

struct WorldMemberListStructure : ListStructureBase_Ack {
  std::vector<WorldMemberStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldMembers_Ack : Default_Ack {
  WorldMemberStructure worldowner;
  WorldMemberListStructure worlduser;
  LD_FIELDS(Default_Ack, worldowner, worlduser)
};

struct WorldSignup_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldWithdraw_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldBookList_Ack : Default_Ack {
  BookListStructure booklist;
  LD_FIELDS(Default_Ack, booklist)
};

// status 1: the world is now liked.
struct WorldLike_Ack : Default_Ack {
  int32_t status = 0;
  int32_t like_cnt = 0;
  LD_FIELDS(Default_Ack, status, like_cnt)
};

// One line of the weekly member ranking.
struct WorldMemberRankStructure : msg::Record {
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t user_block_type = 0;
  std::string profile_url;
  int32_t role = 0;
  int32_t world_user_exp = 0;
  int32_t userlv = 0;
  int32_t rank_Mod = 0;         // client only: the position the ranking views show
  bool isShowNoneRank = false;  // client only: the user has no rank this week
  LD_FIELDS(msg::Record, user_key, nick_nm, user_block_type, profile_url, role, world_user_exp, userlv)
};

struct WorldWeeklyMyRank_Ack : Default_Ack {
  WorldMemberRankStructure myworldweekranks;
  int32_t rank = 0;
  LD_FIELDS(Default_Ack, myworldweekranks, rank)
};

struct WorldMemberRankListStructure : ListStructureBase_Ack {
  std::vector<WorldMemberRankStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldWeeklyRankList_Ack : Default_Ack {
  WorldMemberRankListStructure worldweekrank;
  LD_FIELDS(Default_Ack, worldweekrank)
};

// One postbox message. send_type 0 is accepted after a yes-or-no popup; 1 announces a finished
// AI image (target_key and property open it). In content the two characters "\n" stand for a
// line break.
struct WorldMailboxStructure : msg::Record {
  int32_t postbox_key = 0;
  int32_t user_key = 0;
  int32_t send_type = 0;
  int32_t item_key = 0;
  std::string property;
  int32_t send_user_type = 0;
  int32_t target_key = 0;
  std::string title;
  std::string content;
  int32_t agree_gb = 0;
  std::string agree_dt;
  std::string end_dt;
  std::string create_dt;
  LD_FIELDS(msg::Record, postbox_key, user_key, send_type, item_key, property, send_user_type, target_key, title,
            content, agree_gb, agree_dt, end_dt, create_dt)
};

struct WorldMailboxListStructure : ListStructureBase_Ack {
  std::vector<WorldMailboxStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldMailboxList_Ack : Default_Ack {
  WorldMailboxListStructure postbox;
  LD_FIELDS(Default_Ack, postbox)
};

// Balances after accepting; callers apply each only when it is above 0.
struct WorldMailboxConfirm_Ack : Default_Ack {
  int32_t coin = 0;
  int32_t energy = 0;
  WorldMailboxStructure postbox;
  LD_FIELDS(Default_Ack, coin, energy, postbox)
};
