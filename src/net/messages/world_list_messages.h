#pragma once

// Requests and replies of the world list, world creation and world tag endpoints, and the world
// records that the home modules, my-page, search and world home endpoints share.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

// The reply types the requests name, defined below or in the header that reads them.
struct MainWorldTag_Ack;
struct WorldAdd_Ack;
struct WorldListAdd_Ack;
struct WorldTagList_Ack;
struct WorldTagSearch_Ack;
struct WorldViewList_Ack;
struct WorldViewList_Random_Ack;

// ---- shared records ---------------------------------------------------------------------------

// One world in a list.
struct WorldViewStructure : msg::Record {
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
  int32_t sort = 0;
  int32_t exp = 0;
  int32_t personal_type = 0;
  int32_t block_type = 0;
  LD_FIELDS(msg::Record, world_key, title, img_url, original_type, writer_logo_key, logo_img_url, lv, usercnt, limitcnt,
            content, create_dt, sort, exp, personal_type, block_type)

  WorldViewStructure Clone() const { return *this; }
};

// A world's full record, as its home reads it.
struct WorldViewHomeStructure : msg::Record {
  int32_t world_key = 0;
  int32_t original_type = 0;
  int32_t writer_logo_key = 0;
  std::string logo_img_url;
  std::string img_url;
  int32_t lv = 0;
  int32_t user_lv = 0;
  std::string title;
  int32_t user_key = 0;
  int32_t personal_type = 0;
  std::string nick_nm;
  int32_t usercnt = 0;
  int32_t limitcnt = 0;
  std::string content;
  int32_t autotype = 0;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  int32_t world_like_status = 0;
  int32_t world_like_cnt = 0;
  std::string property;
  LD_FIELDS(msg::Record, world_key, original_type, writer_logo_key, logo_img_url, img_url, lv, user_lv, title, user_key,
            personal_type, nick_nm, usercnt, limitcnt, content, autotype, block_type, user_block_type,
            world_like_status, world_like_cnt, property)

  WorldViewHomeStructure Clone() const { return *this; }
};

// One world tag.
struct WorldTagListStructure : msg::Record {
  int32_t c_world_tag_key = 0;
  std::string tag_nm;
  LD_FIELDS(msg::Record, c_world_tag_key, tag_nm)
};

// The `tag` text of the world creation request: the chosen tags as a JSON array of
// {c_world_tag_key, tag_nm} objects in the order chosen; "[]" when none is chosen.
inline std::string WorldTagsText(const std::vector<WorldTagListStructure>& tags) {
  std::string text = "[";
  for (WorldTagListStructure tag : tags) {
    if (text.size() > 1) text += ',';
    text += msg::WriteJson(tag);
  }
  return text + "]";
}

// ---- requests ---------------------------------------------------------------------------------

// Signed-in users see their own restricted worlds; guests get the public list.
struct WorldViewList_Req : Common_Req {
  using Ack = WorldViewList_Ack;
  WorldViewList_Req(const std::string& token, bool hasToken) : Common_Req(hasToken ? "worldauthlist" : "worldlist") {
    WithToken(token);
  }
  int32_t original_type = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, original_type, page, paginate, block_status)
};

struct WorldViewList_Random_Req : Common_Req {
  using Ack = WorldViewList_Random_Ack;
  WorldViewList_Random_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldauthlist_random" : "worldlist_random") {
    WithToken(token);
  }
  int32_t original_type = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, original_type, block_status)
};

struct UpdatedWorldList_Req : Common_Req {
  using Ack = WorldViewList_Ack;
  explicit UpdatedWorldList_Req(const std::string& token) : Common_Req("updatebworldlist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct WorldAdd_Req : Common_Req {
  using Ack = WorldAdd_Ack;
  explicit WorldAdd_Req(const std::string& token) : Common_Req("worldadd") { WithToken(token); }
  std::string title;
  std::string content;
  std::string img_url;
  LD_FIELDS(Common_Req, title, content, img_url)
};

struct WorldAddV1_Req : Common_Req {
  using Ack = WorldAdd_Ack;
  explicit WorldAddV1_Req(const std::string& token) : Common_Req("worldadd_V1") { WithToken(token); }
  std::string title;
  std::string content;
  std::string img_url;
  int32_t personal_type = 0;
  std::string tag;
  std::string property;
  LD_FIELDS(Common_Req, title, content, img_url, personal_type, tag, property)
};

struct WorldListAdd_Req : Common_Req {
  using Ack = WorldListAdd_Ack;
  explicit WorldListAdd_Req(const std::string& token) : Common_Req("worldlistadd") { WithToken(token); }
  int32_t type = 0;
  int32_t world_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  std::string list_title;
  std::string content;
  std::string img_url;
  LD_FIELDS(Common_Req, type, world_key, catalog_key, title, list_title, content, img_url)
};

struct WorldListAdd_Req_V1 : Common_Req {
  using Ack = WorldListAdd_Ack;
  explicit WorldListAdd_Req_V1(const std::string& token) : Common_Req("worldlistadd_V1") { WithToken(token); }
  int32_t type = 0;
  int32_t world_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  std::string list_title;
  std::string content;
  std::string intro;
  std::string img_url;
  LD_FIELDS(Common_Req, type, world_key, catalog_key, title, list_title, content, intro, img_url)
};

struct WorldOpen_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldOpen_Req(const std::string& token) : Common_Req("worldopen") { WithToken(token); }
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, world_key)
};

struct WorldTitleCheck_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldTitleCheck_Req(const std::string& token) : Common_Req("worldtitlecheck") { WithToken(token); }
  std::string title;
  LD_FIELDS(Common_Req, title)
};

struct WorldTagSearch_Req : Common_Req {
  using Ack = WorldTagSearch_Ack;
  explicit WorldTagSearch_Req(const std::string& token) : Common_Req("worldtagsearch") { WithToken(token); }
  int32_t c_world_tag_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, c_world_tag_key, page, paginate)
};

struct WorldTagList_Req : Common_Req {
  using Ack = WorldTagList_Ack;
  explicit WorldTagList_Req(const std::string& token) : Common_Req("worldtaglist") { WithToken(token); }
};

struct MainWorldTag_Req : Common_Req {
  using Ack = MainWorldTag_Ack;
  explicit MainWorldTag_Req(const std::string& token) : Common_Req("mainworldtagget") { WithToken(token); }
};

struct WorldViewList_UserKey_Req : Common_Req {
  using Ack = WorldViewList_Ack;
  explicit WorldViewList_UserKey_Req(const std::string& token) : Common_Req("worldlist_user_key") { WithToken(token); }
  int32_t user_key = 0;
  int32_t original_type = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t block_status = 0;
  LD_FIELDS(Common_Req, user_key, original_type, page, paginate, block_status)
};

// ---- replies and records ----------------------------------------------------------------------

struct WorldViewListStructure : ListStructureBase_Ack {
  std::vector<WorldViewStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldViewList_Ack : Default_Ack {
  WorldViewListStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// One world, not a list, under "worldlist".
struct WorldViewList_Random_Ack : Default_Ack {
  WorldViewStructure worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// The world search's page travels under "title".
struct WorldSearchList_Ack : Default_Ack {
  WorldViewListStructure title;
  LD_FIELDS(Default_Ack, title)
};

struct WorldAdd_Ack : Default_Ack {
  int32_t world_key = 0;
  LD_FIELDS(Default_Ack, world_key)
};

struct WorldListAdd_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct WorldTagSearchStructure : ListStructureBase_Ack {
  std::vector<WorldViewHomeStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldTagSearch_Ack : Default_Ack {
  WorldTagSearchStructure worlduser;
  LD_FIELDS(Default_Ack, worlduser)
};

struct WorldTagList_Ack : Default_Ack {
  std::vector<WorldTagListStructure> tag_list;
  LD_FIELDS(Default_Ack, tag_list)
};

struct MainWorldTag_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};
