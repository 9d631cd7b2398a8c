/*
 * Offers static calls that run a world and furnish its home, each turning plain arguments into one
 * request sent on behalf of the current session. Nothing is returned directly: the answer comes to
 * onResultHandler in the ack type of that call, or in Default_Ack where no special type is
 * declared, and onErrorHandler is handed on for failures. The class has no fields, so calls do not
 * depend on each other through it. Order still matters where a key is needed: a page must exist
 * before it can be changed, and a vote before its entries can be added.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/world_manage_messages.h"
#include "net/messages/world_widget_messages.h"

// A world's management endpoints, and its home's background pages, widgets, votes and items.
class WorldManageRequests : public RequestArea {
 public:
  // World management: page approvals, membership applications, banishing, hand-over, editing, deletion.
  static void ReqWorldDetailProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                     std::function<void(const WorldDetailProgress_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // The nullptr default lets a caller leave out the error handler. It exists only in this
  // declaration, so the definition must not repeat it, and changing it requires recompiling the
  // callers.
  static void ReqWorldDetailCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                      std::function<void(const WorldDetailCompleted_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // One of four calls without a default for the error handler, along with ReqWorldMemberSubmit,
  // ReqWorldMemberWithdraw and ReqWorldEdit. A caller must write something there, even if it is
  // nullptr, so failure handling is a visible choice.
  static void ReqWorldDetailSubmit(int32_t worldListDetailKey, bool isAccept,
                                   std::function<void(const WorldDetailSubmit_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  static void ReqWorldMemberProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                     std::function<void(const WorldMemberProgress_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // The two member lists and the two page lists share a parameter order of world, page, page size.
  // All three are int32_t, so the compiler cannot catch a wrong order.
  static void ReqWorldMemberCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                      std::function<void(const WorldMemberCompleted_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // isAccept set to false is a real decision that gets sent, not a way to skip one. To leave an
  // application waiting, make no call.
  static void ReqWorldMemberSubmit(int32_t worldUserKey, bool isAccept,
                                   std::function<void(const WorldMemberSubmit_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // worldUserKey is the membership record, as in ReqWorldMemberSubmit, so no separate world key is
  // asked for.
  static void ReqWorldMemberWithdraw(int32_t worldUserKey, const std::string& reason,
                                     std::function<void(const WorldMemberWithdraw_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler);
  // The text arguments run title, content, image address. As all three are strings, a wrong order
  // compiles and puts each text in the wrong field.
  static void ReqWorldEdit(int32_t worldKey, const std::string& title, const std::string& content,
                           const std::string& imgUrl, std::function<void(const WorldEdit_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler);
  // Answers with a bare Default_Ack, so a caller that shows the new owner must use the key it
  // passed in or load the world again.
  static void ReqWorldTransfer(int32_t worldKey, int32_t targetUserKey,
                               std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // The first key is a world_list_key, whereas ReqWorldImageEdit just below it takes a world_key
  // with an otherwise identical signature.
  static void ReqWorldListImageEdit(int32_t worldListKey, const std::string& imgUrl,
                                    std::function<void(const Default_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldImageEdit(int32_t worldKey, const std::string& imgUrl,
                                std::function<void(const Default_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldIntroEdit(int32_t worldKey, const std::string& content,
                                std::function<void(const Default_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldNameEdit(int32_t worldKey, const std::string& title,
                               std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldTagEdit(int32_t worldKey, const std::string& tag,
                              std::function<void(const Default_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // Keys held for this world's pages and votes should be dropped by the caller once the result
  // handler reports success, since nothing here tracks them.
  static void ReqWorldDelete(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);

  // A world home's background pages, attendance and visitor widgets, votes and world items.
  static void ReqWorldPageList(int32_t world_key, std::function<void(const WorldPageList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Has an ack type of its own, while the calls that change or remove a page answer with
  // Default_Ack.
  static void ReqWorldPageAdd(int32_t world_key, const std::string& img_url, const std::string& widgetInfos,
                              bool isShow, std::function<void(const WorldPageAdd_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldPageRemove(int32_t world_key, int32_t world_bg_key,
                                 std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Replaces the widget layout only. Image and visibility have separate calls, so saving a fully
  // edited page can take up to three requests with three separate answers, which may not all
  // succeed.
  static void ReqWorldPageUpdate(int32_t world_key, int32_t world_bg_key, const std::string& widgetInfos,
                                 std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Sort order is sent for the whole world in one string, so it needs no page key.
  static void ReqWorldPageSortUpdate(int32_t world_key, const std::string& sortudpate,
                                     std::function<void(const Default_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldPageMakePublic(int32_t world_key, int32_t world_bg_key, bool isPublic,
                                     std::function<void(const Default_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldPageBgUpdate(int32_t world_key, int32_t world_bg_key, const std::string& img_url,
                                   std::function<void(const Default_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // property has no page key beside it, unlike img_url in ReqWorldPageBgUpdate.
  static void ReqWorldPageCommonBgUpdate(int32_t world_key, const std::string& property,
                                         std::function<void(const Default_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldAttend(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // isMember is the caller's own knowledge, usually from an earlier answer about the world. It is
  // combined with the session state, so passing true without a session has the same effect as
  // passing false.
  static void ReqWorldCheckAttend(int32_t world_key, bool isMember,
                                  std::function<void(const WorldWidgetCheckAttend_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldAttendUserList(int32_t world_key, int32_t page, int32_t count,
                                     std::function<void(const WorldWidgetAttendUserList_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // token_key is the device's token, not the login token, which callers never pass to any method
  // of this class.
  static void ReqWorldVisit(int32_t world_key, const std::string& token_key,
                            std::function<void(const Default_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldVisitorCount(int32_t world_key, std::function<void(const WorldVisitorCount_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // The three strings run title, property, end time, and none of them is checked before sending.
  static void ReqWorldVoteSubjectAdd(int32_t world_key, const std::string& title, const std::string& property,
                                     const std::string& end_dt,
                                     std::function<void(const WorldVoteSubjectAdd_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // Takes the vote's key, world_vote_key. The entry keys that ReqWorldVote and ReqWorldVoteCancel
  // expect are world_vote_list_key and must not be passed here.
  static void ReqWorldVoteItemAdd(int32_t world_key, int32_t world_vote_key, const std::string& item_infos,
                                  std::function<void(const WorldVoteItemAdd_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldVoteRemove(int32_t world_key, int32_t world_vote_key,
                                 std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldVoteEnd(int32_t world_key, int32_t world_vote_key,
                              std::function<void(const Default_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldVoteInfo(int32_t world_key, int32_t world_vote_key,
                               std::function<void(const WorldVoteInfo_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldVote(int32_t world_key, int32_t world_vote_list_key,
                           std::function<void(const WorldVote_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // Shares the handler type of ReqWorldVote, so the same function object can be given to both.
  static void ReqWorldVoteCancel(int32_t world_key, int32_t world_vote_list_key,
                                 std::function<void(const WorldVote_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Starts with the vote's key and not the world's, which sets it apart from the other vote calls.
  // Four int32_t arguments in a row make the order worth checking at each call.
  static void ReqWorldVoteUserList(int32_t world_vote_key, int32_t world_vote_list_key, int32_t page, int32_t count,
                                   std::function<void(const WorldVoteUserList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldBuyItem(int32_t itemKey, int32_t world_key,
                              std::function<void(const ItemBuy_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  static void ReqWorldBuyItemList(const std::string& itemType, int32_t world_key,
                                  std::function<void(const BuyItemList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // Item before world, as in ReqWorldBuyItem; the vote and page calls put the world first.
  static void ReqWorldBuyItemListInPackage(int32_t itemKey, int32_t world_key,
                                           std::function<void(const BuyItemListInPackage_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler = nullptr);
};
