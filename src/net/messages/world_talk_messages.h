#pragma once

// Requests and replies of the world talk board and of the comments on world pages. The talk
// board names a post by comment_key, the page board by wdetailcomment_key; replies on both are
// named by comment2_key.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/math.h"
#include "platform/text/date_format.h"

// The reply types the requests name, defined below or in the header that reads them.
struct WorldAddCategoryComment_Ack;
struct WorldAddComment_Ack;
struct WorldCategoryCommentList_Ack;
struct WorldCategoryReplyList_Ack;
struct WorldCommentList_Ack;
struct WorldLikeComment_Ack;
struct WorldReplyList_Ack;

// ---- shared records ---------------------------------------------------------------------------

// One post or reply of the talk board. colour is hexadecimal digits without "#".
struct WorldCommentStructure : msg::Record {
  int32_t comment_key = 0;
  std::string nick_nm;
  std::string profile_url;
  int32_t lv = 0;
  std::string content;
  std::string create_dt;
  std::string itembuy_key;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  int32_t fix_sort = 0;  // below 99: pinned
  int32_t comment2_cnt = 0;
  int32_t comment2_key = 0;
  int32_t mention_user_key = 0;
  std::string mention_nick_nm;
  int32_t p_comment2_key = 0;
  int32_t status = 0;
  int32_t like_status = 0;
  int32_t like_cnt = 0;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  bool isMyself = false;  // client only: written by the signed-in user
  bool isReported = false;
  platform::text::LocalDateTime endTime;  // client only: end_dt parsed; the minimum date-time when it does not parse
  platform::Color color;                  // client only: colour parsed
  std::string ownerName;                  // client only: the world owner's nickname
  bool isReply = false;                   // client only: shown on the reply page
  LD_FIELDS(msg::Record, comment_key, nick_nm, profile_url, lv, content, create_dt, itembuy_key, colour, start_dt,
            end_dt, fix_sort, comment2_cnt, comment2_key, mention_user_key, mention_nick_nm, p_comment2_key, status,
            like_status, like_cnt, block_type, user_block_type, isReported)

  WorldCommentStructure Clone() const { return *this; }
};

// One comment or reply on a world page.
struct WorldCategoryCommentStructure : msg::Record {
  int32_t wdetailcomment_key = 0;
  std::string nick_nm;
  std::string profile_url;
  int32_t lv = 0;
  std::string content;
  std::string create_dt;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  std::string itembuy_key;
  int32_t like_status = 0;
  int32_t like_cnt = 0;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  int32_t fix_sort = 0;  // below 99: pinned
  int32_t comment2_cnt = 0;
  int32_t comment2_key = 0;
  int32_t mention_user_key = 0;
  std::string mention_nick_nm;
  int32_t p_comment2_key = 0;
  platform::text::LocalDateTime endTime;  // client only: end_dt parsed; the minimum date-time when it does not parse
  platform::Color color;                  // client only: colour parsed
  std::string ownerName;                  // client only: the world owner's nickname
  bool isReply = false;                   // client only: shown on the reply page
  bool isBanished = false;                // client only
  LD_FIELDS(msg::Record, wdetailcomment_key, nick_nm, profile_url, lv, content, create_dt, block_type, user_block_type,
            itembuy_key, like_status, like_cnt, colour, start_dt, end_dt, fix_sort, comment2_cnt, comment2_key,
            mention_user_key, mention_nick_nm, p_comment2_key)

  WorldCategoryCommentStructure Clone() const { return *this; }
};

// ---- requests: talk board ---------------------------------------------------------------------

// comment_key names the post the board opens on; lists leave it 0.
struct WorldCommentList_Req : Common_Req {
  using Ack = WorldCommentList_Ack;
  WorldCommentList_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldpagehome/authcommentlist" : "worldpagehome/commentlist") {
    WithToken(token);
  }
  int32_t world_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t sort_type = 0;
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, world_key, page, paginate, sort_type, comment_key)
};

struct WorldAddComment_Req : Common_Req {
  using Ack = WorldAddComment_Ack;
  explicit WorldAddComment_Req(const std::string& token) : Common_Req("worldpagehome/commentadd") { WithToken(token); }
  int32_t world_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, world_key, content)
};

struct WorldLikeComment_Req : Common_Req {
  using Ack = WorldLikeComment_Ack;
  explicit WorldLikeComment_Req(const std::string& token) : Common_Req("worldcomment/likeclick") { WithToken(token); }
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, comment_key)
};

struct WorldDeleteComment_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldDeleteComment_Req(const std::string& token) : Common_Req("worldcomment/destroy") { WithToken(token); }
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, comment_key)
};

struct WorldReplyList_Req : Common_Req {
  using Ack = WorldReplyList_Ack;
  WorldReplyList_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "world/comment2/list" : "world/comment2/listnauth") {
    WithToken(token);
  }
  int32_t comment_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t sort_type = 0;
  LD_FIELDS(Common_Req, comment_key, page, paginate, sort_type)
};

struct WorldAddReply_Req : Common_Req {
  using Ack = WorldAddComment_Ack;
  explicit WorldAddReply_Req(const std::string& token) : Common_Req("world/comment2/store") { WithToken(token); }
  int32_t comment_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, comment_key, content)
};

struct WorldAddMentionedReply_Req : Common_Req {
  using Ack = WorldAddComment_Ack;
  explicit WorldAddMentionedReply_Req(const std::string& token) : Common_Req("world/comment2/store") {
    WithToken(token);
  }
  int32_t comment_key = 0;
  std::string content;
  int32_t p_comment2_key = 0;
  LD_FIELDS(Common_Req, comment_key, content, p_comment2_key)
};

struct WorldLikeReply_Req : Common_Req {
  using Ack = WorldLikeComment_Ack;
  explicit WorldLikeReply_Req(const std::string& token) : Common_Req("world/comment2/likeclick") { WithToken(token); }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

struct WorldDeleteReply_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldDeleteReply_Req(const std::string& token) : Common_Req("world/comment2/delete") { WithToken(token); }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

// ---- requests: page comments ------------------------------------------------------------------

struct WorldCategoryCommentList_Req : Common_Req {
  using Ack = WorldCategoryCommentList_Ack;
  WorldCategoryCommentList_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worldpagehome/comment/index" : "worldpagehome/comment/indexnauth") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t comment_key = 0;
  LD_FIELDS(Common_Req, world_list_detail_key, page, paginate, comment_key)
};

struct WorldAddCategoryComment_Req : Common_Req {
  using Ack = WorldAddCategoryComment_Ack;
  explicit WorldAddCategoryComment_Req(const std::string& token) : Common_Req("worldpagehome/comment/store") {
    WithToken(token);
  }
  int32_t world_list_detail_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, world_list_detail_key, content)
};

struct WorldLikeCategoryComment_Req : Common_Req {
  using Ack = WorldLikeComment_Ack;
  explicit WorldLikeCategoryComment_Req(const std::string& token) : Common_Req("worldpagehome/comment/likeclick") {
    WithToken(token);
  }
  int32_t wdetailcomment_key = 0;
  LD_FIELDS(Common_Req, wdetailcomment_key)
};

struct WorldDeleteCategoryComment_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldDeleteCategoryComment_Req(const std::string& token) : Common_Req("worldpagehome/comment/destroy") {
    WithToken(token);
  }
  int32_t wdetailcomment_key = 0;
  LD_FIELDS(Common_Req, wdetailcomment_key)
};

struct WorldCategoryReplyList_Req : Common_Req {
  using Ack = WorldCategoryReplyList_Ack;
  WorldCategoryReplyList_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "worlddetail/comment2/list" : "worlddetail/comment2/listnauth") {
    WithToken(token);
  }
  int32_t wdetailcomment_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  int32_t sort_type = 0;
  LD_FIELDS(Common_Req, wdetailcomment_key, page, paginate, sort_type)
};

struct WorldAddCategoryReply_Req : Common_Req {
  using Ack = WorldAddCategoryComment_Ack;
  explicit WorldAddCategoryReply_Req(const std::string& token) : Common_Req("worlddetail/comment2/store") {
    WithToken(token);
  }
  int32_t wdetailcomment_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, wdetailcomment_key, content)
};

struct WorldAddCategoryMentionedReply_Req : Common_Req {
  using Ack = WorldAddCategoryComment_Ack;
  explicit WorldAddCategoryMentionedReply_Req(const std::string& token) : Common_Req("worlddetail/comment2/store") {
    WithToken(token);
  }
  int32_t wdetailcomment_key = 0;
  std::string content;
  int32_t p_comment2_key = 0;
  LD_FIELDS(Common_Req, wdetailcomment_key, content, p_comment2_key)
};

struct WorldLikeCategoryReply_Req : Common_Req {
  using Ack = WorldLikeComment_Ack;
  explicit WorldLikeCategoryReply_Req(const std::string& token) : Common_Req("worlddetail/comment2/likeclick") {
    WithToken(token);
  }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

struct WorldDeleteCategoryReply_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WorldDeleteCategoryReply_Req(const std::string& token) : Common_Req("worlddetail/comment2/delete") {
    WithToken(token);
  }
  int32_t comment2_key = 0;
  LD_FIELDS(Common_Req, comment2_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct WorldCommentListStructure : ListStructureBase_Ack {
  std::vector<WorldCommentStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// subscribe 1: the signed-in user has switched on the board's alarm.
struct WorldCommentList_Ack : Default_Ack {
  WorldCommentListStructure world_comment;
  int32_t subscribe = 0;
  LD_FIELDS(Default_Ack, world_comment, subscribe)
};

struct WorldReplyList_Ack : Default_Ack {
  WorldCommentListStructure world_comment2;
  LD_FIELDS(Default_Ack, world_comment2)
};

// comment_key is the new post (for a reply, the post it answers), comment_key2 the new reply.
struct WorldAddComment_Ack : Default_Ack {
  int32_t comment_key = 0;
  int32_t comment_key2 = 0;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  LD_FIELDS(Default_Ack, comment_key, comment_key2, colour, start_dt, end_dt)
};

// The like toggle of both boards; status 1: now liked.
struct WorldLikeComment_Ack : Default_Ack {
  int32_t status = 0;
  int32_t like_cnt = 0;
  LD_FIELDS(Default_Ack, status, like_cnt)
};

struct WorldCategoryCommentListStructure : ListStructureBase_Ack {
  std::vector<WorldCategoryCommentStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct WorldCategoryCommentList_Ack : Default_Ack {
  WorldCategoryCommentListStructure comment;
  LD_FIELDS(Default_Ack, comment)
};

struct WorldCategoryReplyList_Ack : Default_Ack {
  WorldCategoryCommentListStructure world_comment2;
  LD_FIELDS(Default_Ack, world_comment2)
};

struct WorldAddCategoryComment_Ack : Default_With_EXP_Ack {
  int32_t comment_key = 0;
  int32_t comment_key2 = 0;
  std::string colour;
  std::string start_dt;
  std::string end_dt;
  LD_FIELDS(Default_With_EXP_Ack, comment_key, comment_key2, colour, start_dt, end_dt)
};
