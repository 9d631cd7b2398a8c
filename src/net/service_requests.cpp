// The customer service, item, device-token, notification and my-page endpoints.
#include "net/service_requests.h"

using Err = RequestArea::ErrorHandler;

namespace {

// What the my-page lists send for "with restricted entries or not".
int32_t BlockStatus(bool isIncludeRestrict) { return isIncludeRestrict ? 0 : 1; }

// Another user's restricted worlds are never asked for.
constexpr int32_t kWithoutRestricted = 1;

}  // namespace

// ---- customer service, items, device token, notifications ---------------------------------

void ServiceRequests::ReqInquiryList(const std::string& countrycode, int32_t paginate, int32_t page,
                                     std::function<void(const InquiryList_Ack&)> onResultHandler, Err onErrorHandler) {
  // The methods here follow one pattern: a fresh request object is filled completely before Send
  // gets it, and both handlers are given up with std::move, so a method must not touch them
  // afterwards. Arguments go in as given, with no range or empty check: a page of 0 or an empty
  // countrycode reaches the request unchanged.
  auto req = std::make_shared<InquiryList_Req>(Token());
  req->paginate = paginate;
  req->page = page;
  req->countrycode = countrycode;
  // Where the reply type has a result block, onResultHandler also gets refused and unreadable
  // replies, so it has to check result.err before it uses the rest.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// paginate comes before page here and in ReqInquiryList, while the my-page lists take page first.
// All are int32_t, so a swap compiles: 20, 1 means page 1 with paginate 20 here, but page 20 with
// paginate 1 in ReqMyBookMarkBookList.
void ServiceRequests::ReqFaqList(const std::string& countryCode, int32_t paginate, int32_t page,
                                 std::function<void(const FaqList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<FaqList_Req>(Token());
  req->paginate = paginate;
  req->page = page;
  req->countrycode = countryCode;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqWriterInfo(std::function<void(const WriterInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  // With nothing to fill beyond the token, the request is built inside the Send call. Token() is
  // called afresh for each request, so no token is kept here between calls.
  Send(std::make_shared<WriterInfo_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// itemType is not compared with a known set, so a misspelt type goes out like any other.
void ServiceRequests::ReqBuyItemList(const std::string& itemType,
                                     std::function<void(const BuyItemList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<BuyItemList_Req>(Token());
  req->item_type = itemType;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The key goes into item_key; the itembuy_key of ReqUseItem and ReqUnuseItem is a different field,
// so the two kinds of key must not be mixed although both are plain int32_t.
void ServiceRequests::ReqBuyItemListInPackage(int32_t itemKey,
                                              std::function<void(const BuyItemListInPackage_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<BuyItemListInPackage_Req>(Token());
  req->item_key = itemKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// itemBuyKey comes first and bookKey second, both int32_t, so the compiler does not catch swapped
// keys. ReqUnuseItem takes the same pair in the same order.
void ServiceRequests::ReqUseItem(int32_t itemBuyKey, int32_t bookKey,
                                 std::function<void(const UseItem_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<UseItem_Req>(Token());
  req->itembuy_key = itemBuyKey;
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqUnuseItem(int32_t itemBuyKey, int32_t bookKey,
                                   std::function<void(const UnuseItem_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<UnuseItem_Req>(Token());
  req->itembuy_key = itemBuyKey;
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Two tokens travel in this request: Token() goes to the constructor, as in the neighbouring
// methods, and the token parameter goes into device_token. The names differ only in case, so take
// care which one is meant.
void ServiceRequests::ReqSetDeviceToken(const std::string& token,
                                        std::function<void(const SetDeviceToken_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<SetDeviceToken_Req>(Token());
  req->device_token = token;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The caller has to supply the device token to remove; nothing here remembers the string given to
// ReqSetDeviceToken.
void ServiceRequests::ReqRemoveDeviceToken(const std::string& token,
                                           std::function<void(const RemoveDeviceToken_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<RemoveDeviceToken_Req>(Token());
  req->device_token = token;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqNewNoti(std::function<void(const NewNoti_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<NewNoti_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// The reply type is NotiRequestList_Ack although the request is GetNoti_Req, so one name cannot be
// derived from the other.
void ServiceRequests::ReqGetNoti(std::function<void(const NotiRequestList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<GetNoti_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqGetNotiSetting(std::function<void(const NotiSetting_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  Send(std::make_shared<GetNotiSetting_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Changes one category and gives the new state in status, whereas ReqOnNotiSetting and
// ReqOffNotiSetting take a string of categories and express the state by which request is sent.
void ServiceRequests::ReqSetNotiSetting(int32_t category, int32_t status,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<SetNotiSetting_Req>(Token());
  req->category = category;
  req->status = status;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// categories is one ready-made string that is neither split nor built here, so the caller has to
// deliver it in the form the endpoint expects.
void ServiceRequests::ReqOnNotiSetting(const std::string& categories,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<OnNotiSetting_Req>(Token());
  req->categories = categories;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// On or off is carried by the request type alone, so this method and ReqOnNotiSetting must keep
// different request types.
void ServiceRequests::ReqOffNotiSetting(const std::string& categories,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<OffNotiSetting_Req>(Token());
  req->categories = categories;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqGetNotiSettingWithoutLogin(std::function<void(const NotiSetting_Ack&)> onResultHandler,
                                                    Err onErrorHandler) {
  // The one request here built without Token(), so it does not depend on a signed-in user. The
  // reply type is the same as for ReqGetNotiSetting, so one handler can serve both.
  Send(std::make_shared<GetNotiSettingWithoutLogin_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqNotiSubscribe(bool subscribe, int32_t type, int32_t targetKey,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // Subscribing and unsubscribing are separate request types, so each side of the branch fills its
  // own object with the same two fields. For example, subscribe false with type 2 and targetKey 15
  // skips the block and sends a NotiUnsubscribe_Req holding 2 and 15.
  if (subscribe) {
    auto req = std::make_shared<NotiSubscribe_Req>(Token());
    req->type = type;
    req->target_key = targetKey;
    Send(req, std::move(onResultHandler), std::move(onErrorHandler));
    // Without this return a subscribe would go on to send the unsubscribe as well, with handlers
    // that have already been moved from.
    return;
  }
  auto req = std::make_shared<NotiUnsubscribe_Req>(Token());
  req->type = type;
  req->target_key = targetKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- my page ------------------------------------------------------------------------------

void ServiceRequests::ReqWriterMyUserInfo(std::function<void(const MyUserInfo_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  // No user key is set here, so only the token passed in can tell whose data is meant.
  Send(std::make_shared<MyUserInfo_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// An empty desc is sent as an empty intro rather than skipped, so a caller that wants to keep the
// text must not call this.
void ServiceRequests::ReqMyIntroUpdate(const std::string& desc, std::function<void(const Default_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<MyIntroUpdate_Req>(Token());
  req->intro = desc;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Only the url travels here and no image data, so uploading a picture is up to the caller.
void ServiceRequests::ReqMyPortraitUpdate(const std::string& url,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<MyPortraitUpdate_Req>(Token());
  req->profile_url = url;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyMainBookList(bool isIncludeRestrict, int32_t page, int32_t pageCount,
                                        std::function<void(const MyBookList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  // The "1" is what sets this request apart from the one in ReqMyBranchBookList, which passes "2".
  // Both answer with MyBookList_Ack, so the handler's type does not tell which list came back.
  auto req = std::make_shared<MyBookList_Req>(Token(), "1");
  req->page = page;
  req->paginate = pageCount;
  // The flag is inverted on the way: true becomes 0 and false becomes 1, so assigning
  // isIncludeRestrict directly would ask for the opposite.
  req->block_status = BlockStatus(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyBranchBookList(bool isIncludeRestrict, int32_t page, int32_t pageCount,
                                          std::function<void(const MyBookList_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  // Has to stay different from the "1" in ReqMyMainBookList, or both methods would ask for the
  // same list. Called with false, 3, 20, the request holds page 3, paginate 20 and block_status 1.
  auto req = std::make_shared<MyBookList_Req>(Token(), "2");
  req->page = page;
  req->paginate = pageCount;
  req->block_status = BlockStatus(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyRecentBook(std::function<void(const MyRecentBook_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  Send(std::make_shared<MyRecentBook_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// pageIndex goes into page without an offset, so 3 is sent as 3. A caller that counts from another
// base than the endpoint has to convert first.
void ServiceRequests::ReqMyFavoriteBook(int32_t pageIndex, int32_t pageCount,
                                        std::function<void(const MyFavoriteBook_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<MyFavoriteBook_Req>(Token());
  req->page = pageIndex;
  req->paginate = pageCount;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyBookMarkAdd(int32_t chapterKey, const std::string& pos_y,
                                       std::function<void(const MyBookMarkAdd_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<MyBookMarkAdd_Req>(Token());
  req->chapter_key = chapterKey;
  // The position stays text all the way, so it is neither parsed nor rounded, and malformed text
  // is not noticed here.
  req->pos_y = pos_y;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Needs the bookmark's own key; the chapter key given to ReqMyBookMarkAdd is also an int32_t and
// would compile just as well.
void ServiceRequests::ReqMyBookMarkDelete(int32_t bookmarkKey, std::function<void(const Default_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<MyBookMarkDelete_Req>(Token());
  req->bookmark_key = bookmarkKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// bookKey is a string here, while ReqUseItem and ReqMyBookPaidStatus take an int32_t, so a caller
// holding the number must convert it.
void ServiceRequests::ReqMyBookMarkList(const std::string& bookKey,
                                        std::function<void(const MyBookMark_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<MyBookMarkList_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes no book key and answers with BookMainInfo_Ack, whereas ReqMyBookMarkList answers with
// MyBookMark_Ack for one given book.
void ServiceRequests::ReqMyBookMarkBookList(int32_t page, int32_t paginate,
                                            std::function<void(const BookMainInfo_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<MyBookMarkBookList_Req>(Token());
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyWorldMakeList(bool isIncludeRestrict, int32_t page, int32_t paginate,
                                         std::function<void(const MyWorldMakeList_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<MyWorldMakeList_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  req->block_status = BlockStatus(isIncludeRestrict);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Offers no flag for restricted entries, so unlike with ReqMyWorldMakeList a caller cannot choose
// here whether they are included.
void ServiceRequests::ReqMyWorldMemberList(int32_t page, int32_t paginate,
                                           std::function<void(const MyWorldMemberList_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<MyWorldMemberList_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyUserLevel(std::function<void(const MyUserLevel_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<MyUserLevel_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Paged, unlike ReqMyUserLevel: a caller that wants more entries has to call again with the next
// page, since nothing here loops or joins pages.
void ServiceRequests::ReqMyWorldLevel(int32_t page, int32_t paginate,
                                      std::function<void(const MyWorldLevel_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<MyWorldLevel_Req>(Token());
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqWorldUserLevelList(int32_t levelType,
                                            std::function<void(const WorldUserLevelInfo_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WorldUserLevelList_Req>(Token());
  req->lv_type = levelType;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sets a profile_url as ReqMyPortraitUpdate does, but through another request type and with
// WorldUserLevelInfo_Ack, the reply of ReqWorldUserLevelList, instead of Default_Ack. The two
// updates are therefore not interchangeable.
void ServiceRequests::ReqMyProfileUpdate(const std::string& profile_url,
                                         std::function<void(const WorldUserLevelInfo_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<MyProfileUpdate_Req>(Token());
  req->profile_url = profile_url;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqMyBookPaidStatus(int32_t bookKey,
                                          std::function<void(const MyBookPaidStatus_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<MyBookPaidStatus_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the same key and gives the same reply type as ReqMyBookPaidStatus, so one handler fits
// both; the request type is what differs.
void ServiceRequests::ReqMyBookPaidStatus_V1(int32_t bookKey,
                                             std::function<void(const MyBookPaidStatus_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<MyBookPaidStatus_V1_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Answers with Default_Ack, so a caller that needs a MyBookPaidStatus_Ack afterwards has to ask
// for it with one of the two status methods.
void ServiceRequests::ReqMyBookPaid(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  auto req = std::make_shared<MyBookPaid_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Shares its reply type with ReqMyWorldMakeList, so one handler can take either list. The three
// leading int32_t arguments are easy to swap unnoticed: the user comes first, then page, then
// paginate.
void ServiceRequests::ReqWorldMakeList_UserKey(int32_t user_key, int32_t page, int32_t paginate,
                                               std::function<void(const MyWorldMakeList_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldMakeList_UserKey_Req>(Token());
  req->user_key = user_key;
  req->page = page;
  req->paginate = paginate;
  // A constant instead of a parameter leaves callers no way to include restricted worlds. Its 1
  // equals BlockStatus(false), and the two must stay in step because both fill block_status.
  req->block_status = kWithoutRestricted;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ServiceRequests::ReqWorldbuildingNoti(int32_t chapter_key, const std::string& world_list_detail_key,
                                           const std::string& book_nm, int32_t chapter_no, int32_t no_fcm,
                                           std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler,
                                           Receiver receiver) {
  // chapter_key and chapter_no are both int32_t but fill separate fields, so they must not be
  // exchanged. no_fcm is a number rather than a bool and goes out as given.
  auto req = std::make_shared<WorldbuildingNoti_Req>(Token());
  req->chapter_key = chapter_key;
  req->world_list_detail_key = world_list_detail_key;
  req->book_nm = book_nm;
  req->chapter_no = chapter_no;
  req->no_fcm = no_fcm;
  // The one call here that passes Send a receiver; the other methods leave that argument out. It
  // is moved like the handlers, so it must not be read after this line.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}
