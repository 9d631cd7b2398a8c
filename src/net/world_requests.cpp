// The world home, page and comment board endpoints.
#include "net/world_requests.h"

#include <memory>

#include "content/config/user_prefs.h"

using Err = RequestArea::ErrorHandler;

namespace {

// The answer a guest gets from "worldpagehome/worldmembercheck" without asking: the join flow
// reads it as "no application yet" and goes on.
constexpr int32_t kGuestJoinStateErr = 46;

}  // namespace

// ---- world home, role, membership and postbox --------------------------------------------------

void WorldRequests::ReqWorldViewHome(int32_t worldKey, std::function<void(const WorldViewHome_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // HasToken() is passed beside the token so the request knows whether it is made with a session
  // or by a guest. Methods in these sections that pass only Token() give the request no such hint.
  auto req = std::make_shared<WorldViewHome_Req>(Token(), HasToken());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Asks for the category list alone, without the HasToken() flag that ReqWorldViewHome gives. The
// keys used as worldListKey further down belong to this level, between the world and its pages.
void WorldRequests::ReqWorldViewCategoryList(int32_t worldKey,
                                             std::function<void(const WorldViewCategoryList_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldViewCategoryList_Req>(Token());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldRole(int32_t worldKey, std::function<void(const WorldRole_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  // A guest has no role to look up, so the question is settled locally. The test comes before the
  // request is built, and nothing is sent.
  if (!HasToken()) {
    // The guest gets a value-initialised ack through the normal result path, and the error handler
    // is not called. This happens before the method returns, so a caller must have its own state
    // ready before calling. The test matters because invoking an empty std::function throws
    // std::bad_function_call.
    if (onResultHandler) onResultHandler(WorldRole_Ack{});
    // Without this return a guest would be answered here and the request would be sent as well, so
    // the handler could run twice.
    return;
  }
  auto req = std::make_shared<WorldRole_Req>(Token());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldJoinState(int32_t worldKey, std::function<void(const WorldJoinState_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  // Same shortcut as in ReqWorldRole, but the guest's answer here is not a blank one: it carries
  // an error number that the join flow understands.
  if (!HasToken()) {
    WorldJoinState_Ack ack;
    // Only err is set and the rest of the ack keeps its defaults. Since 46 arrives through
    // onResultHandler and not onErrorHandler, a handler has to look at result.err before it treats
    // the ack as a real state.
    ack.result.err = kGuestJoinStateErr;
    // Runs synchronously, like the guest branch of ReqWorldRole. The ack is a local object, so a
    // handler that needs it later must copy it and not keep the reference.
    if (onResultHandler) onResultHandler(ack);
    return;
  }
  auto req = std::make_shared<WorldJoinState_Req>(Token());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// key is the world's key, whatever its short name suggests; it goes into world_key. The pages of
// members are requested one at a time, with no total or end test here.
void WorldRequests::ReqWorldMembers(int32_t key, int32_t page, int32_t paginate,
                                    std::function<void(const WorldMembers_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldMembers_Req>(Token());
  req->world_key = key;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The intro is the applicant's text and is sent even when empty. Guests are not turned away here,
// so a caller checks the session first, for example through the 46 that ReqWorldJoinState gives
// them.
void WorldRequests::ReqWorldSignup(int32_t worldKey, const std::string& intro,
                                   std::function<void(const WorldSignup_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldSignup_Req>(Token());
  req->world_key = worldKey;
  req->intro = intro;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The user leaves by naming the world only. This differs from ReqWorldMemberWithdraw in
// WorldManageRequests, which takes a membership record and a reason.
void WorldRequests::ReqWorldWithdraw(int32_t worldKey, std::function<void(const WorldWithdraw_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldWithdraw_Req>(Token());
  req->world_key = worldKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends no HasToken() flag, so guest and user are not told apart beyond the token itself.
void WorldRequests::ReqWorldBookList(int32_t worldKey, int32_t page, int32_t paginate,
                                     std::function<void(const WorldBookList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldBookList_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// There is one call and no wanted state among the arguments: the request does not say whether a
// like is being set or taken back. The caller reads the outcome from WorldLike_Ack and should not
// assume it.
void WorldRequests::ReqWorldLike(int32_t world_key, std::function<void(const WorldLike_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldLike_Req>(Token());
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Identifies the user through the token alone, with no user key and no paging. The full ranking
// comes from ReqWorldWeeklyRank, which also passes HasToken().
void WorldRequests::ReqWorldWeeklyMyRank(int32_t world_key,
                                         std::function<void(const WorldWeeklyMyRank_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldWeeklyMyRank_Req>(Token());
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldWeeklyRank(int32_t world_key, int32_t page, int32_t count,
                                       std::function<void(const WorldWeeklyRankList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<WorldWeeklyRank_Req>(Token(), HasToken());
  req->world_key = world_key;
  req->page = page;
  // count is this method's name for the page size; the request type calls it paginate.
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Not tied to one world: only paging is sent, so the token alone decides whose mailbox is listed.
// Single entries are then confirmed by key with ReqWorldMailboxConfirm.
void WorldRequests::ReqWorldMailbox(int32_t page, int32_t count,
                                    std::function<void(const WorldMailboxList_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  auto req = std::make_shared<WorldMailbox_Req>(Token());
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// postbox_key names one mailbox entry. Confirming several entries takes one call for each, and
// each call has its own answer.
void WorldRequests::ReqWorldMailboxConfirm(int32_t postbox_key,
                                           std::function<void(const WorldMailboxConfirm_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldMailboxConfirm_Req>(Token());
  req->postbox_key = postbox_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- world pages, characters and component sheets ---------------------------------------------

void WorldRequests::ReqWorldCategoryDetailList_V2(
    int32_t worldListKey, eListSortType sortType, int32_t page, int32_t paginate,
    std::function<void(const WorldCategoryDetailList_Ack&)> onResultHandler, Err onErrorHandler) {
  // The HasToken() flag goes along because this list can be requested with or without a session.
  // The key is that of the category, not of the world.
  auto req = std::make_shared<WorldCategoryDetailListV2_Req>(Token(), HasToken());
  // The sort order is sent as the underlying number of the enum, so renumbering or reordering
  // eListSortType would change what this and the other sorted lists ask for, without any compile
  // error.
  req->sort_type = static_cast<int32_t>(sortType);
  req->world_list_key = worldListKey;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Mind the order of the strings: title, content, intro, image. ReqItemDetailUpdate takes title,
// intro, content, image, so moving a call from one to the other swaps two texts without a compiler
// warning.
void WorldRequests::ReqWorldItemDetailAdd(int32_t worldListKey, const std::string& listTitle,
                                          const std::string& content, const std::string& intro,
                                          const std::string& imgUrl,
                                          std::function<void(const WorldItemDetailAdd_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<WorldItemDetailAdd_Req>(Token());
  req->world_list_key = worldListKey;
  // The title is list_title when a page is added but title in ItemDetailUpdate_Req, so the two
  // requests cannot share their filling code as they stand.
  req->list_title = listTitle;
  req->content = content;
  req->intro = intro;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Deletes by the page's own key; neither the category nor the world is sent. ReqWorldCharacterDel
// takes the same kind of key but uses a different request type.
void WorldRequests::ReqWorldItemDetailDel(int32_t world_list_detail_key,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldItemDetailDel_Req>(Token());
  req->world_list_detail_key = world_list_detail_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldListDetailTop1(int32_t worldListDetailKey,
                                           std::function<void(const WorldCategoryDetail_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldItemListDetailTop1_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  // The user key is filled in only when there is a session. A guest's request leaves this block
  // out and keeps whatever user_key the request type starts with.
  if (HasToken()) {
    const UserPrefs* user = User();
    // User() can give a null pointer even though a token exists, so it is tested before use. In
    // that case 0 is sent in place of a user key, and the request still goes out.
    req->user_key = user ? user->user_key : 0;
  }
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes a category key where ReqWorldListDetailTop1 takes a page key. The two names differ by a
// digit and the arguments are both int32_t, so check which key is at hand.
void WorldRequests::ReqWorldListDetailTop10(
    int32_t worldListKey, std::function<void(const WorldCategoryDetailSimpleList_Ack&)> onResultHandler,
    Err onErrorHandler) {
  auto req = std::make_shared<WorldItemListDetailTop10_Req>(Token());
  req->world_list_key = worldListKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Names both the category and the page. Its ack type is the one ReqWorldCharacterComponentList
// uses, so the same handler can read the component sheet from either call.
void WorldRequests::ReqWorldCharacterCheck(int32_t world_list_key, int32_t world_list_detail_key,
                                           std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldCharacterCheck_Req>(Token());
  req->world_list_key = world_list_key;
  req->world_list_detail_key = world_list_detail_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends the full chain of keys, world, category and page, plus a catalog key and a title. Four
// int32_t arguments stand in a row here, so their order deserves a second look at each call.
void WorldRequests::ReqWorldBuildingCheck(int32_t world_key, int32_t world_list_key, int32_t world_list_detail_key,
                                          int32_t catalog_key, const std::string& title,
                                          std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<WorldBuildingCheck_Req>(Token());
  req->world_key = world_key;
  req->world_list_key = world_list_key;
  req->world_list_detail_key = world_list_detail_key;
  req->catalog_key = catalog_key;
  req->title = title;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldCharacterUpdateOrCreate(const WorldCharacterUpdateOrCreate_Req& req,
                                                    std::function<void(const WorldCharacter_Ack&)> onResultHandler,
                                                    Err onErrorHandler) {
  // The caller builds this request itself, so nothing is filled in here, not even the token: it
  // must have been given when the object was constructed. The object is copied into a new shared
  // one, which means the caller's instance may be changed or destroyed as soon as this returns.
  Send(std::make_shared<WorldCharacterUpdateOrCreate_Req>(req), std::move(onResultHandler), std::move(onErrorHandler));
}

// Addresses the character by the key of its page, world_list_detail_key. No separate character key
// appears in these methods.
void WorldRequests::ReqWorldCharacterDel(int32_t world_list_detail_key,
                                         std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldCharacterDel_Req>(Token());
  req->world_list_detail_key = world_list_detail_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Loads the components of a single page. For several pages ReqWorldMultiCharacterComponentList
// does it in one request, with a different ack type.
void WorldRequests::ReqWorldCharacterComponentList(
    int32_t world_list_detail_key, std::function<void(const WorldCharacterComponents_Ack&)> onResultHandler,
    Err onErrorHandler) {
  auto req = std::make_shared<WorldCharacterComponentList_Req>(Token());
  req->world_list_detail_key = world_list_detail_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The keys come as one string that the caller has already joined; it is not split or checked here.
void WorldRequests::ReqWorldMultiCharacterComponentList(
    const std::string& world_list_detail_keys,
    std::function<void(const WorldMultiCharacterComponents_Ack&)> onResultHandler, Err onErrorHandler,
    Receiver receiver) {
  auto req = std::make_shared<WorldMultiCharacterComponentList_Req>(Token());
  req->world_list_detail_keys = world_list_detail_keys;
  // This is the one call here that hands Send a fourth argument. The receiver is moved like the
  // handlers, so it cannot be used after this line.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// component_type is a plain number and component a plain string, both forwarded as given. Their
// pairing is the caller's duty, as no check here ties a type to a form of text.
void WorldRequests::ReqWorldCharacterComponentAdd(
    int32_t world_list_detail_key, int32_t component_type, const std::string& component,
    std::function<void(const WorldCharacterComponentAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldCharacterComponentAdd_Req>(Token());
  req->world_list_detail_key = world_list_detail_key;
  req->component_type = component_type;
  req->component = component;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Needs the page key and then the key of the single component, wc_component_key. Since both are
// int32_t, swapping them compiles.
void WorldRequests::ReqWorldCharacterComponentRemove(int32_t world_list_detail_key, int32_t wc_component_key,
                                                     std::function<void(const Default_Ack&)> onResultHandler,
                                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldCharacterComponentRemove_Req>(Token());
  req->world_list_detail_key = world_list_detail_key;
  req->wc_component_key = wc_component_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Likes a page, not a category, whatever the method name suggests: the key sent is
// world_list_detail_key. As with ReqWorldLike, the wanted state is not among the arguments.
void WorldRequests::ReqWorldCategoryLike(int32_t worldListDetailKey,
                                         std::function<void(const WorldCategoryLike_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldCategoryLike_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Gives the same ack type as ReqWorldListDetailTop1 but differs in how the user is made known:
// here through the HasToken() flag, there through an explicit user_key.
void WorldRequests::ReqWorldCategoryDetail(int32_t world_list_detail_key,
                                           std::function<void(const WorldCategoryDetail_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldListCategoryDetail_Req>(Token(), HasToken());
  req->world_list_detail_key = world_list_detail_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The order is sent for the world as a whole in one prepared string. The argument is sortUpdate,
// but the member is spelled sortudpate, as in the page sort request of WorldManageRequests.
void WorldRequests::ReqWorldItemDetailSortUpdate(int32_t worldKey, const std::string& sortUpdate,
                                                 std::function<void(const Default_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldItemDetailSortUpdate_Req>(Token());
  req->world_key = worldKey;
  req->sortudpate = sortUpdate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// All four texts are assigned on each call, empty ones included, so a caller changing only one
// passes the present values of the rest. Note that intro comes before content here.
void WorldRequests::ReqItemDetailUpdate(int32_t worldListDetailKey, const std::string& title, const std::string& intro,
                                        const std::string& content, const std::string& imgUrl,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ItemDetailUpdate_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  req->title = title;
  req->intro = intro;
  req->content = content;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldCategoryDetailList_UserKey(
    eMyType myType, int32_t user_key, eListSortType sortType, int32_t page, int32_t paginate,
    std::function<void(const HomeModuleWorldDetailList_Ack&)> onResultHandler, Err onErrorHandler) {
  // Lists pages by user, not by world. The user is named by an explicit user_key, so the list need
  // not be that of the session's own user.
  auto req = std::make_shared<WorldCategoryDetailList_UserKey_Req>(Token());
  req->user_key = user_key;
  req->sort_type = static_cast<int32_t>(sortType);
  req->page = page;
  req->paginate = paginate;
  // myType is cast to its underlying number just like sortType, so the values of eMyType are part
  // of what is sent and must stay stable.
  req->mytype = static_cast<int32_t>(myType);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- world talk board -------------------------------------------------------------------------

void WorldRequests::ReqWorldTalk(int32_t worldKey, eListSortType sortType, int32_t commentKey, int32_t page,
                                 int32_t paginate, std::function<void(const WorldCommentList_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  // Reading the board passes HasToken(), whereas the methods that write to it pass only Token().
  auto req = std::make_shared<WorldCommentList_Req>(Token(), HasToken());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  req->sort_type = static_cast<int32_t>(sortType);
  // A commentKey of 0 means that no particular comment is asked for, which is how ReqWorldTalkList
  // uses it. Another value is sent along with the paging, which still applies.
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldTalkList(int32_t worldKey, eListSortType sortType, int32_t page, int32_t paginate,
                                     std::function<void(const WorldCommentList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // Forwards to ReqWorldTalk with 0 as the comment key, so both share one request. A call with
  // world 5, page 1 and size 20 becomes ReqWorldTalk(5, sortType, 0, 1, 20). The handlers are
  // moved on, as they are not needed here again.
  ReqWorldTalk(worldKey, sortType, 0, page, paginate, std::move(onResultHandler), std::move(onErrorHandler));
}

// Starts a new thread on the world's board, so it takes the world key. A reply takes the comment's
// key instead and goes through ReqWorldAddReply.
void WorldRequests::ReqWorldAddComment(int32_t worldKey, const std::string& comment,
                                       std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<WorldAddComment_Req>(Token());
  req->world_key = worldKey;
  // The text is assigned to content unchanged. Trimming and refusing an empty comment are up to
  // the caller.
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// For top-level comments only. A reply has its own key field and goes through ReqWorlLikeReply,
// though both answer with WorldLikeComment_Ack.
void WorldRequests::ReqWorldLikeComment(int32_t commentKey,
                                        std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<WorldLikeComment_Req>(Token());
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends only the comment's key, and Default_Ack brings back no list. A caller that displays the
// board has to remove the entry itself or load the page again.
void WorldRequests::ReqWorldDeleteComment(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<WorldDeleteComment_Req>(Token());
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Replies are paged separately from the comments, under the key of their parent. No sort type is
// sent, unlike in ReqWorldTalk.
void WorldRequests::ReqWorldReplyList(int32_t comment_key, int32_t page, int32_t paginate,
                                      std::function<void(const WorldReplyList_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<WorldReplyList_Req>(Token(), HasToken());
  req->comment_key = comment_key;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// commentKey is the parent comment, not a reply. The ack type is the same as for
// ReqWorldAddComment, so the caller has to remember which of the two it sent.
void WorldRequests::ReqWorldAddReply(int32_t commentKey, const std::string& comment,
                                     std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldAddReply_Req>(Token());
  req->comment_key = commentKey;
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Two keys are involved: commentKey is the thread's parent and mentionCommentKey the reply being
// answered. Both are needed, because the mention does not replace the parent.
void WorldRequests::ReqWorldAddMentionedReply(int32_t commentKey, int32_t mentionCommentKey, const std::string& comment,
                                              std::function<void(const WorldAddComment_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<WorldAddMentionedReply_Req>(Token());
  req->comment_key = commentKey;
  req->content = comment;
  // The mentioned entry goes into p_comment2_key. The comment2 names belong to replies, as in the
  // like and delete requests below, so a top-level comment's key does not fit here.
  req->p_comment2_key = mentionCommentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The argument is called commentKey, but it has to be a reply's key, since it fills comment2_key.
// The name is spelled ReqWorl, which callers must match.
void WorldRequests::ReqWorlLikeReply(int32_t commentKey,
                                     std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldLikeReply_Req>(Token());
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the reply's own key, as ReqWorlLikeReply does. Passing the parent comment's key would
// compile and name a different record.
void WorldRequests::ReqWorldDeleteReply(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<WorldDeleteReply_Req>(Token());
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- page comments ----------------------------------------------------------------------------

void WorldRequests::ReqWorldCategoryComment(int32_t worldListDetailKey, int32_t commentKey, int32_t page, int32_t count,
                                            std::function<void(const WorldCategoryCommentList_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  // This section repeats the talk board for a single page, with its own request types. The board
  // key is world_list_detail_key in place of world_key, and no sort type is sent.
  auto req = std::make_shared<WorldCategoryCommentList_Req>(Token(), HasToken());
  req->world_list_detail_key = worldListDetailKey;
  req->page = page;
  req->paginate = count;
  // As on the talk board, 0 stands for no particular comment; ReqWorldCategoryCommentList relies
  // on that.
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldCategoryCommentList(
    int32_t worldListDetailKey, int32_t page, int32_t count,
    std::function<void(const WorldCategoryCommentList_Ack&)> onResultHandler, Err onErrorHandler) {
  // Forwards with a comment key of 0, so changes to the request belong in ReqWorldCategoryComment
  // and reach both. The 0 stands between the page key and the paging numbers, all int32_t, so its
  // position matters.
  ReqWorldCategoryComment(worldListDetailKey, 0, page, count, std::move(onResultHandler), std::move(onErrorHandler));
}

// Answers with WorldAddCategoryComment_Ack, not the WorldAddComment_Ack of the talk board, so a
// handler for one board is not written for the other.
void WorldRequests::ReqWorldAddCategoryComment(int32_t worldListDetailKey, const std::string& comment,
                                               std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldAddCategoryComment_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorlLikeCategoryComment(int32_t commentKey,
                                               std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldLikeCategoryComment_Req>(Token());
  // Top-level page comments are keyed by wdetailcomment_key, where the talk board uses
  // comment_key. The argument is just commentKey in both, so the caller must know which board its
  // key came from.
  req->wdetailcomment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes a page comment's key only. Use ReqWorldDeleteCategoryReply for a reply, whose key is sent
// under another name.
void WorldRequests::ReqWorldDeleteCategoryComment(int32_t commentKey,
                                                  std::function<void(const Default_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  auto req = std::make_shared<WorldDeleteCategoryComment_Req>(Token());
  req->wdetailcomment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// comment_key is the parent page comment and is sent as wdetailcomment_key. Like the comment list
// above, this read passes HasToken().
void WorldRequests::ReqWorldCategoryReplyList(int32_t comment_key, int32_t page, int32_t count,
                                              std::function<void(const WorldCategoryReplyList_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<WorldCategoryReplyList_Req>(Token(), HasToken());
  req->wdetailcomment_key = comment_key;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The parent is a page comment, so ReqWorldAddReply cannot stand in for this method even though
// its signature differs only in the ack type.
void WorldRequests::ReqWorldAddCategoryReply(int32_t comment_key, const std::string& comment,
                                             std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldAddCategoryReply_Req>(Token());
  req->wdetailcomment_key = comment_key;
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldAddCategoryMentionedReply(
    int32_t comment_key, int32_t mentioned_comment_key, const std::string& comment,
    std::function<void(const WorldAddCategoryComment_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldAddCategoryMentionedReply_Req>(Token());
  req->wdetailcomment_key = comment_key;
  req->content = comment;
  // The parent field differs from that of the talk board, but the mentioned reply goes into
  // p_comment2_key on both. For parent 12 and mentioned reply 30, wdetailcomment_key is 12 and
  // p_comment2_key is 30.
  req->p_comment2_key = mentioned_comment_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldRequests::ReqWorldLikeCategoryReply(int32_t commentKey,
                                              std::function<void(const WorldLikeComment_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<WorldLikeCategoryReply_Req>(Token());
  // Page replies and talk replies both use comment2_key, so the field does not tell them apart;
  // only the request type does. A talk reply's key sent through this method would be taken for a
  // page reply's.
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Needs the reply's own key, like ReqWorldLikeCategoryReply. The parent comment is not sent, so a
// caller that shows a reply count adjusts it from its own record of the parent.
void WorldRequests::ReqWorldDeleteCategoryReply(int32_t commentKey,
                                                std::function<void(const Default_Ack&)> onResultHandler,
                                                Err onErrorHandler) {
  auto req = std::make_shared<WorldDeleteCategoryReply_Req>(Token());
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
