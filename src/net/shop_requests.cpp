// The search, coin, shop, history, rewarded-ad, world list and writer income endpoints.
#include "net/shop_requests.h"

#include <memory>

using Err = RequestArea::ErrorHandler;

namespace {

// Restricted worlds are left out of a list unless the caller asks for them.
int32_t BlockStatusOf(bool isIncludeRestrict) { return isIncludeRestrict ? 0 : 1; }

// Builds the request shared by the five keyword searches. Req is named explicitly at each call
// because it cannot be deduced from the arguments. A type fits if it can be constructed from the
// token and has search, paginate and page members that accept strings; a missing member shows up
// as a compile error when the template is instantiated for that type.
template <class Req>
std::shared_ptr<Req> SearchRequest(const std::string& token, const std::string& search, const std::string& paginate,
                                   const std::string& page) {
  // Each call makes its own request object, so two searches started close together never share or
  // overwrite each other's fields.
  auto req = std::make_shared<Req>(token);
  // The text is set as the caller gave it: no trimming, escaping or empty check happens here. For
  // example, ReqSearchTag("cat", "20", "1", ...) yields search "cat", paginate "20" and page "1".
  req->search = search;
  // Paging values are strings in this family, while the other paged requests below take int32_t. A
  // caller holding numbers has to convert them first, and since paginate and page have the same
  // type, swapping them still compiles.
  req->paginate = paginate;
  req->page = page;
  return req;
}

}  // namespace

// ---- search -------------------------------------------------------------------------------------

void ShopRequests::ReqSearchBookList(const std::string& search, const std::string& paginate, const std::string& page,
                                     std::function<void(const BookMainInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  // Both handlers arrive by value and are handed on with std::move, which spares a copy of
  // whatever they captured. Treat them as moved-from after this statement; code added below it
  // must not call them.
  Send(SearchRequest<SearchBookList_Req>(Token(), search, paginate, page), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Takes the same inputs as the book search, but the result handler receives AuthorInfoList_Ack, so
// a handler written for book results does not fit here.
void ShopRequests::ReqSearchNickName(const std::string& search, const std::string& paginate, const std::string& page,
                                     std::function<void(const AuthorInfoList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  Send(SearchRequest<SearchNickNm_Req>(Token(), search, paginate, page), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Differs from ReqSearchTag_V1 in both the request type and the acknowledgement type. Switching a
// caller between the two therefore means changing its result handler as well as the method name.
void ShopRequests::ReqSearchTag(const std::string& search, const std::string& paginate, const std::string& page,
                                std::function<void(const TagInfoList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(SearchRequest<SearchTag_Req>(Token(), search, paginate, page), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// The inputs match ReqSearchTag exactly, in the same order; only the request sent and the
// TagInfoList_Ack_V1 passed to the handler differ.
void ShopRequests::ReqSearchTag_V1(const std::string& search, const std::string& paginate, const std::string& page,
                                   std::function<void(const TagInfoList_Ack_V1&)> onResultHandler, Err onErrorHandler) {
  Send(SearchRequest<SearchTagV1_Req>(Token(), search, paginate, page), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// The fifth user of SearchRequest. A field added to that helper reaches this request and the other
// four, so their types would all have to support it.
void ShopRequests::ReqSearchWorld(const std::string& search, const std::string& paginate, const std::string& page,
                                  std::function<void(const WorldSearchList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(SearchRequest<SearchWorld_Req>(Token(), search, paginate, page), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Takes no keyword or paging, so it skips SearchRequest and constructs its request from the token
// alone.
void ShopRequests::ReqWorldTagRecommentList(std::function<void(const WorldTagRecommendList_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  Send(std::make_shared<WorldTagRecommendList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- coins and payment --------------------------------------------------------------------------

void ShopRequests::ReqCoinList(std::function<void(const CoinList_Ack&)> onResultHandler, Err onErrorHandler) {
  // ConinList_Req is the type's actual spelling; a search for "CoinList_Req" will not find this
  // use.
  Send(std::make_shared<ConinList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// The key argument lands in coin_key, so it identifies a coin entry and not an order. The order id
// used by the purchase calls below is a string, a different type from this key.
void ShopRequests::ReqOrderID(int32_t key, std::function<void(const OrderID_Ack&)> onResultHandler,
                              Err onErrorHandler) {
  auto req = std::make_shared<OrderID_Req>(Token());
  req->coin_key = key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The id argument is set as orderId, the same field name that ReqPurchaseFail and ReqVerifyReceipt
// fill. Keep the three consistent if the way orders are identified changes.
void ShopRequests::ReqPurchase(const std::string& id, std::function<void(const Purchase_Ack&)> onResultHandler,
                               Err onErrorHandler) {
  auto req = std::make_shared<Purchase_Req>(Token());
  req->orderId = id;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Carries the same single orderId as ReqPurchase; what tells the two outcomes apart is the request
// type, not a status field set here.
void ShopRequests::ReqPurchaseFail(const std::string& id, std::function<void(const PurchaseFail_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  auto req = std::make_shared<PurchaseFail_Req>(Token());
  req->orderId = id;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Two different tokens meet in this method. Token() with a capital T is a call that supplies the
// constructor argument, while the lower-case token parameter comes from the caller and is set on
// the request's token field. Mixing them up would still compile, as would swapping the adjacent
// string arguments orderId, itemId and token.
void ShopRequests::ReqVerifyReceipt(int32_t os, const std::string& orderId, const std::string& itemId,
                                    const std::string& token,
                                    std::function<void(const VerifyReceipt_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<VerifyReceipt_Req>(Token());
  req->os = os;
  req->orderId = orderId;
  req->itemId = itemId;
  req->token = token;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- item shop ----------------------------------------------------------------------------------

void ShopRequests::ReqShopCategory(std::function<void(const CategoryList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<ShopCategory_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// The category is identified by a string, whereas the item calls that follow use an int32_t item
// key, so the two kinds of key are not interchangeable.
void ShopRequests::ReqShopMainList(const std::string& categortKey,
                                   std::function<void(const ItemMainList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ShopMainList_Req>(Token());
  req->item_category_key = categortKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqShopSubList(int32_t itemKey, std::function<void(const ItemSubList_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  auto req = std::make_shared<ShopSubList_Req>(Token());
  req->item_key = itemKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Fills the same item_key field as ReqShopSubList. Only the request type separates listing from
// buying, so take care when copying one method to make another.
void ShopRequests::ReqShopBuyItem(int32_t itemKey, std::function<void(const ItemBuy_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  auto req = std::make_shared<ShopBuyItem_Req>(Token());
  req->item_key = itemKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- coin and energy history --------------------------------------------------------------------

void ShopRequests::ReqCoinChargeHistory(int32_t paginate, int32_t page,
                                        std::function<void(const CoinChargeHistoryList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  // The parameters come as paginate then page, the reverse of the energy history methods. Both are
  // int32_t, so the compiler cannot catch a mix-up: the arguments (20, 1) mean paginate 20 and
  // page 1 here, but page 20 and paginate 1 in ReqEnergyChargeHistory.
  auto req = std::make_shared<CoinChargeHistory_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Keeps the paginate-then-page order of ReqCoinChargeHistory but answers with
// CoinUseHistoryList_Ack, a type the two energy histories also use.
void ShopRequests::ReqCoinUseHistory(int32_t paginate, int32_t page,
                                     std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<CoinUseHistory_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Page comes first here, unlike in the coin histories. The result type is CoinUseHistoryList_Ack
// even though this is the energy charge list, so one handler type serves both energy methods.
void ShopRequests::ReqEnergyChargeHistory(int32_t page, int32_t paginate,
                                          std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<EnergyChargeHistory_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Has the same signature as ReqEnergyChargeHistory, handler type included, so calling the wrong
// one compiles and differs only in the request that is sent.
void ShopRequests::ReqEnergyUseHistory(int32_t page, int32_t paginate,
                                       std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<EnergyUseHistory_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Both integers are forwarded unchanged. The handler gets the generic Default_Ack, which several
// unrelated methods below share, so the handler's type does not reveal which request it answers.
void ShopRequests::ReqSendParentEmail(int32_t type, int32_t key,
                                      std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<SendParentEmail_Req>(Token());
  req->type = type;
  req->key = key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- rewarded ads -------------------------------------------------------------------------------

void ShopRequests::ReqAdsWatchCount(int32_t item_key, int32_t world_key,
                                    std::function<void(const AdsWatchCount_Ack&)> onResultHandler, Err onErrorHandler) {
  // Uses the same item and world pair as ReqAdsWatch, in the same order, but with a separate
  // request and acknowledgement type. Asking for the count does not itself send the watch request.
  auto req = std::make_shared<AdsWatchCount_Req>(Token());
  req->item_key = item_key;
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqAdsWatch(int32_t item_key, int32_t world_key,
                               std::function<void(const AdsWatch_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<AdsWatch_Req>(Token());
  req->item_key = item_key;
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- world lists, creation and tags -------------------------------------------------------------

void ShopRequests::ReqWorldViewList(int32_t type, bool isIncludeRestrict, int32_t page, int32_t paginate,
                                    std::function<void(const WorldViewList_Ack&)> onResultHandler, Err onErrorHandler) {
  // This request and the random variant also take HasToken() in the constructor, in contrast to
  // the other requests here, which are built from the token alone. Keep the second argument when
  // adding a similar list.
  auto req = std::make_shared<WorldViewList_Req>(Token(), HasToken());
  req->original_type = type;
  req->page = page;
  req->paginate = paginate;
  // The flag is inverted on its way into the request: isIncludeRestrict true gives block_status 0,
  // and false gives 1. Going through BlockStatusOf keeps the three lists that use it in agreement.
  req->block_status = BlockStatusOf(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the type and restriction filters of ReqWorldViewList but no paging, and its handler
// receives a list type of its own.
void ShopRequests::ReqWorldViewList_Random(int32_t type, bool isIncludeRestrict,
                                           std::function<void(const WorldViewList_Random_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldViewList_Random_Req>(Token(), HasToken());
  req->original_type = type;
  req->block_status = BlockStatusOf(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sets only the paging fields; there is no type or restriction argument, so BlockStatusOf plays no
// part. The handler type is the same as for ReqWorldViewList, which lets one handler serve both.
void ShopRequests::ReqUpdatedWorldList(int32_t page, int32_t paginate,
                                       std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<UpdatedWorldList_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqWorldAdd(const std::string& title, const std::string& content, const std::string& imgUrl,
                               std::function<void(const WorldAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldAdd_Req>(Token());
  req->title = title;
  req->content = content;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Extends ReqWorldAdd with personal_type, tag and property, while the acknowledgement stays
// WorldAdd_Ack, so existing result handlers can be reused. The tag and property arguments are
// neighbouring strings, and swapping them would compile.
void ShopRequests::ReqWorldAddV1(const std::string& title, const std::string& content, const std::string& imgUrl,
                                 int32_t personal_type, const std::string& tag, const std::string& property,
                                 std::function<void(const WorldAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldAddV1_Req>(Token());
  req->title = title;
  req->content = content;
  req->img_url = imgUrl;
  req->personal_type = personal_type;
  req->tag = tag;
  req->property = property;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The three leading integers are type, world key and catalog key, followed by four strings.
// Neither group is protected by the type system, so check the argument order at the call site
// whenever this signature changes.
void ShopRequests::ReqWorldListAdd(int32_t type, int32_t worldKey, int32_t catalogKey, const std::string& title,
                                   const std::string& listTitle, const std::string& content, const std::string& imgUrl,
                                   std::function<void(const WorldListAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldListAdd_Req>(Token());
  req->type = type;
  req->world_key = worldKey;
  req->catalog_key = catalogKey;
  req->title = title;
  req->list_title = listTitle;
  req->content = content;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The extra intro argument sits between content and imgUrl, not at the end. A caller moving over
// from ReqWorldListAdd has to insert it there; the handler type is unchanged.
void ShopRequests::ReqWorldListAdd_V1(int32_t type, int32_t worldKey, int32_t catalogKey, const std::string& title,
                                      const std::string& listTitle, const std::string& content,
                                      const std::string& intro, const std::string& imgUrl,
                                      std::function<void(const WorldListAdd_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<WorldListAdd_Req_V1>(Token());
  req->type = type;
  req->world_key = worldKey;
  req->catalog_key = catalogKey;
  req->title = title;
  req->list_title = listTitle;
  req->content = content;
  req->intro = intro;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Only the key is sent, with no open or closed flag, so this method offers no way to ask for the
// reverse.
void ShopRequests::ReqWorldOpen(int32_t worldKey, std::function<void(const Default_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  auto req = std::make_shared<WorldOpen_Req>(Token());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The title is checked in a request of its own. Neither ReqWorldAdd nor ReqWorldAddV1 calls this
// method, so a caller that wants the check before creating a world must sequence the two itself.
void ShopRequests::ReqWorldTitleCheck(const std::string& title, std::function<void(const Default_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<WorldTitleCheck_Req>(Token());
  req->title = title;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqWorldTagSearch(int32_t worldTagKey, int32_t page, int32_t count,
                                     std::function<void(const WorldTagSearch_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldTagSearch_Req>(Token());
  req->c_world_tag_key = worldTagKey;
  req->page = page;
  // The count argument is what the request calls paginate, which shows how that field is used
  // elsewhere: the number of entries per page, with page passed separately.
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqWorldTagList(std::function<void(const WorldTagList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<WorldTagList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqMainWorldTag(std::function<void(const MainWorldTag_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<MainWorldTag_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// The bool sits among four int32_t arguments, and an integer converts to bool silently. With (7,
// 2, false, 1, 20) the request gets user_key 7, original_type 2, block_status 1, page 1 and
// paginate 20. Leaving out the bool shifts a page number into its place, where any non-zero value
// counts as true and yields block_status 0.
void ShopRequests::ReqWorldViewList_UserKey(int32_t user_key, int32_t type, bool isIncludeRestrict, int32_t page,
                                            int32_t paginate,
                                            std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  // Built from the token alone, without the HasToken() argument that ReqWorldViewList passes,
  // although the filter fields are the same.
  auto req = std::make_shared<WorldViewList_UserKey_Req>(Token());
  req->user_key = user_key;
  req->original_type = type;
  req->page = page;
  req->paginate = paginate;
  req->block_status = BlockStatusOf(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- writer registration, bank account and income -----------------------------------------------

void ShopRequests::ReqWriterRegister(const std::string& email, int32_t bankKey, const std::string& accountNo,
                                     const std::string& accountOwner, int32_t personalInfo,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<RegisterWriter_Req>(Token());
  req->email = email;
  req->bank_key = bankKey;
  req->account_no = accountNo;
  // The account owner's name travels in user_nm. ReqWriterBankAccountEdit fills the same field
  // from userNm, so both methods describe the owner alike.
  req->user_nm = accountOwner;
  req->personal_info = personalInfo;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// A separate registration request with no email or bank fields. The real name goes into user_nm,
// and the birth date is forwarded as text without being parsed, so its format is whatever the
// caller supplies.
void ShopRequests::ReqWriterRegister_JP(const std::string& realName, const std::string& birthDate, int32_t gender,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<RegisterWriter_JP_Req>(Token());
  req->user_nm = realName;
  req->birth = birthDate;
  req->gender = gender;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqBankList(std::function<void(const BankList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<BankList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes no amount; the price is an argument of ReqWithdrawRequest, which uses a different request
// and acknowledgement type.
void ShopRequests::ReqWriterWithdraw(std::function<void(const WriterWithdraw_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  Send(std::make_shared<WriterWithdraw_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqMonthlyIncome(int32_t type, std::function<void(const MonthlyIncome_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  auto req = std::make_shared<MonthlyIncome_Req>(Token());
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Adds paging to the type argument of ReqMonthlyIncome. The order is paginate then page, as in the
// coin histories, so (1, 20, 3) means type 1, paginate 20 and page 3.
void ShopRequests::ReqMonthlyIncomeList(int32_t type, int32_t paginate, int32_t page,
                                        std::function<void(const MonthlyIncomeList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<MonthlyIncomeList_Req>(Token());
  req->type = type;
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Uses the paginate-then-page order as well, but has no type filter.
void ShopRequests::ReqWithdrawRequestList(int32_t paginate, int32_t page,
                                          std::function<void(const WithdrawRequestList_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<WithdrawRequestList_Req>(Token());
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqWithdrawRequest(int32_t price, const std::string& userName, const std::string& rrn1,
                                      const std::string& rrn2, std::function<void(const Default_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<WithdrawRequest_Req>(Token());
  req->price = price;
  req->user_nm = userName;
  // The rrn1 and rrn2 arguments become resno1 and resno2. They stay two separate strings in that
  // order and are not joined here, so leading zeros survive.
  req->resno1 = rrn1;
  req->resno2 = rrn2;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends the bank key, account number and name together, so a caller changing just one of them
// still has to supply the other two. The email is not part of this request; ReqWriterEmailEdit
// handles it.
void ShopRequests::ReqWriterBankAccountEdit(int32_t bankKey, const std::string& accountNo, const std::string& userNm,
                                            std::function<void(const Default_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WriterBankAccountEdit_Req>(Token());
  req->bank_key = bankKey;
  req->account_no = accountNo;
  req->user_nm = userNm;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ShopRequests::ReqWriterEmailEdit(const std::string& email, std::function<void(const Default_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<WriterEmailEdit_Req>(Token());
  req->email = email;
  // The local req still holds its own reference while Send runs, because it is passed as an
  // lvalue; that reference is dropped when the method returns.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
