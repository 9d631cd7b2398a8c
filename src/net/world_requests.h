/*
 * Declares the asynchronous calls a client makes about worlds: their home data and membership,
 * their pages and character components, and two comment systems, one on the world and one on its
 * pages. The methods are static and return void, so an outcome reaches the caller through the
 * typed reply handler or the error handler, not through a return value. Most target keys are plain
 * int32_t, whether they name a world, a list, a page or a comment, so the compiler cannot catch
 * one passed for another. Where a guest is answered at once, the reply may arrive before the call
 * returns, so callers should have their state ready first.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_page_messages.h"
#include "net/messages/world_talk_messages.h"

// The world home, page and comment board endpoints.
class WorldRequests : public RequestArea {
 public:
  // World home, role, membership and postbox.
  static void ReqWorldViewHome(int32_t worldKey, std::function<void(const WorldViewHome_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Takes the world's key, whereas the page calls further down take a list key or a page key.
  static void ReqWorldViewCategoryList(int32_t worldKey,
                                       std::function<void(const WorldViewCategoryList_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);
  // A guest is answered at once with role 0, and only when a reply handler is given.
  static void ReqWorldRole(int32_t worldKey, std::function<void(const WorldRole_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // A guest is answered at once with err 46.
  static void ReqWorldJoinState(int32_t worldKey, std::function<void(const WorldJoinState_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // The key, page and paginate arguments share one type, so a swapped pair still compiles; keep
  // the order key, page, paginate.
  static void ReqWorldMembers(int32_t key, int32_t page, int32_t paginate,
                              std::function<void(const WorldMembers_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // The error handler has no default here, so a caller has to decide about failure explicitly.
  // Passing nullptr still compiles, since ErrorHandler accepts it as the default elsewhere.
  static void ReqWorldSignup(int32_t worldKey, const std::string& intro,
                             std::function<void(const WorldSignup_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // As with signing up, the error handler must be spelled out. The reply has its own type, so a
  // handler written for the signup reply does not fit.
  static void ReqWorldWithdraw(int32_t worldKey, std::function<void(const WorldWithdraw_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  // Same argument order as the member list, but a different reply type, so the two lists need
  // separate handlers.
  static void ReqWorldBookList(int32_t worldKey, int32_t page, int32_t paginate,
                               std::function<void(const WorldBookList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Likes the world itself. Likes for pages and for comments go through separate calls that take
  // other kinds of key.
  static void ReqWorldLike(int32_t world_key, std::function<void(const WorldLike_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // Takes no page arguments, unlike the full ranking below, and answers with a type of its own.
  static void ReqWorldWeeklyMyRank(int32_t world_key, std::function<void(const WorldWeeklyMyRank_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // World key first, then page and count. All three are int32_t, so the order is the caller's
  // responsibility.
  static void ReqWorldWeeklyRank(int32_t world_key, int32_t page, int32_t count,
                                 std::function<void(const WorldWeeklyRankList_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Takes no world key, so a caller cannot narrow the mailbox to one world through the arguments.
  // The first argument is the page, not a key as in the lists above.
  static void ReqWorldMailbox(int32_t page, int32_t count,
                              std::function<void(const WorldMailboxList_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // Identifies one entry by postbox_key; a world key would compile here but name the wrong thing.
  static void ReqWorldMailboxConfirm(int32_t postbox_key,
                                     std::function<void(const WorldMailboxConfirm_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);

  // World pages, characters and their component sheets.
  static void ReqWorldCategoryDetailList_V2(int32_t worldListKey, eListSortType sortType, int32_t page,
                                            int32_t paginate,
                                            std::function<void(const WorldCategoryDetailList_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  // Four strings follow the list key in the order title, content, intro, image.
  // ReqItemDetailUpdate puts intro before content, so copying arguments between the two calls
  // swaps those texts without a compile error. For example, "T", "Body", "Blurb", url here becomes
  // "T", "Blurb", "Body", url there.
  static void ReqWorldItemDetailAdd(int32_t worldListKey, const std::string& listTitle, const std::string& content,
                                    const std::string& intro, const std::string& imgUrl,
                                    std::function<void(const WorldItemDetailAdd_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler);
  // Takes the key of the page, not of the list that holds it. The reply is the generic
  // Default_Ack, so a handler that needs to know which page was deleted should capture the key
  // itself.
  static void ReqWorldItemDetailDel(int32_t world_list_detail_key,
                                    std::function<void(const Default_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  // Sends the signed-in user's key, 0 for a guest.
  static void ReqWorldListDetailTop1(int32_t worldListDetailKey,
                                     std::function<void(const WorldCategoryDetail_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // Takes a list key, while the Top1 call above takes a page key. The reply is the simple list
  // type, so handlers for the full detail list cannot be reused.
  static void ReqWorldListDetailTop10(int32_t worldListKey,
                                      std::function<void(const WorldCategoryDetailSimpleList_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // List key first, then page key. The reply has the same type as ReqWorldCharacterComponentList,
  // so one handler can serve both.
  static void ReqWorldCharacterCheck(int32_t world_list_key, int32_t world_list_detail_key,
                                     std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler);
  // Starts with the world key, which the character check does not take. The list and page keys
  // therefore sit one position later: list 7 and page 9 are passed as (7, 9) there, but as (world,
  // 7, 9, catalog, title) here.
  static void ReqWorldBuildingCheck(int32_t world_key, int32_t world_list_key, int32_t world_list_detail_key,
                                    int32_t catalog_key, const std::string& title,
                                    std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler);
  // Sends the request the editor built, as it is.
  static void ReqWorldCharacterUpdateOrCreate(const WorldCharacterUpdateOrCreate_Req& req,
                                              std::function<void(const WorldCharacter_Ack&)> onResultHandler,
                                              ErrorHandler onErrorHandler);
  // Takes a page key, as the other component calls do, and unlike ReqWorldItemDetailDel requires
  // an explicit error handler.
  static void ReqWorldCharacterDel(int32_t world_list_detail_key,
                                   std::function<void(const Default_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // Fetches the components of one page. For several pages, such as 12 and 34, the call below takes
  // the text "12,34" and answers with a different type; it also needs a Receiver argument, which
  // no other call here takes.
  static void ReqWorldCharacterComponentList(int32_t world_list_detail_key,
                                             std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
                                             ErrorHandler onErrorHandler);
  // world_list_detail_keys: page keys in decimal joined by commas.
  static void ReqWorldMultiCharacterComponentList(
      const std::string& world_list_detail_keys,
      std::function<void(const WorldMultiCharacterComponents_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  // The component's kind is a number and its content a string, so the two cannot be swapped
  // unnoticed, but the page key and the component type can.
  static void ReqWorldCharacterComponentAdd(int32_t world_list_detail_key, int32_t component_type,
                                            const std::string& component,
                                            std::function<void(const WorldCharacterComponentAdd_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler);
  // Names the component by its own key in second place, not by the component type that was passed
  // when adding it.
  static void ReqWorldCharacterComponentRemove(int32_t world_list_detail_key, int32_t wc_component_key,
                                               std::function<void(const Default_Ack&)> onResultHandler,
                                               ErrorHandler onErrorHandler);
  // Likes a page, so it takes the page key; ReqWorldLike takes the world key and has another reply
  // type.
  static void ReqWorldCategoryLike(int32_t worldListDetailKey,
                                   std::function<void(const WorldCategoryLike_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // A guest's request carries no Authorization header at all.
  static void ReqWorldCategoryDetail(int32_t world_list_detail_key,
                                     std::function<void(const WorldCategoryDetail_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // Keyed by the world, unlike the neighbouring page calls. The ordering is passed as a single
  // string, so its layout is not checked by the compiler.
  static void ReqWorldItemDetailSortUpdate(int32_t worldKey, const std::string& sortUpdate,
                                           std::function<void(const Default_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler = nullptr);
  // Takes the key of an existing page, where ReqWorldItemDetailAdd takes the key of a list. Intro
  // comes before content here, the reverse of the add call.
  static void ReqItemDetailUpdate(int32_t worldListDetailKey, const std::string& title, const std::string& intro,
                                  const std::string& content, const std::string& imgUrl,
                                  std::function<void(const Default_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // Selects by user instead of by list, and answers with HomeModuleWorldDetailList_Ack rather than
  // the type used by ReqWorldCategoryDetailList_V2. The sort type comes between the user key and
  // the page.
  static void ReqWorldCategoryDetailList_UserKey(
      eMyType myType, int32_t user_key, eListSortType sortType, int32_t page, int32_t paginate,
      std::function<void(const HomeModuleWorldDetailList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);

  // World talk board and page comments.
  static void ReqWorldTalk(int32_t worldKey, eListSortType sortType, int32_t commentKey, int32_t page, int32_t paginate,
                           std::function<void(const WorldCommentList_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // Same reply type as ReqWorldTalk but without its commentKey, so page directly follows the sort
  // type. Adding or dropping that key when switching between the two shifts the numbers after it.
  static void ReqWorldTalkList(int32_t worldKey, eListSortType sortType, int32_t page, int32_t paginate,
                               std::function<void(const WorldCommentList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Posts on the world's board, so the key is the world's. The two reply calls below share this
  // reply type, which lets one handler cover a new comment and a new reply.
  static void ReqWorldAddComment(int32_t worldKey, const std::string& comment,
                                 std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // The four like calls for comments and replies, on the board and on pages, share this reply
  // type. The type does not tell which was liked, so the choice of method matters.
  static void ReqWorldLikeComment(int32_t commentKey, std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // Answers with Default_Ack, as the other three comment and reply deletions do; capture the key
  // if the handler must remove the entry from a view.
  static void ReqWorldDeleteComment(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  // Keyed by the comment whose replies are wanted, not by the world.
  static void ReqWorldReplyList(int32_t comment_key, int32_t page, int32_t paginate,
                                std::function<void(const WorldReplyList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // The key names the comment being answered, whereas ReqWorldAddComment takes a world key in the
  // same position.
  static void ReqWorldAddReply(int32_t commentKey, const std::string& comment,
                               std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Two comment keys stand side by side: first the comment being answered, then the mentioned one.
  // Answering under 5 while mentioning 9 is (5, 9, text); reversed, it still compiles.
  static void ReqWorldAddMentionedReply(int32_t commentKey, int32_t mentionCommentKey, const std::string& comment,
                                        std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler = nullptr);
  // Takes the reply's key in the commentKey parameter; comments have their own call,
  // ReqWorldLikeComment.
  static void ReqWorlLikeReply(int32_t commentKey, std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Separate from ReqWorldDeleteComment although the signatures match, so a mix-up between them
  // goes unnoticed by the compiler.
  static void ReqWorldDeleteReply(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // From here on the calls concern comments on a page rather than on the world board. Unlike
  // ReqWorldTalk, this one has no sort type, so four int32_t values follow each other: page key,
  // comment key, page, count.
  static void ReqWorldCategoryComment(int32_t worldListDetailKey, int32_t commentKey, int32_t page, int32_t count,
                                      std::function<void(const WorldCategoryCommentList_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // Drops the comment key of the call above while keeping its reply type, so the second number
  // here is already the page.
  static void ReqWorldCategoryCommentList(int32_t worldListDetailKey, int32_t page, int32_t count,
                                          std::function<void(const WorldCategoryCommentList_Ack&)> onResultHandler,
                                          ErrorHandler onErrorHandler = nullptr);
  // Takes the page key. The reply type differs from that of board comments, so handlers for the
  // two systems are not interchangeable when adding.
  static void ReqWorldAddCategoryComment(int32_t worldListDetailKey, const std::string& comment,
                                         std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler = nullptr);
  // Unlike adding, liking uses the same reply type as the board, so a shared handler works for
  // both.
  static void ReqWorlLikeCategoryComment(int32_t commentKey,
                                         std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler = nullptr);
  // Has the same signature as the board's delete call; pick the method by where the comment was
  // posted.
  static void ReqWorldDeleteCategoryComment(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  // Lists replies with a page-specific type, not the board's WorldReplyList_Ack.
  static void ReqWorldCategoryReplyList(int32_t comment_key, int32_t page, int32_t count,
                                        std::function<void(const WorldCategoryReplyList_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler = nullptr);
  // The key is that of the comment being answered, and the reply type matches
  // ReqWorldAddCategoryComment.
  static void ReqWorldAddCategoryReply(int32_t comment_key, const std::string& comment,
                                       std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);
  // Keeps the board version's order: answered comment first, mentioned comment second, then the
  // text.
  static void ReqWorldAddCategoryMentionedReply(int32_t comment_key, int32_t mentioned_comment_key,
                                                const std::string& comment,
                                                std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler,
                                                ErrorHandler onErrorHandler = nullptr);
  // For replies under page comments; the top-level page comment has its own like call with the
  // same signature.
  static void ReqWorldLikeCategoryReply(int32_t commentKey,
                                        std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler = nullptr);
  // The error handler is optional, as in the other comment deletions, so a caller that omits it
  // supplies no failure callback of its own.
  static void ReqWorldDeleteCategoryReply(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                          ErrorHandler onErrorHandler = nullptr);
};
