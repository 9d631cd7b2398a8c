#pragma once

// Requests and replies with which a world's owner runs the world: page approvals, membership
// applications, banishing, hand-over, editing the world and deleting it.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct WorldDetailCompleted_Ack;
struct WorldDetailProgress_Ack;
struct WorldDetailSubmit_Ack;
struct WorldEdit_Ack;
struct WorldMemberCompleted_Ack;
struct WorldMemberProgress_Ack;
struct WorldMemberSubmit_Ack;
struct WorldMemberWithdraw_Ack;

// ---- requests ---------------------------------------------------------------------------------

struct WorldDetailProgress_Req : Common_Req {
  using Ack = WorldDetailProgress_Ack;
  explicit WorldDetailProgress_Req(const std::string& token) : Common_Req("worldmanagement/detailprogress") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldDetailCompleted_Req : Common_Req {
  using Ack = WorldDetailCompleted_Ack;
  explicit WorldDetailCompleted_Req(const std::string& token) : Common_Req("worldmanagement/detailcompleted") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

// allow_yn: 1 approves, 2 rejects (0 would mean "still waiting").
struct WorldDetailSubmit_Req : Common_Req {
  using Ack = WorldDetailSubmit_Ack;
  explicit WorldDetailSubmit_Req(const std::string& token) : Common_Req("worldmanagement/detailsubmit") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t allow_yn = 0;
  LD_FIELDS(Common_Req, world_list_detail_key, allow_yn)
};

struct WorldMemberProgress_Req : Common_Req {
  using Ack = WorldMemberProgress_Ack;
  explicit WorldMemberProgress_Req(const std::string& token) : Common_Req("worldmanagement/worldmemberprogress") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

struct WorldMemberCompleted_Req : Common_Req {
  using Ack = WorldMemberCompleted_Ack;
  explicit WorldMemberCompleted_Req(const std::string& token) : Common_Req("worldmanagement/worldmembercompleted") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate)
};

// allow_yn: 1 accepts, 2 rejects.
struct WorldMemberSubmit_Req : Common_Req {
  using Ack = WorldMemberSubmit_Ack;
  explicit WorldMemberSubmit_Req(const std::string& token) : Common_Req("worldmanagement/worldmembersubmit") {
    WithToken(token);
  }
  int32_t world_user_key = 0;
  int32_t allow_yn = 0;
  LD_FIELDS(Common_Req, world_user_key, allow_yn)
};

struct WorldMemberWithdraw_Req : Common_Req {
  using Ack = WorldMemberWithdraw_Ack;
  explicit WorldMemberWithdraw_Req(const std::string& token) : Common_Req("worldmanagement/worldmemberwithdrawal") {
    WithToken(token);
  }
  int32_t world_user_key = 0;
  std::string reason;
  LD_FIELDS(Common_Req, world_user_key, reason)
};

struct WorldEdit_Req : Common_Req {
  using Ack = WorldEdit_Ack;
  explicit WorldEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldedit") { WithToken(token); }
  int32_t world_key = 0;
  std::string title;
  std::string content;
  std::string img_url;
  LD_FIELDS(Common_Req, world_key, title, content, img_url)
};

struct WorldTransfer_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldTransfer_Req(const std::string& token) : Common_Req("worldmanagement/worldownertransfer") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t auser_key = 0;
  LD_FIELDS(Common_Req, world_key, auser_key)
};

struct WorldListImageEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldListImageEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldlistimgedit") {
    WithToken(token);
  }
  int32_t world_list_key = 0;
  std::string img_url;
  LD_FIELDS(Common_Req, world_list_key, img_url)
};

struct WorldImageEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldImageEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldimgedit") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string img_url;
  LD_FIELDS(Common_Req, world_key, img_url)
};

struct WorldIntroEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldIntroEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldintroedit") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, world_key, content)
};

struct WorldNameEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldNameEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldnmedit") { WithToken(token); }
  int32_t world_key = 0;
  std::string title;
  LD_FIELDS(Common_Req, world_key, title)
};

// tag: the whole new set of tags as JSON array text of {"c_world_tag_key", "tag_nm"} objects.
struct WorldTagEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldTagEdit_Req(const std::string& token) : Common_Req("worldmanagement/worldtagedit") { WithToken(token); }
  int32_t world_key = 0;
  std::string tag;
  LD_FIELDS(Common_Req, world_key, tag)
};

struct WorldDelete_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldDelete_Req(const std::string& token) : Common_Req("worldpagehome/delete") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

// ---- replies and records ----------------------------------------------------------------------

// A member's page in the approval lists. allow_yn: 0 waiting, 1 approved, 2 rejected.
struct WorldDetailStructure : msg::Record {
  int32_t world_list_detail_key = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string profile_url;
  std::string title;
  int32_t catalog_key = 0;
  std::string img_url;
  std::string dtitle;
  std::string intro;
  std::string content;
  std::string position_info;
  int32_t allow_yn = 0;
  int32_t user_block_type = 0;
  std::string create_dt;
  std::string allow_dt;
  int32_t block_type = 0;
  std::string body_type;
  bool isComplete = false;  // client only: a record of the decided list, which shows allow_dt
  LD_FIELDS(msg::Record, world_list_detail_key, user_key, nick_nm, lv, profile_url, title, catalog_key, img_url, dtitle,
            intro, content, position_info, allow_yn, user_block_type, create_dt, allow_dt, block_type, body_type)
};

struct WorldDetailProgressListStructure : ListStructureBase_Ack {
  std::vector<WorldDetailStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldDetailProgress_Ack : Default_Ack {
  WorldDetailProgressListStructure world_detail;
  LD_FIELDS(Default_Ack, world_detail)
};

struct WorldDetailCompleted_Ack : Default_Ack {
  WorldDetailProgressListStructure world_detail;
  LD_FIELDS(Default_Ack, world_detail)
};

struct WorldDetailSubmit_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldMemberSubmit_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldMemberWithdraw_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldEdit_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// A membership application; world_user_key is what ReqWorldMemberSubmit sends back.
struct WorldMemberProgressStructure : msg::Record {
  int32_t world_user_key = 0;
  std::string nick_nm;
  std::string profile_url;
  int32_t userlv = 0;
  std::string intro;
  int32_t allow_yn = 0;
  std::string create_dt;
  int32_t user_block_type = 0;
  LD_FIELDS(msg::Record, world_user_key, nick_nm, profile_url, userlv, intro, allow_yn, create_dt, user_block_type)
};

struct WorldMemberProgressListStructure : ListStructureBase_Ack {
  std::vector<WorldMemberProgressStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldMemberProgress_Ack : Default_Ack {
  WorldMemberProgressListStructure worlduser;
  LD_FIELDS(Default_Ack, worlduser)
};

struct WorldMemberCompleted_Ack : Default_Ack {
  WorldMemberProgressListStructure worlduser;
  LD_FIELDS(Default_Ack, worlduser)
};
