/*
 * Gives callers one static, callback-based request per endpoint. A call takes its wire fields as
 * plain arguments, then a handler typed to that endpoint's reply, then an error handler; it
 * returns nothing, so the outcome arrives through the handlers. The class declares no state of its
 * own. Replies carry a result code in which 0 means accepted, so a result handler has to look at
 * it before using the data. Only the world-building notice also takes a Receiver, which ties its
 * reply to a view.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/service_messages.h"

// The customer service, item, device-token, notification and my-page endpoints.
class ServiceRequests : public RequestArea {
 public:
  // Customer service, items, the device's push token and notifications.
  // The country code comes first, then page size and page, unlike the fields they fill.
  static void ReqInquiryList(const std::string& countrycode, int32_t paginate, int32_t page,
                             std::function<void(const InquiryList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // An empty country code is refused with a non-zero result, so it can't be used to ask for every
  // country.
  static void ReqFaqList(const std::string& countryCode, int32_t paginate, int32_t page,
                         std::function<void(const FaqList_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler = nullptr);
  // Answers for a writer's account; an ordinary reader gets a non-zero result.
  static void ReqWriterInfo(std::function<void(const WriterInfo_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  // itemType is the text of one or more kinds joined by commas: "1,5" asks for kinds 1 and 5
  // together. A trailing comma, as in "1,", is refused.
  static void ReqBuyItemList(const std::string& itemType, std::function<void(const BuyItemList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // itemKey is an item_key, not the itembuy_key that ReqUseItem takes.
  static void ReqBuyItemListInPackage(int32_t itemKey,
                                      std::function<void(const BuyItemListInPackage_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // A bookKey of 0 applies the item to the user instead of a book. Result 71 means the item is
  // already applied, 70 that it has expired.
  static void ReqUseItem(int32_t itemBuyKey, int32_t bookKey, std::function<void(const UseItem_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler = nullptr);
  // Result 1 means the item was not applied in the first place, so callers can treat it like 0.
  static void ReqUnuseItem(int32_t itemBuyKey, int32_t bookKey,
                           std::function<void(const UnuseItem_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // An empty token is refused. The error handler has no default here, so it must be passed even if
  // it is nullptr.
  static void ReqSetDeviceToken(const std::string& token,
                                std::function<void(const SetDeviceToken_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  static void ReqRemoveDeviceToken(const std::string& token,
                                   std::function<void(const RemoveDeviceToken_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // Gives a flag only. Fetching the list with ReqGetNoti clears it, so the order of the two calls
  // matters.
  static void ReqNewNoti(std::function<void(const NewNoti_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Fetching changes the server's state: a notice that came with send_type 0 comes with 1 the next
  // time.
  static void ReqGetNoti(std::function<void(const NotiRequestList_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqGetNotiSetting(std::function<void(const NotiSetting_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // Changes one category; status must be 0 for off or 1 for on, and a value such as 2 is refused.
  static void ReqSetNotiSetting(int32_t category, int32_t status,
                                std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // categories is the text of a JSON array even for a single entry: "[11]" is accepted, a bare
  // "11" is not.
  static void ReqOnNotiSetting(const std::string& categories, std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  static void ReqOffNotiSetting(const std::string& categories, std::function<void(const Default_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // Sends no Authorization header even while signed in, and reads the default switches, not the
  // ones the account has changed.
  static void ReqGetNotiSettingWithoutLogin(std::function<void(const NotiSetting_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler);
  // subscribe only picks the path, notisubscribe or notiunsubscribe; it is not sent as a field.
  static void ReqNotiSubscribe(bool subscribe, int32_t type, int32_t targetKey,
                               std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);

  // My page: profile, books, bookmarks, worlds, levels and paid serialisation.
  static void ReqWriterMyUserInfo(std::function<void(const MyUserInfo_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler);
  static void ReqMyIntroUpdate(const std::string& desc, std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  // Shares its path and its profile_url field with ReqMyProfileUpdate; only the reply type
  // differs.
  static void ReqMyPortraitUpdate(const std::string& url, std::function<void(const Default_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler);
  // The flag is sent inverted as block_status: true, include restricted books, goes out as 0, and
  // false as 1.
  static void ReqMyMainBookList(bool isIncludeRestrict, int32_t page, int32_t pageCount,
                                std::function<void(const MyBookList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqMyBranchBookList(bool isIncludeRestrict, int32_t page, int32_t pageCount,
                                  std::function<void(const MyBookList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler);
  static void ReqMyRecentBook(std::function<void(const MyRecentBook_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  // Pages count from 1; page 0 is refused.
  static void ReqMyFavoriteBook(int32_t pageIndex, int32_t pageCount,
                                std::function<void(const MyFavoriteBook_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // pos_y is text, so "1520.5" comes back from ReqMyBookMarkList exactly as it was given.
  static void ReqMyBookMarkAdd(int32_t chapterKey, const std::string& pos_y,
                               std::function<void(const MyBookMarkAdd_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  static void ReqMyBookMarkDelete(int32_t bookmarkKey, std::function<void(const Default_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // Takes one key although the type is text; "5101,5102" is refused.
  static void ReqMyBookMarkList(const std::string& bookKey, std::function<void(const MyBookMark_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // Takes the page before the page size but sends the page size first.
  static void ReqMyBookMarkBookList(int32_t page, int32_t paginate,
                                    std::function<void(const BookMainInfo_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  static void ReqMyWorldMakeList(bool isIncludeRestrict, int32_t page, int32_t paginate,
                                 std::function<void(const MyWorldMakeList_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqMyWorldMemberList(int32_t page, int32_t paginate,
                                   std::function<void(const MyWorldMemberList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqMyUserLevel(std::function<void(const MyUserLevel_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqMyWorldLevel(int32_t page, int32_t paginate,
                              std::function<void(const MyWorldLevel_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldUserLevelList(int32_t levelType,
                                    std::function<void(const WorldUserLevelInfo_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  static void ReqMyProfileUpdate(const std::string& profile_url,
                                 std::function<void(const WorldUserLevelInfo_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqMyBookPaidStatus(int32_t bookKey, std::function<void(const MyBookPaidStatus_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqMyBookPaidStatus_V1(int32_t bookKey, std::function<void(const MyBookPaidStatus_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  static void ReqMyBookPaid(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  // Has no flag for restricted worlds and sends block_status 1, which leaves them out.
  static void ReqWorldMakeList_UserKey(int32_t user_key, int32_t page, int32_t paginate,
                                       std::function<void(const MyWorldMakeList_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);
  // world_list_detail_key is "31" or "31,32", with no space and no trailing comma. If the
  // receiver's view is disposed before the reply, the handler isn't called.
  static void ReqWorldbuildingNoti(int32_t chapter_key, const std::string& world_list_detail_key,
                                   const std::string& book_nm, int32_t chapter_no, int32_t no_fcm,
                                   std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                                   Receiver receiver);
};
