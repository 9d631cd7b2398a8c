/*
 * Describes backend calls and their answers as value types: the constructor fixes the path and
 * passes the user's token to WithToken, the caller fills the members, and Ack tells which type
 * receives the reply. Buying coins runs through several of them, with the orderId from OrderID_Ack
 * carried into the requests that complete, verify or fail the order. The shop narrows step by step
 * from categories to items to options, using keys from one reply in the next request. Members
 * ending in _Mod are filled by client code after a reply is read and therefore stay out of
 * LD_FIELDS.
 */
#pragma once

// Requests and replies of the search, coin, shop, history and rewarded-ad endpoints.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct AdsWatchCount_Ack;
struct AdsWatch_Ack;
struct AuthorInfoList_Ack;
// An Ack alias needs no more than this declaration, but code that creates the reply or reads its
// members needs the full definition.
struct BookMainInfo_Ack;
struct CategoryList_Ack;
struct CoinChargeHistoryList_Ack;
struct CoinList_Ack;
struct VerifyReceipt_Ack;
struct CoinUseHistoryList_Ack;
struct ItemBuy_Ack;
struct ItemMainList_Ack;
struct ItemSubList_Ack;
struct OrderID_Ack;
struct PurchaseFail_Ack;
struct Purchase_Ack;
struct TagInfoList_Ack;
struct TagInfoList_Ack_V1;
struct WorldSearchList_Ack;
struct WorldTagRecommendList_Ack;

// ---- shared records ---------------------------------------------------------------------------

// A writer found by nickname.
struct AuthorInfoStructure : msg::Record {
  std::string nick_nm;
  std::string profile_url;
  int32_t user_block_type = 0;
  int32_t lv = 0;
  LD_FIELDS(msg::Record, nick_nm, profile_url, user_block_type, lv)
};

// What the `property` text of an item or a bought item says.
struct BuyItemProperty : msg::Record {
  int32_t key = 0;
  int32_t discount = 0;
  int32_t original_coin = 0;
  // Shares its name with the msg namespace. msg::Record still resolves, because lookup of a name
  // before :: ignores data members.
  std::string msg;
  LD_FIELDS(msg::Record, key, discount, original_coin, msg)
};

// ---- requests ---------------------------------------------------------------------------------

// The search requests send the page size and number as text.
struct SearchBookList_Req : Common_Req {
  using Ack = BookMainInfo_Ack;
  explicit SearchBookList_Req(const std::string& token) : Common_Req("searchbooklist") { WithToken(token); }
  std::string search;
  // Assign text such as "20", not the number 20: assigning an int to a std::string compiles, but
  // stores the single character with that code.
  std::string paginate;
  std::string page;
  LD_FIELDS(Common_Req, search, paginate, page)
};

struct SearchNickNm_Req : Common_Req {
  using Ack = AuthorInfoList_Ack;
  explicit SearchNickNm_Req(const std::string& token) : Common_Req("searchnicknm") { WithToken(token); }
  std::string search;
  std::string paginate;
  std::string page;
  LD_FIELDS(Common_Req, search, paginate, page)
};

// Answered by TagInfoList_Ack, which has no members of its own. Code that needs the tags found
// uses SearchTagV1_Req, whose reply carries them.
struct SearchTag_Req : Common_Req {
  using Ack = TagInfoList_Ack;
  explicit SearchTag_Req(const std::string& token) : Common_Req("searchtag") { WithToken(token); }
  std::string search;
  std::string paginate;
  std::string page;
  LD_FIELDS(Common_Req, search, paginate, page)
};

struct SearchTagV1_Req : Common_Req {
  using Ack = TagInfoList_Ack_V1;
  explicit SearchTagV1_Req(const std::string& token) : Common_Req("searchtag_V1") { WithToken(token); }
  std::string search;
  std::string paginate;
  std::string page;
  LD_FIELDS(Common_Req, search, paginate, page)
};

struct SearchWorld_Req : Common_Req {
  using Ack = WorldSearchList_Ack;
  explicit SearchWorld_Req(const std::string& token) : Common_Req("searchworld") { WithToken(token); }
  std::string search;
  std::string paginate;
  std::string page;
  LD_FIELDS(Common_Req, search, paginate, page)
};

// Takes no search text and no page, and its reply holds the tags as a plain vector rather than
// inside a list object.
struct WorldTagRecommendList_Req : Common_Req {
  using Ack = WorldTagRecommendList_Ack;
  explicit WorldTagRecommendList_Req(const std::string& token) : Common_Req("worldtagrecommendlist") {
    WithToken(token);
  }
};

// Returns the coin products; the coin_key of the chosen row is what OrderID_Req sends next.
struct ConinList_Req : Common_Req {
  using Ack = CoinList_Ack;
  explicit ConinList_Req(const std::string& token) : Common_Req("coinlist") { WithToken(token); }
};

struct OrderID_Req : Common_Req {
  using Ack = OrderID_Ack;
  explicit OrderID_Req(const std::string& token) : Common_Req("getorderid") { WithToken(token); }
  // Selects the CoinStructure product to order. The reply's orderId then identifies the order, and
  // the later purchase requests send that instead of coin_key.
  int32_t coin_key = 0;
  LD_FIELDS(Common_Req, coin_key)
};

struct Purchase_Req : Common_Req {
  using Ack = Purchase_Ack;
  explicit Purchase_Req(const std::string& token) : Common_Req("purchase") { WithToken(token); }
  std::string orderId;
  LD_FIELDS(Common_Req, orderId)
};

// A store purchase reported to the backend, which checks it and credits the order; an empty token says the
// store purchase ended without a charge.
struct VerifyReceipt_Req : Common_Req {
  using Ack = VerifyReceipt_Ack;
  // The parameter hides the member of the same name, so WithToken receives the user's token. The
  // member below stays empty until the caller assigns the store's token; forgetting that would
  // report a purchase that ended without a charge.
  explicit VerifyReceipt_Req(const std::string& token) : Common_Req("verifyreceipt") { WithToken(token); }
  int32_t os = 0;
  std::string orderId;
  std::string itemId;
  std::string token;
  LD_FIELDS(Common_Req, os, orderId, itemId, token)
};

struct PurchaseFail_Req : Common_Req {
  using Ack = PurchaseFail_Ack;
  // Carries only the order, so the reason for the failure is not reported to the backend through
  // this request.
  explicit PurchaseFail_Req(const std::string& token) : Common_Req("purchasefail") { WithToken(token); }
  std::string orderId;
  LD_FIELDS(Common_Req, orderId)
};

struct ShopCategory_Req : Common_Req {
  using Ack = CategoryList_Ack;
  explicit ShopCategory_Req(const std::string& token) : Common_Req("item/categorylist") { WithToken(token); }
};

struct ShopMainList_Req : Common_Req {
  using Ack = ItemMainList_Ack;
  explicit ShopMainList_Req(const std::string& token) : Common_Req("item/mainlist") { WithToken(token); }
  // Text, although CategoryDetailStructure holds this key as an int32_t, so category 7 has to be
  // converted to "7" first. A direct assignment of the number would compile and store one
  // character.
  std::string item_category_key;
  LD_FIELDS(Common_Req, item_category_key)
};

struct ShopSubList_Req : Common_Req {
  using Ack = ItemSubList_Ack;
  explicit ShopSubList_Req(const std::string& token) : Common_Req("item/sublist") { WithToken(token); }
  // The item whose options are wanted, taken from an ItemStructure row; the reply lists them as
  // SubItemStructure rows.
  int32_t item_key = 0;
  LD_FIELDS(Common_Req, item_key)
};

struct ShopBuyItem_Req : Common_Req {
  using Ack = ItemBuy_Ack;
  explicit ShopBuyItem_Req(const std::string& token) : Common_Req("item/buy") { WithToken(token); }
  // Only the key is sent. The price shown to the user is not part of the request, so a stale coin
  // value on the client does not travel with it.
  int32_t item_key = 0;
  LD_FIELDS(Common_Req, item_key)
};

struct CoinChargeHistory_Req : Common_Req {
  using Ack = CoinChargeHistoryList_Ack;
  explicit CoinChargeHistory_Req(const std::string& token) : Common_Req("getcoinchargehistory") { WithToken(token); }
  // Page number and size are int32_t here, unlike the text members of the search requests, so code
  // that fills both kinds cannot treat them alike.
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct CoinUseHistory_Req : Common_Req {
  using Ack = CoinUseHistoryList_Ack;
  explicit CoinUseHistory_Req(const std::string& token) : Common_Req("getcoinchargeusehistory") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

// The coin-use history's path; charge_type 41 asks for the energy charges.
struct EnergyChargeHistory_Req : Common_Req {
  using Ack = CoinUseHistoryList_Ack;
  static constexpr int32_t kEnergyChargeType = 41;
  explicit EnergyChargeHistory_Req(const std::string& token) : Common_Req("getcoinchargeusehistory") {
    WithToken(token);
  }
  // Preset, so a freshly built request already asks for energy charges. It must stay in LD_FIELDS:
  // without it, this request would send the same path and members as CoinUseHistory_Req and
  // nothing would tell the two apart.
  int32_t charge_type = kEnergyChargeType;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, charge_type, page, paginate)
};

// The backend's path ends with a blank; it is sent as it is.
struct EnergyUseHistory_Req : Common_Req {
  using Ack = CoinUseHistoryList_Ack;
  // Do not trim the literal, as that would request a different path from the one the backend has.
  explicit EnergyUseHistory_Req(const std::string& token) : Common_Req("getenergyusehistory ") { WithToken(token); }
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, page, paginate)
};

struct SendParentEmail_Req : Common_Req {
  using Ack = Default_Ack;
  explicit SendParentEmail_Req(const std::string& token) : Common_Req("send-mail") { WithToken(token); }
  int32_t type = 0;
  int32_t key = 0;
  LD_FIELDS(Common_Req, type, key)
};

// Has the same members as AdsWatch_Req, so one item_key and world_key pair serves both. Only the
// path and the reply type differ.
struct AdsWatchCount_Req : Common_Req {
  using Ack = AdsWatchCount_Ack;
  explicit AdsWatchCount_Req(const std::string& token) : Common_Req("ads/watchcount") { WithToken(token); }
  int32_t item_key = 0;
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, item_key, world_key)
};

struct AdsWatch_Req : Common_Req {
  using Ack = AdsWatch_Ack;
  explicit AdsWatch_Req(const std::string& token) : Common_Req("ads/watch") { WithToken(token); }
  int32_t item_key = 0;
  int32_t world_key = 0;
  LD_FIELDS(Common_Req, item_key, world_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct AuthorInfoListStructure : ListStructureBase_Ack {
  std::vector<AuthorInfoStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct AuthorInfoList_Ack : Default_Ack {
  AuthorInfoListStructure user;
  LD_FIELDS(Default_Ack, user)
};

// The older tag search's reply.
struct TagInfoList_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct TagInfoStructure_V1 : msg::Record {
  std::string tag;
  // Has the same name in WorldTagRecommendStructure, but the tag's text is called tag here and
  // tag_nm there, so the two records are not interchangeable.
  int32_t c_world_tag_key = 0;
  LD_FIELDS(msg::Record, tag, c_world_tag_key)
};

struct TagInfoListStructure_V1 : ListStructureBase_Ack {
  std::vector<TagInfoStructure_V1> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct TagInfoList_Ack_V1 : Default_Ack {
  // An object that wraps the rows, whereas tag in WorldTagRecommendList_Ack is the vector itself.
  // The first text is ack.tag.data[0].tag here and ack.tag[0].tag_nm there.
  TagInfoListStructure_V1 tag;
  LD_FIELDS(Default_Ack, tag)
};

struct WorldTagRecommendStructure : msg::Record {
  int32_t c_world_tag_key = 0;
  std::string tag_nm;
  LD_FIELDS(msg::Record, c_world_tag_key, tag_nm)
};

struct WorldTagRecommendList_Ack : Default_Ack {
  std::vector<WorldTagRecommendStructure> tag;
  LD_FIELDS(Default_Ack, tag)
};

// A coin product.
struct CoinStructure : msg::Record {
  // The value OrderID_Req sends to open an order for this product.
  int32_t coin_key = 0;
  std::string img_url;
  std::string content;
  int32_t cnt = 0;
  int32_t price = 0;
  LD_FIELDS(msg::Record, coin_key, img_url, content, cnt, price)
};

struct CoinList_Ack : Default_Ack {
  std::vector<CoinStructure> coinList;
  LD_FIELDS(Default_Ack, coinList)
};

struct OrderID_Ack : Default_Ack {
  // Keep this for the rest of the purchase: Purchase_Req, VerifyReceipt_Req and PurchaseFail_Req
  // all refer to the order by it.
  std::string orderId;
  LD_FIELDS(Default_Ack, orderId)
};

struct Purchase_Ack : Default_Ack {
  int32_t coin = 0;
  int32_t coin_charge_key = 0;
  int32_t coin_charge_price = 0;
  LD_FIELDS(Default_Ack, coin, coin_charge_key, coin_charge_price)
};

struct PurchaseFail_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// payStatus 3: the order was cancelled; 4: the charge is complete.
struct VerifyReceipt_Ack : Default_Ack {
  int32_t coin = 0;
  int32_t coin_charge_price = 0;
  // Starts at 0, which is neither 3 nor 4, so a default-constructed reply reads as neither
  // cancelled nor complete. Test for 4 rather than for "not 3" before treating the charge as done.
  int32_t payStatus = 0;
  LD_FIELDS(Default_Ack, coin, coin_charge_price, payStatus)
};

// What the shop's web page hands back; no endpoint answers with it.
struct ShopWebveiwRes_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

// A shop category.
struct CategoryDetailStructure : msg::Record {
  int32_t item_category_key = 0;
  int32_t p_item_category_key = 0;
  std::string category_nm;
  int32_t sort = 0;
  LD_FIELDS(msg::Record, item_category_key, p_item_category_key, category_nm, sort)
};

// Adds the subcategories to a category's own data. They are CategoryDetailStructure rows, which
// have no list of their own, so the tree ends at two levels. LD_FIELDS names
// CategoryDetailStructure as the base, not msg::Record, because the category's key, name and sort
// order are declared there.
struct CategoryStructure : CategoryDetailStructure {
  std::vector<CategoryDetailStructure> sub_category_list;
  LD_FIELDS(CategoryDetailStructure, sub_category_list)
};

struct CategoryList_Ack : Default_Ack {
  std::vector<CategoryStructure> categoryList;
  LD_FIELDS(Default_Ack, categoryList)
};

// An item of a shop category.
struct ItemStructure : msg::Record {
  int32_t item_key = 0;
  std::string item_nm;
  int32_t coin = 0;
  std::string thumbnail_url;
  std::string img_url;
  std::string colour;
  int32_t item_type = 0;
  std::string property;
  // Holds its defaults until client code parses property; {"key":4,"discount":20} then gives key 4
  // and discount 20. Being held by value, it needs BuyItemProperty defined above this record.
  BuyItemProperty property_Mod;  // client only: `property` parsed
  // False until client code has compared the item with what the user owns, so on a fresh reply it
  // does not yet mean that the item is unowned.
  bool isPaid_Mod = false;       // client only: the user owns the item
  LD_FIELDS(msg::Record, item_key, item_nm, coin, thumbnail_url, img_url, colour, item_type, property)
};

// One purchasable option of an item.
struct SubItemStructure : msg::Record {
  int32_t item_key = 0;
  std::string item_nm;
  int32_t coin = 0;
  int32_t period = 0;
  std::string thumbnail_url;
  std::string img_url;
  std::string colour;
  std::string property;
  // Stays 0 until property has been parsed. Unlike ItemStructure, this record keeps only the id
  // and not the whole parsed property.
  int32_t table_key_Mod = 0;  // client only: the table id taken from `property`
  LD_FIELDS(msg::Record, item_key, item_nm, coin, period, thumbnail_url, img_url, colour, property)
};

struct ItemMainList_Ack : Default_Ack {
  std::vector<ItemStructure> itemList;
  LD_FIELDS(Default_Ack, itemList)
};

struct ItemSubList_Ack : Default_Ack {
  std::vector<SubItemStructure> itemList;
  LD_FIELDS(Default_Ack, itemList)
};

// Also the reply of the world-item purchase.
struct ItemBuy_Ack : Default_Ack {
  // Both amounts start at 0, so a default-constructed reply cannot be told from one that reports
  // zero.
  int32_t coin = 0;
  int32_t energy = 0;
  LD_FIELDS(Default_Ack, coin, energy)
};

struct CoinChargeHistoryStructure : msg::Record {
  std::string create_dt;
  int32_t coin = 0;
  int32_t price = 0;
  std::string title;
  LD_FIELDS(msg::Record, create_dt, coin, price, title)
};

struct CoinChargeHistoryListStructure : ListStructureBase_Ack {
  std::vector<CoinChargeHistoryStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct CoinChargeHistoryList_Ack : Default_Ack {
  CoinChargeHistoryListStructure historyList;
  LD_FIELDS(Default_Ack, historyList)
};

// Has room for both coin and energy because coin and energy histories are read into the same
// record; charge_type gives the kind of entry.
struct CoinUseHistoryStructure : msg::Record {
  std::string create_dt;
  int32_t charge_type = 0;
  std::string content;
  int32_t coin = 0;
  int32_t energy = 0;
  LD_FIELDS(msg::Record, create_dt, charge_type, content, coin, energy)
};

struct CoinUseHistoryListStructure : ListStructureBase_Ack {
  std::vector<CoinUseHistoryStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// Serves CoinUseHistory_Req, EnergyChargeHistory_Req and EnergyUseHistory_Req, so a change to it
// or to its rows affects three requests.
struct CoinUseHistoryList_Ack : Default_Ack {
  CoinUseHistoryListStructure historyList;
  LD_FIELDS(Default_Ack, historyList)
};

struct AdsWatchCount_Ack : Default_Ack {
  int32_t status = 0;
  int32_t view_cnt = 0;
  int32_t ad_count = 0;
  LD_FIELDS(Default_Ack, status, view_cnt, ad_count)
};

// Returns view_cnt but neither status nor ad_count. A caller that shows those keeps them from
// AdsWatchCount_Ack or asks again with AdsWatchCount_Req.
struct AdsWatch_Ack : Default_Ack {
  int32_t view_cnt = 0;
  LD_FIELDS(Default_Ack, view_cnt)
};
