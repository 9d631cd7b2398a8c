#pragma once

// Requests and replies of the world page, character and component endpoints.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/home_module_messages.h"

// The reply types the requests name, defined below or in the header that reads them.
struct HomeModuleWorldDetailList_Ack;
struct WorldCategoryDetailList_Ack;
struct WorldCategoryDetailSimpleList_Ack;
struct WorldCategoryDetail_Ack;
struct WorldCategoryLike_Ack;
struct WorldCharacterComponentAdd_Ack;
struct WorldCharacterComponents_Ack;
struct WorldCharacter_Ack;
struct WorldItemDetailAdd_Ack;
struct WorldMultiCharacterComponents_Ack;

// The sort orders of lists; Like and Register share a value.
enum class eListSortType : int32_t { Create = 1, Like = 2, Register = 2, Recent = 3 };

// Whose pages a page list shows.
enum class eMyType : int32_t { Other = 0, My = 1 };

// ---- shared records ---------------------------------------------------------------------------

// One page of a world's category, with its writer.
struct WorldCategoryDetailStructure : msg::Record {
  int32_t world_list_key = 0;
  int32_t world_list_detail_key = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string listTitle;
  std::string title;
  std::string content;
  std::string position_info;
  std::string intro;
  std::string nbti;
  std::string img_url;
  int32_t like_cnt = 0;
  int32_t comment_cnt = 0;
  int32_t block_type = 0;  // 1 blocked automatically, 2 by an administrator
  int32_t world_block_type = 0;
  int32_t user_block_type = 0;
  int32_t like_status = 0;
  int32_t catalog_key = 0;
  std::string create_dt;
  int32_t original_type = 0;
  int32_t world_lv = 0;
  bool isReported = false;
  bool isOwner = false;       // client only: from the viewer's world role
  bool isDeleteMode = false;  // client only: the list is in delete mode and the page is the user's
  int32_t categoryKey = 0;    // client only: the category kind the views show the page under
  bool editMode = false;
  int32_t editModeSelectIndex = -1;  // client only: nothing selected yet
  std::string body_type;
  LD_FIELDS(msg::Record, world_list_key, world_list_detail_key, user_key, nick_nm, lv, listTitle, title, content,
            position_info, intro, nbti, img_url, like_cnt, comment_cnt, block_type, world_block_type, user_block_type,
            like_status, catalog_key, create_dt, original_type, world_lv, isReported, editMode, body_type)
};

// One value of a component.
struct WorldCharacterComponentContent : msg::Record {
  std::string key;
  std::string value;
  LD_FIELDS(msg::Record, key, value)
};

// One component of a page's sheet. content is the JSON array text of its values. Replies carry the first five
// fields; the sheet codec writes all nine, with absent texts as null.
struct WorldCharacterComponent : msg::Record {
  int32_t wc_component_key = 0;
  int32_t type = 0;
  int32_t component_type = 0;
  std::string title;
  std::string content;
  std::vector<WorldCharacterComponentContent> contentList;  // client only: content parsed
  int32_t count = 0;                                        // client only: how many the page has
  int32_t totalCount = 0;                                   // client only: how many it may have
  bool isForceUpdate = false;                               // client only: save even when unchanged
  bool titleAbsent = false;                                 // client only: the record came without a title text
  bool contentReceived = false;     // client only: the record came with a content text (made on the device if not)
  bool contentsUnreadable = false;  // client only: the content text is not a list of pairs

  void VisitFields(msg::FieldVisitor& visitor) override {
    msg::Record::VisitFields(visitor);
    msg::Visit(visitor, "wc_component_key", wc_component_key);
    msg::Visit(visitor, "type", type);
    msg::Visit(visitor, "component_type", component_type);
    if (!visitor.Reads()) {
      msg::Visit(visitor, "title", title);
      msg::Visit(visitor, "content", content);
      return;
    }
    titleAbsent = !ReadNoted(visitor, "title", title);
    contentReceived = ReadNoted(visitor, "content", content);
  }

 private:
  // Whether the document holds the text: a reader never leaves bytes that are not UTF-8 in a text it read.
  static bool ReadNoted(msg::FieldVisitor& visitor, std::string_view name, std::string& text) {
    static constexpr std::string_view kUnread = "\xFF";
    text.assign(kUnread);
    msg::Visit(visitor, name, text);
    if (text != kUnread) return true;
    text.clear();
    return false;
  }
};

// ---- requests ---------------------------------------------------------------------------------

struct WorldCategoryDetailListV2_Req : Common_Req {
  using Ack = WorldCategoryDetailList_Ack;
  WorldCategoryDetailListV2_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldpagehome/itemlistdetail_V2" : "worldpagehome/itemlistdetail_nauth") {
    WithToken(token);
  }
  int32_t sort_type = 0;
  int32_t world_list_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, sort_type, world_list_key, page, paginate)
};

struct WorldItemDetailAdd_Req : Common_Req {
  using Ack = WorldItemDetailAdd_Ack;
  explicit WorldItemDetailAdd_Req(const std::string& token) : Common_Req("worldpagehome/itemdetailadd") {
    WithToken(token);
  }
  int32_t world_list_key = 0;
  std::string list_title;
  std::string content;
  std::string intro;
  std::string img_url;
  LD_FIELDS(Common_Req, world_list_key, list_title, content, intro, img_url)
};

// The backend's path really ends in a blank.
struct WorldItemDetailDel_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldItemDetailDel_Req(const std::string& token) : Common_Req("worldpagehome/itemdetaildel ") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key)
};

struct WorldItemListDetailTop1_Req : Common_Req {
  using Ack = WorldCategoryDetail_Ack;
  explicit WorldItemListDetailTop1_Req(const std::string& token) : Common_Req("worldpagehome/itemlistdetailtop1") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t user_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key, user_key)
};

// Always the first ten pages by creation.
struct WorldItemListDetailTop10_Req : Common_Req {
  using Ack = WorldCategoryDetailSimpleList_Ack;
  explicit WorldItemListDetailTop10_Req(const std::string& token) : Common_Req("worldpagehome/itemlistdetailtop10") {
    WithToken(token);
  }
  int32_t world_list_key = 0;
  int32_t paginate = 10;
  int32_t page = 1;
  int32_t sort_type = 1;
  LD_FIELDS(Common_Req, world_list_key, paginate, page, sort_type)
};

struct WorldCharacterCheck_Req : Common_Req {
  using Ack = WorldCharacterComponents_Ack;
  explicit WorldCharacterCheck_Req(const std::string& token) : Common_Req("worldpagehome/charactercheck") {
    WithToken(token);
  }
  int32_t world_list_key = 0;
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_key, world_list_detail_key)
};

struct WorldBuildingCheck_Req : Common_Req {
  using Ack = WorldCharacterComponents_Ack;
  explicit WorldBuildingCheck_Req(const std::string& token) : Common_Req("worldpagehome/worldbuildingcheck") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t world_list_key = 0;
  int32_t world_list_detail_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  LD_FIELDS(Common_Req, world_key, world_list_key, world_list_detail_key, catalog_key, title)
};

// Built by the character and world-building editors: isCreative chooses creating a page over
// updating one. order, components and components_del are texts of the component sheet.
struct WorldCharacterUpdateOrCreate_Req : Common_Req {
  using Ack = WorldCharacter_Ack;
  WorldCharacterUpdateOrCreate_Req(const std::string& token, bool isCreative)
      : Common_Req(isCreative ? "worldpagehome/characteradd" : "worldpagehome/characterupdate") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  std::string intro;
  std::string content;
  std::string img_url;
  std::string order;
  std::string components;
  std::string components_del;
  LD_FIELDS(Common_Req, world_list_detail_key, catalog_key, title, intro, content, img_url, order, components,
            components_del)
};

struct WorldCharacterDel_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldCharacterDel_Req(const std::string& token) : Common_Req("worldpagehome/characterdel") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key)
};

struct WorldCharacterComponentList_Req : Common_Req {
  using Ack = WorldCharacterComponents_Ack;
  explicit WorldCharacterComponentList_Req(const std::string& token)
      : Common_Req("worldpagehome/charactercomponent/list") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key)
};

// world_list_detail_keys: the page keys in decimal, joined by commas.
struct WorldMultiCharacterComponentList_Req : Common_Req {
  using Ack = WorldMultiCharacterComponents_Ack;
  explicit WorldMultiCharacterComponentList_Req(const std::string& token)
      : Common_Req("worldpagehome/charactercomponent/multilist") {
    WithToken(token);
  }
  std::string world_list_detail_keys;
  LD_FIELDS(Common_Req, world_list_detail_keys)
};

struct WorldCharacterComponentAdd_Req : Common_Req {
  using Ack = WorldCharacterComponentAdd_Ack;
  explicit WorldCharacterComponentAdd_Req(const std::string& token)
      : Common_Req("worldpagehome/charactercomponent/add") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t component_type = 0;
  std::string component;
  LD_FIELDS(Common_Req, world_list_detail_key, component_type, component)
};

struct WorldCharacterComponentRemove_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldCharacterComponentRemove_Req(const std::string& token)
      : Common_Req("worldpagehome/charactercomponent/remove") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t wc_component_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key, wc_component_key)
};

struct WorldCategoryLike_Req : Common_Req {
  using Ack = WorldCategoryLike_Ack;
  explicit WorldCategoryLike_Req(const std::string& token) : Common_Req("worldpagehome/likeclick") { WithToken(token); }
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key)
};

// A guest's read of a page goes out without any Authorization header.
struct WorldListCategoryDetail_Req : Common_Req {
  using Ack = WorldCategoryDetail_Ack;
  WorldListCategoryDetail_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldpagehome/worldlistdetailauthget" : "worldpagehome/worldlistdetailget") {
    if (hasToken) WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key)
};

// sortudpate (spelled so) carries the JSON text of the new order.
struct WorldItemDetailSortUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldItemDetailSortUpdate_Req(const std::string& token) : Common_Req("worldpagehome/itemdetailsortupdate") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string sortudpate;
  LD_FIELDS(Common_Req, world_key, sortudpate)
};

struct ItemDetailUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit ItemDetailUpdate_Req(const std::string& token) : Common_Req("worldpagehome/itemdetailupdate") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  std::string title;
  std::string intro;
  std::string content;
  std::string img_url;
  LD_FIELDS(Common_Req, world_list_detail_key, title, intro, content, img_url)
};

struct WorldCategoryDetailList_UserKey_Req : Common_Req {
  using Ack = HomeModuleWorldDetailList_Ack;
  explicit WorldCategoryDetailList_UserKey_Req(const std::string& token)
      : Common_Req("worldpagehome/itemlistdetail_user_key") {
    WithToken(token);
  }
  int32_t user_key = 0;
  int32_t sort_type = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t mytype = 0;
  LD_FIELDS(Common_Req, user_key, sort_type, page, paginate, mytype)
};

// ---- replies and records ----------------------------------------------------------------------

struct WorldCategoryDetailListStructure : ListStructureBase_Ack {
  std::vector<WorldCategoryDetailStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// autotype 1: the world publishes members' new pages without approval.
struct WorldCategoryDetailList_Ack : Default_Ack {
  WorldCategoryDetailListStructure world_detail;
  int32_t autotype = 0;
  LD_FIELDS(Default_Ack, world_detail, autotype)
};

struct WorldCategoryDetail_Ack : Default_Ack {
  WorldCategoryDetailStructure world_detail;
  LD_FIELDS(Default_Ack, world_detail)
};

// A page in short form.
struct WorldCategoryDetailSimpleStructure : msg::Record {
  int32_t world_list_key = 0;
  int32_t world_list_detail_key = 0;
  std::string title;
  std::string img_url;
  std::string listTitle;
  int32_t catalog_key = 0;
  LD_FIELDS(msg::Record, world_list_key, world_list_detail_key, title, img_url, listTitle, catalog_key)
};

struct WorldCategoryDetailSimpleListStructure : ListStructureBase_Ack {
  std::vector<WorldCategoryDetailSimpleStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldCategoryDetailSimpleList_Ack : Default_Ack {
  WorldCategoryDetailSimpleListStructure world_detail;
  LD_FIELDS(Default_Ack, world_detail)
};

struct WorldItemDetailAdd_Ack : Default_With_EXP_Ack {
  LD_NO_FIELDS(Default_With_EXP_Ack)
};

// status 1: the page is now liked.
struct WorldCategoryLike_Ack : Default_With_EXP_Ack {
  int32_t status = 0;
  int32_t like_cnt = 0;
  LD_FIELDS(Default_With_EXP_Ack, status, like_cnt)
};

// A page's base record as the editors read it.
struct WorldListDetailStructure : msg::Record {
  int32_t world_list_key = 0;
  int32_t catalog_key = 0;
  std::string title;
  std::string content;
  std::string intro;
  std::string position_info;
  std::string img_url;
  int32_t world_list_detail_key = 0;
  LD_FIELDS(msg::Record, world_list_key, catalog_key, title, content, intro, position_info, img_url,
            world_list_detail_key)
};

// The components of one page.
struct WorldCharacterComponentWrapper : msg::Record {
  std::vector<WorldCharacterComponent> components;
  LD_FIELDS(msg::Record, components)
};

struct WorldCharacterComponents_Ack : Default_Ack {
  WorldListDetailStructure world_list_detail;
  std::vector<WorldCharacterComponent> components;
  LD_FIELDS(Default_Ack, world_list_detail, components)
};

// One entry per requested page.
struct WorldMultiCharacterComponents_Ack : Default_Ack {
  std::vector<WorldCharacterComponentWrapper> componentList;
  LD_FIELDS(Default_Ack, componentList)
};

// role is the saving user's eWorldRole.
struct WorldCharacter_Ack : Default_Ack {
  int32_t role = 0;
  int32_t world_list_detail_key = 0;
  std::string position_info;
  std::vector<WorldCharacterComponent> components;
  LD_FIELDS(Default_Ack, role, world_list_detail_key, position_info, components)
};

struct WorldCharacterComponentAdd_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};
