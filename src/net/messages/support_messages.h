/*
 * Describes each backend call as a pair of plain structs, a request and the reply it is answered
 * with. A request's constructor hands the path to Common_Req and then adds the token; the caller
 * fills the public fields before sending, and the Ack alias, where there is one, names the type
 * the answer is read into. LD_FIELDS names the base and then the members that belong to the
 * message. Member names double as message keys, so renaming a member, even an oddly spelled one,
 * changes the message itself.
 */
#pragma once

// Requests and replies of supports and hearts, the pair experience grant, reports, pinned
// comments, block reasons, terms pages, the energy event, missions and achievements.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BlockDesc_Ack;
// An alias to an incomplete type is legal, which lets the requests stand above the replies. Code
// that creates a reply or reads its members needs the full definition.
struct EventJoin_Ack;
struct GetReceiveHeartCount_Ack;
struct GetReceiveHeartList_Ack;
struct GetSendHeartList_Ack;
struct LevelUpPair_Ack;
struct ReportList_Ack;
struct Report_Ack;
struct ViewTerms_Ack;

// What is reported or blocked; the number is sent as the report type and the reason-list type.
enum class eReportType : int32_t {
  // The message fields that carry these numbers are plain int32_t, so a caller has to cast the
  // enum. Renumbering an entry changes what is sent.
  None = 0,
  User = 1,
  World = 2,
  World_Talk = 3,
  World_Category = 4,
  World_Category_Comment = 5,
  Chapter = 6,
  Chapter_Comment = 7,
  Dashboard_Story_DM = 8,
  // The reply kinds take the number of the kind they answer with a 1 appended: World_Talk 3 gives
  // 31, World_Category_Comment 5 gives 51 and Chapter_Comment 7 gives 71.
  World_Talk_Reply = 31,
  World_Category_Reply = 51,
  Chapter_Reply = 71,
};

// The comment board a pin list belongs to.
enum class eCommentType : int32_t { WorldTalk = 1, WorldCategory = 2, Story = 3 };

// ---- requests ---------------------------------------------------------------------------------

struct UseSupportItem_Req : Common_Req {
  using Ack = Default_Ack;
  // Being explicit, the constructor keeps a bare token string from turning into a request by
  // implicit conversion.
  explicit UseSupportItem_Req(const std::string& token) : Common_Req("item/support") { WithToken(token); }
  int32_t itembuy_key = 0;
  int32_t wuser_key = 0;
  std::string message;
  LD_FIELDS(Common_Req, itembuy_key, wuser_key, message)
};

struct GetReceiveHeartCount_Req : Common_Req {
  using Ack = GetReceiveHeartCount_Ack;
  // There is no LD_FIELDS here because the call adds no fields of its own to those of Common_Req.
  explicit GetReceiveHeartCount_Req(const std::string& token) : Common_Req("support/getheartcnt") { WithToken(token); }
};

struct GetReceiveHeartList_Req : Common_Req {
  using Ack = GetReceiveHeartList_Ack;
  explicit GetReceiveHeartList_Req(const std::string& token) : Common_Req("support/getheartlist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  // Here page goes before paginate, the reverse of the studio list requests.
  LD_FIELDS(Common_Req, page, paginate)
};

struct GetSendHeartList_Req : Common_Req {
  using Ack = GetSendHeartList_Ack;
  explicit GetSendHeartList_Req(const std::string& token) : Common_Req("support/sendheartlist") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct SubmitHeart_Req : Common_Req {
  using Ack = Default_Ack;
  explicit SubmitHeart_Req(const std::string& token) : Common_Req("support/getheartsubmit") { WithToken(token); }
  int32_t support_key = 0;
  int32_t emoticon = 0;
  LD_FIELDS(Common_Req, support_key, emoticon)
};

struct GainAsPair_Req : Common_Req {
  using Ack = LevelUpPair_Ack;
  explicit GainAsPair_Req(const std::string& token) : Common_Req("level/gainaspair") { WithToken(token); }
  int32_t world_key = 0;
  int32_t exp_type = 0;
  std::string content;
  LD_FIELDS(Common_Req, world_key, exp_type, content)
};

struct ReportList_Req : Common_Req {
  using Ack = ReportList_Ack;
  explicit ReportList_Req(const std::string& token) : Common_Req("reportlist") { WithToken(token); }
  int32_t c_report_type = 0;
  LD_FIELDS(Common_Req, c_report_type)
};

struct Report_Req : Common_Req {
  using Ack = Report_Ack;
  explicit Report_Req(const std::string& token) : Common_Req("reportadd") { WithToken(token); }
  int32_t report_type = 0;
  int32_t target_key = 0;
  // The c_report_key of the ReportListStructure row the user picked.
  int32_t c_report_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, report_type, target_key, c_report_key, content)
};

// One pinned comment of a pin list; sort 99 releases the pin.
struct CommentFixStructure : msg::Record {
  static constexpr int32_t kReleaseSort = 99;
  int32_t key = 0;
  int32_t sort = 0;
  LD_FIELDS(msg::Record, key, sort)

  // The pin list as the JSON array text "fixudpate" carries.
  static std::string ListText(std::vector<CommentFixStructure> records) {
    // Works on its own copy of the records, and puts a comma before each record but the first. The
    // records {5, 1} and {8, 99} give [{"key":5,"sort":1},{"key":8,"sort":99}], where the second
    // releases its pin; an empty list gives "[]".
    std::string text = "[";
    for (size_t i = 0; i < records.size(); ++i) {
      if (i > 0) text += ',';
      text += msg::WriteJson(records[i]);
    }
    return text + "]";
  }
};

struct CommentFix_Req : Common_Req {
  using Ack = Default_Ack;
  explicit CommentFix_Req(const std::string& token) : Common_Req("common/fixsort") { WithToken(token); }
  int32_t key_type = 0;
  // The array travels as one text field, so it must already be written with
  // CommentFixStructure::ListText when it is set here.
  std::string fixudpate;
  LD_FIELDS(Common_Req, key_type, fixudpate)
};

struct BlockDesc_Req : Common_Req {
  using Ack = BlockDesc_Ack;
  explicit BlockDesc_Req(const std::string& token) : Common_Req("blockdesc") { WithToken(token); }
  int32_t report_type = 0;
  int32_t target_key = 0;
  LD_FIELDS(Common_Req, report_type, target_key)
};

struct ViewTerms_Req : Common_Req {
  using Ack = ViewTerms_Ack;
  explicit ViewTerms_Req(const std::string& token) : Common_Req("viewterms") { WithToken(token); }
  int32_t service_type = 0;
  int32_t terms_type = 0;
  int32_t os_type = 0;
  std::string countrycode;
  LD_FIELDS(Common_Req, service_type, terms_type, os_type, countrycode)
};

struct EventCheck_Req : Common_Req {
  using Ack = Default_Ack;
  // Takes the same event_type as EventJoin_Req, but is answered by a bare Default_Ack, while
  // joining also returns an energy value.
  explicit EventCheck_Req(const std::string& token) : Common_Req("event/signupcheck") { WithToken(token); }
  int32_t event_type = 0;
  LD_FIELDS(Common_Req, event_type)
};

struct EventJoin_Req : Common_Req {
  using Ack = EventJoin_Ack;
  explicit EventJoin_Req(const std::string& token) : Common_Req("event/signup") { WithToken(token); }
  int32_t event_type = 0;
  LD_FIELDS(Common_Req, event_type)
};

// Missions and achievements share one request; a guest asks the path that needs no sign-in, with
// the same (empty) bearer header.
struct Mission_Achieve_List_Req : Common_Req {
  // hasToken chooses the path alone; the token is not looked at, so the caller must keep the two
  // in step. An empty token with hasToken true still asks "mission/mylist". No Ack alias is given
  // because the answer has two possible shapes, Mission_List_Ack and Achievement_List_Ack.
  Mission_Achieve_List_Req(const std::string& token, bool hasToken)
      : Common_Req(hasToken ? "mission/mylist" : "mission/mylistnauth") {
    WithToken(token);
  }
  int32_t mission_type = 0;
  int32_t sort = 0;
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, mission_type, sort, book_key)
};

// ---- replies and records ----------------------------------------------------------------------

// One support sent or received.
struct HeartListStructure : msg::Record {
  int32_t support_key = 0;
  int32_t emoticon = 0;
  std::string nick_nm;
  std::string item_nm;
  int32_t item_type = 0;
  std::string img_url;
  int32_t accetp_type = 0;
  std::string message;
  int32_t coin = 0;
  int32_t price = 0;
  int32_t writerprice = 0;
  std::string create_dt;
  int32_t user_block_type = 0;
  // Left out of LD_FIELDS, so reading a reply leaves it false. Both lists use this same record, so
  // whoever takes entries from the sent list has to set it.
  bool isSend = false;  // client only: an entry of the sent list
  LD_FIELDS(msg::Record, support_key, emoticon, nick_nm, item_nm, item_type, img_url, accetp_type, message, coin, price,
            writerprice, create_dt, user_block_type)
};

struct GetReceiveHeartListStructure : ListStructureBase_Ack {
  std::vector<HeartListStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct GetReceiveHeartList_Ack : Default_Ack {
  // The rows lie one level down, in heartlist.data.
  GetReceiveHeartListStructure heartlist;
  LD_FIELDS(Default_Ack, heartlist)
};

struct GetReceiveHeartCount_Ack : Default_Ack {
  int32_t heartcnt = 0;
  LD_FIELDS(Default_Ack, heartcnt)
};

struct GetSendHeartListStructure : ListStructureBase_Ack {
  // Same record type as the received list; nothing in the message fields tells the two apart.
  std::vector<HeartListStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct GetSendHeartList_Ack : Default_Ack {
  GetSendHeartListStructure heartlist;
  LD_FIELDS(Default_Ack, heartlist)
};

struct LevelUpPair_Ack : Default_Ack {
  // Adds nothing to Default_Ack, so the outcome is all there is to read.
  LD_NO_FIELDS(Default_Ack)
};

// One reason to choose when reporting.
struct ReportListStructure : msg::Record {
  int32_t c_report_key = 0;
  std::string content;
  std::string desc;
  LD_FIELDS(msg::Record, c_report_key, content, desc)
};

struct ReportList_Ack : Default_Ack {
  std::vector<ReportListStructure> report_list;
  LD_FIELDS(Default_Ack, report_list)
};

struct Report_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct BlockDescData : msg::Record {
  std::string content;
  LD_FIELDS(msg::Record, content)
};

struct BlockDesc_Ack : Default_Ack {
  BlockDescData block;
  LD_FIELDS(Default_Ack, block)
};

struct ViewTerms_Ack : Default_Ack {
  std::string URL;
  LD_FIELDS(Default_Ack, URL)
};

struct EventJoin_Ack : Default_Ack {
  int32_t energy = 0;
  LD_FIELDS(Default_Ack, energy)
};

// mission_grade_key below 1: no grade reached yet.
struct AchievementStructure : msg::Record {
  int32_t book_key = 0;
  std::string book_nm;
  int32_t mission_key = 0;
  int32_t mission_grade_key = 0;
  int32_t cnt = 0;
  LD_FIELDS(msg::Record, book_key, book_nm, mission_key, mission_grade_key, cnt)
};

// Complete once week_cnt reaches mission_cnt.
struct MissionStructure : msg::Record {
  int32_t mission_key = 0;
  std::string mission_nm;
  // The two counts are compared by the reader of the record: week_cnt 3 with mission_cnt 5 is
  // still open, 5 with 5 is complete.
  int32_t week_cnt = 0;
  int32_t mission_cnt = 0;
  int32_t mission_exp = 0;
  LD_FIELDS(msg::Record, mission_key, mission_nm, week_cnt, mission_cnt, mission_exp)
};

struct Achievement_List_Ack : Default_Ack {
  // The key "mission" is also used by Mission_List_Ack, but with other records; the two share
  // mission_key alone. The caller must pick the reply type that fits the mission_type it asked
  // for.
  std::vector<AchievementStructure> mission;
  LD_FIELDS(Default_Ack, mission)
};

struct Mission_List_Ack : Default_Ack {
  std::vector<MissionStructure> mission;
  LD_FIELDS(Default_Ack, mission)
};
