/*
 * Declares typed calls to the backend as static methods: the arguments become form fields, the
 * result handler's type fixes the record the reply is read into, and an error handler stands
 * beside it. The class declares no state of its own, so the order of calls is carried by keys
 * taken from replies. An order id from ReqOrderID goes on to ReqPurchase, ReqPurchaseFail or
 * ReqVerifyReceipt, and the world key from ReqWorldAddV1 goes on to ReqWorldListAdd_V1 and
 * ReqWorldOpen. Page and page size share a type and change places between methods, so a swapped
 * pair still compiles.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/writer_income_messages.h"

// The search, coin, shop, history, rewarded-ad, world list and writer income endpoints.
class ShopRequests : public RequestArea {
 public:
  // Search, coin products and payment, item shop, coin and energy history, rewarded ads. The
  // search operations send the page size and number as text.
  static void ReqSearchBookList(const std::string& search, const std::string& paginate, const std::string& page,
                                std::function<void(const BookMainInfo_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // As in the other searches, `paginate` is the page size and comes first: "30", "2" asks for page
  // 2 at 30 rows a page. Both are strings, so the compiler does not notice a swap.
  static void ReqSearchNickName(const std::string& search, const std::string& paginate, const std::string& page,
                                std::function<void(const AuthorInfoList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  static void ReqSearchTag(const std::string& search, const std::string& paginate, const std::string& page,
                           std::function<void(const TagInfoList_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Takes the same fields as ReqSearchTag but goes to its own path and reads another record, so
  // the two handlers are not interchangeable.
  static void ReqSearchTag_V1(const std::string& search, const std::string& paginate, const std::string& page,
                              std::function<void(const TagInfoList_Ack_V1&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  static void ReqSearchWorld(const std::string& search, const std::string& paginate, const std::string& page,
                             std::function<void(const WorldSearchList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldTagRecommentList(std::function<void(const WorldTagRecommendList_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler);
  static void ReqCoinList(std::function<void(const CoinList_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // `key` picks the coin product and goes out as coin_key. A key the backend does not know, such
  // as 99 in the tests, gives a non-zero result.err and an empty orderId, so look at err before
  // passing the id on.
  static void ReqOrderID(int32_t key, std::function<void(const OrderID_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler);
  // `id` is the orderId from ReqOrderID. Before the payment page has taken the payment the answer
  // is an error. Once credited, a repeat gives the same coin_charge_key and balance, so a call
  // whose answer was lost can be sent again.
  static void ReqPurchase(const std::string& id, std::function<void(const Purchase_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler);
  // Cancels the order; a later ReqPurchase for it is then refused, even if the payment page was
  // opened in between.
  static void ReqPurchaseFail(const std::string& id, std::function<void(const PurchaseFail_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  // Reports a store purchase. `orderId` may be empty when the order is no longer known, because
  // the credit hangs on `token`: the same token again brings no second credit. An empty `token`
  // with an order closes that order and credits nothing.
  static void ReqVerifyReceipt(int32_t os, const std::string& orderId, const std::string& itemId,
                               const std::string& token, std::function<void(const VerifyReceipt_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  static void ReqShopCategory(std::function<void(const CategoryList_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // The category key travels as text in item_category_key, for example "22", although replies
  // carry it as a number.
  static void ReqShopMainList(const std::string& categortKey,
                              std::function<void(const ItemMainList_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // Lists the options of an item that is not bought directly. The key of the chosen option, not
  // `itemKey`, then goes to ReqShopBuyItem.
  static void ReqShopSubList(int32_t itemKey, std::function<void(const ItemSubList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // Refusals are told apart by result.err: 72 for too few coins, 78 for an item already bought,
  // 1031 for an ad reward whose ads are not watched yet. The coin field of such a reply reads 0
  // and must not be shown as the balance.
  static void ReqShopBuyItem(int32_t itemKey, std::function<void(const ItemBuy_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // The page size comes before the page number here, the other way round from the fields.
  static void ReqCoinChargeHistory(int32_t paginate, int32_t page,
                                   std::function<void(const CoinChargeHistoryList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // The size comes first here too: 50, 3 asks for page 3 at 50 rows. ReqEnergyChargeHistory shares
  // this path and differs by an added charge_type field.
  static void ReqCoinUseHistory(int32_t paginate, int32_t page,
                                std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // Here the page comes first, unlike the two coin histories: 2, 30 asks for page 2 at 30 rows.
  // The call adds charge_type 41 to the coin use path, which is why it reads a
  // CoinUseHistoryList_Ack.
  static void ReqEnergyChargeHistory(int32_t page, int32_t paginate,
                                     std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // The path of this request ends in a blank that is part of what goes on the wire; trimming it
  // would change the address.
  static void ReqEnergyUseHistory(int32_t page, int32_t paginate,
                                  std::function<void(const CoinUseHistoryList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // For a coin purchase with `type` 1, `key` is the coin_charge_key of the Purchase_Ack, not the
  // order id.
  static void ReqSendParentEmail(int32_t type, int32_t key, std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // Views are counted per world: those recorded under `world_key` 0 do not show up under 3001. Ask
  // with the same key that ReqAdsWatch was given.
  static void ReqAdsWatchCount(int32_t item_key, int32_t world_key,
                               std::function<void(const AdsWatchCount_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  static void ReqAdsWatch(int32_t item_key, int32_t world_key, std::function<void(const AdsWatch_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler = nullptr);

  // World lists, world creation and world tags. `isIncludeRestrict` false leaves restricted
  // worlds out of a list.
  static void ReqWorldViewList(int32_t type, bool isIncludeRestrict, int32_t page, int32_t paginate,
                               std::function<void(const WorldViewList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Gives one world instead of a page, so worldlist in the reply is a single record and there are
  // no paging arguments.
  static void ReqWorldViewList_Random(int32_t type, bool isIncludeRestrict,
                                      std::function<void(const WorldViewList_Random_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  static void ReqUpdatedWorldList(int32_t page, int32_t paginate,
                                  std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldAdd(const std::string& title, const std::string& content, const std::string& imgUrl,
                          std::function<void(const WorldAdd_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // `tag` is the JSON array text of the chosen tags (WorldTagsText).
  static void ReqWorldAddV1(const std::string& title, const std::string& content, const std::string& imgUrl,
                            int32_t personal_type, const std::string& tag, const std::string& property,
                            std::function<void(const WorldAdd_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // `title` names the category and `listTitle` the entry within it. `worldKey` must belong to the
  // signed-in user; for another user's world result.err is 3.
  static void ReqWorldListAdd(int32_t type, int32_t worldKey, int32_t catalogKey, const std::string& title,
                              const std::string& listTitle, const std::string& content, const std::string& imgUrl,
                              std::function<void(const WorldListAdd_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  // Adds `intro` between `content` and `imgUrl`. All are strings, so a call moved over from
  // ReqWorldListAdd needs its last texts checked by hand.
  static void ReqWorldListAdd_V1(int32_t type, int32_t worldKey, int32_t catalogKey, const std::string& title,
                                 const std::string& listTitle, const std::string& content, const std::string& intro,
                                 const std::string& imgUrl,
                                 std::function<void(const WorldListAdd_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // A new world stays out of the guests' list until this call succeeds. Opening a world of another
  // user answers 3.
  static void ReqWorldOpen(int32_t worldKey, std::function<void(const Default_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler);
  // result.err 0 means the title is free and 2 that it is taken, which includes the caller's own
  // earlier world.
  static void ReqWorldTitleCheck(const std::string& title, std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // `count` is the page size and goes out as paginate: 5, 1, 24 asks for page 1 of tag 5 at 24
  // rows.
  static void ReqWorldTagSearch(int32_t worldTagKey, int32_t page, int32_t count,
                                std::function<void(const WorldTagSearch_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldTagList(std::function<void(const WorldTagList_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  static void ReqMainWorldTag(std::function<void(const MainWorldTag_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // Keeps one path for guests and signed-in users, whereas ReqWorldViewList and
  // ReqWorldViewList_Random change theirs with the sign-in.
  static void ReqWorldViewList_UserKey(int32_t user_key, int32_t type, bool isIncludeRestrict, int32_t page,
                                       int32_t paginate, std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);

  // Writer registration, bank account and income.
  static void ReqWriterRegister(const std::string& email, int32_t bankKey, const std::string& accountNo,
                                const std::string& accountOwner, int32_t personalInfo,
                                std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Sends personal_info as 1 without a parameter for it, so the caller must have the consent
  // before calling. A user who is a writer already gets 24.
  static void ReqWriterRegister_JP(const std::string& realName, const std::string& birthDate, int32_t gender,
                                   std::function<void(const Default_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqBankList(std::function<void(const BankList_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler = nullptr);
  static void ReqWriterWithdraw(std::function<void(const WriterWithdraw_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // `type` 0 is the current month, 1 the previous one.
  static void ReqMonthlyIncome(int32_t type, std::function<void(const MonthlyIncome_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Size before page: 0, 150, 1 asks for page 1 at 150 rows. With three integers side by side a
  // wrong order is not caught.
  static void ReqMonthlyIncomeList(int32_t type, int32_t paginate, int32_t page,
                                   std::function<void(const MonthlyIncomeList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqWithdrawRequestList(int32_t paginate, int32_t page,
                                     std::function<void(const WithdrawRequestList_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // `rrn1` and `rrn2` are the two parts of the account holder's registration number.
  static void ReqWithdrawRequest(int32_t price, const std::string& userName, const std::string& rrn1,
                                 const std::string& rrn2, std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // The holder name saved here is the one ReqWithdrawRequest is checked against; a withdrawal
  // under another name answers 906.
  static void ReqWriterBankAccountEdit(int32_t bankKey, const std::string& accountNo, const std::string& userNm,
                                       std::function<void(const Default_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);
  static void ReqWriterEmailEdit(const std::string& email, std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
};
