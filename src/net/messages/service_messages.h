/*
 * Pairs backend calls with the data they return, as plain value types that hold no logic of their
 * own. A request's constructor passes its path to Common_Req and, except in the signed-out
 * settings query, hands the user's token to WithToken; the caller then fills the remaining members
 * before sending. The Ack alias ties the reply type to the request type, so sending code can pick
 * the reply from the request alone. LD_FIELDS names the base type first and then the members that
 * travel, so a new wire member needs both a declaration and an entry there.
 */
#pragma once

// Requests and replies of customer service (notices, questions), the writer's payout details,
// bought items and their use, the device's push token, and notifications with their settings.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "platform/text/date_format.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BuyItemListInPackage_Ack;
struct BuyItemList_Ack;
struct FaqList_Ack;
struct InquiryList_Ack;
struct NewNoti_Ack;
struct NotiRequestList_Ack;
struct NotiSetting_Ack;
struct RemoveDeviceToken_Ack;
struct SetDeviceToken_Ack;
struct UnuseItem_Ack;
struct UseItem_Ack;
struct WriterInfo_Ack;

// ---- shared records ---------------------------------------------------------------------------

// One bought item; also a row of a world's item list. colour is six hexadecimal digits without
// "#", property the JSON text of the item's properties.
struct BuyItemStructure : msg::Record {
  // Identifies the purchase and is the value UseItem_Req and UnuseItem_Req send. item_key names
  // the item that was bought, so the two must not be swapped, although both are int32_t and the
  // compiler would accept it.
  int32_t itembuy_key = 0;
  int32_t item_key = 0;
  std::string colour;
  std::string book_nm;
  std::string thumbnail_url;
  int32_t coin = 0;
  std::string item_nm;
  int32_t item_type = 0;
  int32_t status = 0;  // 1 in use until end_dt, 99 expired, anything else not started
  int32_t equip_type = 0;
  int32_t period = 0;
  std::string start_dt;
  std::string end_dt;
  std::string create_dt;
  std::string property;
  // Both times stay default-constructed until the my-items list fills them, so they say nothing on
  // a record fresh from a reply. They are left out of LD_FIELDS because the backend does not send
  // them.
  platform::text::LocalDateTime endTime;     // client only: end_dt parsed by the my-items list
  platform::text::LocalDateTime createTime;  // client only: create_dt parsed by the my-items list
  LD_FIELDS(msg::Record, itembuy_key, item_key, colour, book_nm, thumbnail_url, coin, item_nm, item_type, status,
            equip_type, period, start_dt, end_dt, create_dt, property)
};

// ---- requests ---------------------------------------------------------------------------------

struct InquiryList_Req : Common_Req {
  using Ack = InquiryList_Ack;
  explicit InquiryList_Req(const std::string& token) : Common_Req("cs/inquiryList") { WithToken(token); }
  // Page size, with page as the page number. Both start at 0 and the constructor sets neither, so
  // the caller fills them before sending.
  int32_t paginate = 0;
  int32_t page = 0;
  std::string countrycode;
  LD_FIELDS(Common_Req, paginate, page, countrycode)
};

// Takes the same members as InquiryList_Req, but the rows come back under faq instead of notice
// and carry neither a key nor a date.
struct FaqList_Req : Common_Req {
  using Ack = FaqList_Ack;
  explicit FaqList_Req(const std::string& token) : Common_Req("cs/faqList") { WithToken(token); }
  int32_t paginate = 0;
  int32_t page = 0;
  std::string countrycode;
  LD_FIELDS(Common_Req, paginate, page, countrycode)
};

struct WriterInfo_Req : Common_Req {
  using Ack = WriterInfo_Ack;
  explicit WriterInfo_Req(const std::string& token) : Common_Req("writerinfo") { WithToken(token); }
};

struct BuyItemList_Req : Common_Req {
  using Ack = BuyItemList_Ack;
  explicit BuyItemList_Req(const std::string& token) : Common_Req("item/buylist") { WithToken(token); }
  // Text rather than a number because one request can ask for several kinds: "3,4" covers rows
  // whose item_type is 3 and rows whose item_type is 4.
  std::string item_type;  // item kinds joined by commas, e.g. "3,4"
  LD_FIELDS(Common_Req, item_type)
};

struct BuyItemListInPackage_Req : Common_Req {
  using Ack = BuyItemListInPackage_Ack;
  explicit BuyItemListInPackage_Req(const std::string& token) : Common_Req("item/buylist/package") { WithToken(token); }
  int32_t item_key = 0;
  LD_FIELDS(Common_Req, item_key)
};

struct UseItem_Req : Common_Req {
  using Ack = UseItem_Ack;
  explicit UseItem_Req(const std::string& token) : Common_Req("item/use") { WithToken(token); }
  // Comes from BuyItemStructure::itembuy_key. Using purchase 70 on book 12 sends 70 and 12; a
  // purchase that applies to the user sends 70 and 0.
  int32_t itembuy_key = 0;
  int32_t book_key = 0;  // 0 for an item that applies to the user
  LD_FIELDS(Common_Req, itembuy_key, book_key)
};

struct UnuseItem_Req : Common_Req {
  using Ack = UnuseItem_Ack;
  explicit UnuseItem_Req(const std::string& token) : Common_Req("item/unuse") { WithToken(token); }
  int32_t itembuy_key = 0;
  // Forms the same pair with itembuy_key as in UseItem_Req; left at 0, it names no book.
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, itembuy_key, book_key)
};

struct SetDeviceToken_Req : Common_Req {
  using Ack = SetDeviceToken_Ack;
  explicit SetDeviceToken_Req(const std::string& token) : Common_Req("devicetoken") { WithToken(token); }
  // The device's push token, not the constructor's token: that one goes to WithToken and is never
  // copied here. The caller must set this member, or an empty text is sent.
  std::string device_token = "";
  LD_FIELDS(Common_Req, device_token)
};

struct RemoveDeviceToken_Req : Common_Req {
  using Ack = RemoveDeviceToken_Ack;
  explicit RemoveDeviceToken_Req(const std::string& token) : Common_Req("removedevicetoken") { WithToken(token); }
  std::string device_token = "";
  LD_FIELDS(Common_Req, device_token)
};

// Asks only whether something new exists. The reply is a single flag; the notifications themselves
// come from GetNoti_Req.
struct NewNoti_Req : Common_Req {
  using Ack = NewNoti_Ack;
  explicit NewNoti_Req(const std::string& token) : Common_Req("newnoti") { WithToken(token); }
};

struct GetNoti_Req : Common_Req {
  using Ack = NotiRequestList_Ack;
  explicit GetNoti_Req(const std::string& token) : Common_Req("getnoti") { WithToken(token); }
};

struct GetNotiSetting_Req : Common_Req {
  using Ack = NotiSetting_Ack;
  explicit GetNotiSetting_Req(const std::string& token) : Common_Req("getnotisetting") { WithToken(token); }
};

// Changes one category per request and carries the new state in status. OnNotiSetting_Req and
// OffNotiSetting_Req take a list of categories and express the state through their path, so they
// have no status member.
struct SetNotiSetting_Req : Common_Req {
  using Ack = Default_Ack;
  explicit SetNotiSetting_Req(const std::string& token) : Common_Req("setnotisetting") { WithToken(token); }
  int32_t category = 0;  // an nfcategory_key
  int32_t status = 0;    // 1 on, 0 off
  LD_FIELDS(Common_Req, category, status)
};

struct OnNotiSetting_Req : Common_Req {
  using Ack = Default_Ack;
  explicit OnNotiSetting_Req(const std::string& token) : Common_Req("onnotisetting") { WithToken(token); }
  // The caller builds the array as text, so categories 3 and 7 travel as the string "[3,7]" and
  // not as a JSON array. For no categories the array text is "[]"; the default empty string is not
  // valid JSON.
  std::string categories;  // JSON array text of nfcategory_key values
  LD_FIELDS(Common_Req, categories)
};

struct OffNotiSetting_Req : Common_Req {
  using Ack = Default_Ack;
  explicit OffNotiSetting_Req(const std::string& token) : Common_Req("offnotisetting") { WithToken(token); }
  std::string categories;
  LD_FIELDS(Common_Req, categories)
};

// For signed-out users: carries no token at all.
struct GetNotiSettingWithoutLogin_Req : Common_Req {
  using Ack = NotiSetting_Ack;
  // Shares NotiSetting_Ack with GetNotiSetting_Req, so the same reading code can serve signed-in
  // and signed-out users.
  GetNotiSettingWithoutLogin_Req() : Common_Req("getnotisettingwithoutlogin") {}
};

struct NotiSubscribe_Req : Common_Req {
  using Ack = Default_Ack;
  explicit NotiSubscribe_Req(const std::string& token) : Common_Req("notisubscribe") { WithToken(token); }
  // Sent together with target_key; NotiUnsubscribe_Req has the same two members, so a subscription
  // and its removal can be described by one pair of values.
  int32_t type = 0;
  int32_t target_key = 0;
  LD_FIELDS(Common_Req, type, target_key)
};

struct NotiUnsubscribe_Req : Common_Req {
  using Ack = Default_Ack;
  explicit NotiUnsubscribe_Req(const std::string& token) : Common_Req("notiunsubscribe") { WithToken(token); }
  int32_t type = 0;
  int32_t target_key = 0;
  LD_FIELDS(Common_Req, type, target_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct InquiryStructure : msg::Record {
  int32_t notice_key = 0;
  std::string title;
  std::string content;
  std::string create_dt;
  int32_t sort = 0;
  LD_FIELDS(msg::Record, notice_key, title, content, create_dt, sort)
};

// Wraps the rows in a list object, so a title is reached as ack.notice.data[i].title. data may be
// empty; check its size before indexing.
struct InquiryListStructure : ListStructureBase_Ack {
  std::vector<InquiryStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct InquiryList_Ack : Default_Ack {
  InquiryListStructure notice;
  LD_FIELDS(Default_Ack, notice)
};

struct FaqStructure : msg::Record {
  std::string quest;
  std::string answer;
  LD_FIELDS(msg::Record, quest, answer)
};

struct FaqListStructure : ListStructureBase_Ack {
  std::vector<FaqStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct FaqList_Ack : Default_Ack {
  FaqListStructure faq;
  LD_FIELDS(Default_Ack, faq)
};

struct WriterInfoStructure : msg::Record {
  int32_t user_key = 0;
  std::string user_nm;
  std::string email;
  std::string cellphone;
  std::string bank_nm;
  std::string account_no;
  LD_FIELDS(msg::Record, user_key, user_nm, email, cellphone, bank_nm, account_no)
};

struct WriterInfo_Ack : Default_Ack {
  WriterInfoStructure book_writer;
  LD_FIELDS(Default_Ack, book_writer)
};

// The rows sit directly in itemList without a list object around them, in keeping with a request
// that has no page members.
struct BuyItemList_Ack : Default_Ack {
  std::vector<BuyItemStructure> itemList;
  LD_FIELDS(Default_Ack, itemList)
};

// Describes something inside a package, not a purchase: there is no itembuy_key, so a row cannot
// be passed on to UseItem_Req by itself.
struct BuyItemInPackageStructure : msg::Record {
  int32_t item_type = 0;
  std::string property;
  // Stays 0 until client code parses property; a property text of {"key":12} then gives 12.
  int32_t table_key_Mod = 0;  // client only: the key of the parsed property
  LD_FIELDS(msg::Record, item_type, property)
};

struct BuyItemListInPackage_Ack : Default_Ack {
  std::vector<BuyItemInPackageStructure> itemList;
  LD_FIELDS(Default_Ack, itemList)
};

struct UseItem_Ack : Default_Ack {
  // Names the purchase the reply is about, which lets the caller find the matching
  // BuyItemStructure row.
  int32_t itembuy_key = 0;
  LD_FIELDS(Default_Ack, itembuy_key)
};

struct UnuseItem_Ack : Default_Ack {
  int32_t itembuy_key = 0;
  LD_FIELDS(Default_Ack, itembuy_key)
};

// Adds nothing to Default_Ack, so whatever the caller learns about the outcome comes from the base
// members. The separate type still gives the request its own Ack.
struct SetDeviceToken_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct RemoveDeviceToken_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct NewNoti_Ack : Default_Ack {
  bool new_notif = false;
  LD_FIELDS(Default_Ack, new_notif)
};

// content is a JSON object text with "title", "body" and "click".
struct NotiRequestStruct : msg::Record {
  int32_t send_type = 0;  // 0 not yet read
  // JSON held as text inside the reply, so reading the title takes a second parse after the record
  // itself has been read.
  std::string content;
  std::string create_dt;
  LD_FIELDS(msg::Record, send_type, content, create_dt)
};

struct NotiRequestList_Ack : Default_Ack {
  std::vector<NotiRequestStruct> notif;
  LD_FIELDS(Default_Ack, notif)
};

// One push-notification category; child_nfcategory_key names the parent, 0 at the top.
struct NotiSettingStructure : msg::Record {
  int32_t nfcategory_key = 0;
  // Points upward despite its name: a row with nfcategory_key 5 and child_nfcategory_key 2 belongs
  // under category 2, while a row with 0 here is a top category.
  int32_t child_nfcategory_key = 0;
  std::string category_nm;
  std::string content;
  std::string topics;
  int32_t sort = 0;
  int32_t show_yn = 0;
  int32_t status = 0;
  LD_FIELDS(msg::Record, nfcategory_key, child_nfcategory_key, category_nm, content, topics, sort, show_yn, status)
};

struct NotiSetting_Ack : Default_Ack {
  // A flat list in which parents and children are rows of the same type; any tree has to be
  // rebuilt from the two keys of each row.
  std::vector<NotiSettingStructure> setting;
  LD_FIELDS(Default_Ack, setting)
};
