// A world's management endpoints, and its home's background pages, widgets, votes and items.
#include "net/world_manage_requests.h"

using Err = RequestArea::ErrorHandler;

namespace {

// Decisions travel as the values of the records' allow_yn: 1 accepted, 2 rejected; 0 is "waiting"
// and is never sent.
constexpr int32_t kAllowAccepted = 1;
// Because 0 already means undecided, a refusal needs a non-zero value of its own. Sending 0 for it
// would make a rejected record look like one that is still waiting.
constexpr int32_t kAllowRejected = 2;

// Serves the two Submit methods, one for pages and one for members. AllowYn(true) gives 1 and
// AllowYn(false) gives 2, so casting the bool straight to int32_t would work for an acceptance but
// turn a refusal into 0.
int32_t AllowYn(bool isAccept) { return isAccept ? kAllowAccepted : kAllowRejected; }
// Plain flags such as show_yn use 1 and 0. YesNo(false) is 0 while AllowYn(false) is 2, and both
// helpers have the same signature, so mixing them up still compiles and changes only the number
// sent for false.
int32_t YesNo(bool flag) { return flag ? 1 : 0; }

}  // namespace

// ---- world management -------------------------------------------------------------------------

void WorldManageRequests::ReqWorldDetailProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                                 std::function<void(const WorldDetailProgress_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  // The methods below follow this pattern: build the typed request around Token(), fill in its
  // fields, then pass it to Send with both handlers. Token() is read again on every call and not
  // cached here, so a request carries the session as it stands when the method runs.
  auto req = std::make_shared<WorldDetailProgress_Req>(Token());
  req->world_key = worldKey;
  // Paging values are forwarded exactly as given, with no clamping here. The caller keeps track of
  // its position and calls again with another page number to get more.
  req->page = page;
  req->paginate = paginate;
  // Both handlers are moved into the call, so Send has to stay the last step: the local copies
  // must not be used afterwards. The request is held by shared_ptr, which allows it to outlive
  // this function if a copy is kept.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the same three numbers as ReqWorldDetailProgress but uses its own request and ack types. A
// field added to one of the two lists therefore has to be added to the other separately.
void WorldManageRequests::ReqWorldDetailCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                                  std::function<void(const WorldDetailCompleted_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  auto req = std::make_shared<WorldDetailCompleted_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The record is addressed by worldListDetailKey alone and no world key is sent. Passing a world
// key here would compile, as both are int32_t, but would point at a different kind of record.
void WorldManageRequests::ReqWorldDetailSubmit(int32_t worldListDetailKey, bool isAccept,
                                               std::function<void(const WorldDetailSubmit_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldDetailSubmit_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  // Has to go through AllowYn and not YesNo. For example, key 7 with isAccept false fills
  // world_list_detail_key with 7 and allow_yn with 2.
  req->allow_yn = AllowYn(isAccept);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Member counterpart of ReqWorldDetailProgress: this pair of lists is also asked for by world key
// and page, while the decision that follows is made per record through ReqWorldMemberSubmit.
void WorldManageRequests::ReqWorldMemberProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                                 std::function<void(const WorldMemberProgress_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberProgress_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Differs from ReqWorldMemberProgress only in its request and ack types, so the choice of method
// is the whole filter; no status field is set here.
void WorldManageRequests::ReqWorldMemberCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                                  std::function<void(const WorldMemberCompleted_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberCompleted_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// worldUserKey names the record that ties a user to a world, as the field world_user_key shows. It
// is not interchangeable with the user key that ReqWorldTransfer sends in auser_key.
void WorldManageRequests::ReqWorldMemberSubmit(int32_t worldUserKey, bool isAccept,
                                               std::function<void(const WorldMemberSubmit_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberSubmit_Req>(Token());
  req->world_user_key = worldUserKey;
  req->allow_yn = AllowYn(isAccept);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Uses the same kind of key as ReqWorldMemberSubmit but carries a text in place of allow_yn. An
// empty reason is not stopped here and is assigned like any other, so a caller that requires one
// checks it first.
void WorldManageRequests::ReqWorldMemberWithdraw(int32_t worldUserKey, const std::string& reason,
                                                 std::function<void(const WorldMemberWithdraw_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberWithdraw_Req>(Token());
  req->world_user_key = worldUserKey;
  req->reason = reason;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// All three texts are assigned on every call, empty ones included. A caller changing just one of
// them either passes the present values of the other two, or uses ReqWorldNameEdit for title,
// ReqWorldIntroEdit for content or ReqWorldImageEdit for img_url.
void WorldManageRequests::ReqWorldEdit(int32_t worldKey, const std::string& title, const std::string& content,
                                       const std::string& imgUrl,
                                       std::function<void(const WorldEdit_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldEdit_Req>(Token());
  req->world_key = worldKey;
  req->title = title;
  req->content = content;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The world comes first and the receiving user second. Both are int32_t, so the compiler will not
// notice if they are swapped.
void WorldManageRequests::ReqWorldTransfer(int32_t worldKey, int32_t targetUserKey,
                                           std::function<void(const Default_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldTransfer_Req>(Token());
  req->world_key = worldKey;
  // The receiving user travels as auser_key, not user_key or world_user_key, so a key taken from a
  // membership record does not belong here.
  req->auser_key = targetUserKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Works on a world_list_key, one level below the world itself. ReqWorldImageEdit sends the same
// img_url field but with a world_key, so the key and the method must be chosen together.
void WorldManageRequests::ReqWorldListImageEdit(int32_t worldListKey, const std::string& imgUrl,
                                                std::function<void(const Default_Ack&)> onResultHandler,
                                                Err onErrorHandler) {
  auto req = std::make_shared<WorldListImageEdit_Req>(Token());
  req->world_list_key = worldListKey;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Only the address of the image is sent, so the picture must already be reachable at imgUrl before
// this call.
void WorldManageRequests::ReqWorldImageEdit(int32_t worldKey, const std::string& imgUrl,
                                            std::function<void(const Default_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WorldImageEdit_Req>(Token());
  req->world_key = worldKey;
  req->img_url = imgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The introduction travels in the field named content, the same one ReqWorldEdit fills from its
// content argument.
void WorldManageRequests::ReqWorldIntroEdit(int32_t worldKey, const std::string& content,
                                            std::function<void(const Default_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WorldIntroEdit_Req>(Token());
  req->world_key = worldKey;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The name travels as title, matching the title field of ReqWorldEdit. No length or emptiness test
// happens here, so such limits belong before the call.
void WorldManageRequests::ReqWorldNameEdit(int32_t worldKey, const std::string& title,
                                           std::function<void(const Default_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldNameEdit_Req>(Token());
  req->world_key = worldKey;
  req->title = title;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The tag argument is one string, passed on without being split or trimmed. Any separator between
// several tags has to be in it already.
void WorldManageRequests::ReqWorldTagEdit(int32_t worldKey, const std::string& tag,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldTagEdit_Req>(Token());
  req->world_key = worldKey;
  req->tag = tag;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The request goes out as soon as this is called. Any question to the user has to be asked and
// answered beforehand.
void WorldManageRequests::ReqWorldDelete(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldDelete_Req>(Token());
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- background pages -------------------------------------------------------------------------

void WorldManageRequests::ReqWorldPageList(int32_t world_key,
                                           std::function<void(const WorldPageList_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  // Always the first page of ten: a world has few pages and the home shows them all.
  auto req = std::make_shared<WorldPageList_Req>(Token());
  // Only the world key is set here. Page and page size come from what the request type holds after
  // construction, so a caller has no way to ask for a later page through this method.
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Creates a page with its image, widget layout and visibility in one request. Later changes are
// split up: ReqWorldPageBgUpdate for the image, ReqWorldPageUpdate for the layout and
// ReqWorldPageMakePublic for the visibility.
void WorldManageRequests::ReqWorldPageAdd(int32_t world_key, const std::string& img_url, const std::string& widgetInfos,
                                          bool isShow, std::function<void(const WorldPageAdd_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<WorldPageAdd_Req>(Token());
  req->world_key = world_key;
  req->img_url = img_url;
  // widgetInfos is passed on as a ready-made string and sent as position_info. It is neither
  // parsed nor checked here, so the caller must have serialised it in the form the reader of that
  // field expects.
  req->position_info = widgetInfos;
  req->show_yn = YesNo(isShow);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Needs both keys: world_key for the world and world_bg_key for the single page in it. The world
// comes first in the page methods that take both.
void WorldManageRequests::ReqWorldPageRemove(int32_t world_key, int32_t world_bg_key,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldPageRemove_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends the layout as one whole string, not as a difference from the old one. To move a single
// widget the caller serialises the full set again, then passes it here.
void WorldManageRequests::ReqWorldPageUpdate(int32_t world_key, int32_t world_bg_key, const std::string& widgetInfos,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldPageUpdate_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->position_info = widgetInfos;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The new order arrives as one prepared string and applies to the world, so no world_bg_key is
// sent. The spelling sortudpate is the member name of the request type and has to be kept to match
// it.
void WorldManageRequests::ReqWorldPageSortUpdate(int32_t world_key, const std::string& sortudpate,
                                                 std::function<void(const Default_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldPageSortUpdate_Req>(Token());
  req->world_key = world_key;
  req->sortudpate = sortudpate;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sets show_yn in the same way ReqWorldPageAdd does: true gives 1 and false gives 0. Nothing is
// toggled here, so the caller passes the wanted state and not the present one.
void WorldManageRequests::ReqWorldPageMakePublic(int32_t world_key, int32_t world_bg_key, bool isPublic,
                                                 std::function<void(const Default_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldPageMakePublic_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->show_yn = YesNo(isPublic);
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The image goes into bg_img_url here, whereas ReqWorldPageAdd puts it into img_url. The two
// request types use different names for it, so the assignments cannot be copied from one method to
// the other.
void WorldManageRequests::ReqWorldPageBgUpdate(int32_t world_key, int32_t world_bg_key, const std::string& img_url,
                                               std::function<void(const Default_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldPageBgUpdate_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->bg_img_url = img_url;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Carries no world_bg_key, so it is aimed at the world as a whole and not at one page. The
// property string is forwarded as it is.
void WorldManageRequests::ReqWorldPageCommonBgUpdate(int32_t world_key, const std::string& property,
                                                     std::function<void(const Default_Ack&)> onResultHandler,
                                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldPageCommonBgUpdate_Req>(Token());
  req->world_key = world_key;
  req->property = property;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- attendance and visitors ------------------------------------------------------------------

void WorldManageRequests::ReqWorldAttend(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  // Only the world is named; the user is identified by nothing but the token given to the
  // constructor. ReqWorldCheckAttend is the call that asks about the state without recording it.
  auto req = std::make_shared<WorldWidgetAttend_Req>(Token());
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldManageRequests::ReqWorldCheckAttend(int32_t world_key, bool isMember,
                                              std::function<void(const WorldWidgetCheckAttend_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  // The second argument is true only for a member who also holds a token. With isMember true but
  // no token it is false, and with isMember false HasToken() is not even evaluated. Dropping
  // either half would mark a guest or a non-member as a member with a session.
  auto req = std::make_shared<WorldWidgetCheckAttend_Req>(Token(), isMember && HasToken());
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// count is the page size and ends up in paginate, the same field that other lists fill from an
// argument of that name.
void WorldManageRequests::ReqWorldAttendUserList(
    int32_t world_key, int32_t page, int32_t count,
    std::function<void(const WorldWidgetAttendUserList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldWidgetAttendUserList_Req>(Token());
  req->world_key = world_key;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldManageRequests::ReqWorldVisit(int32_t world_key, const std::string& token_key,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // HasToken() is passed beside the token so the request knows whether it is made with a session
  // or by a guest. Both cases go on to Send, with no early return for guests.
  auto req = std::make_shared<WorldWidgetVisit_Req>(Token(), HasToken());
  req->world_key = world_key;
  // VerifyKey() goes along with the token and does not replace it. ReqWorldVisitorCount sends the
  // same field, so a change to how it is filled concerns both methods.
  req->snsauth = VerifyKey();
  // Despite its name, token_key is not the session token: it fills deviceToken, while the session
  // comes from Token() above.
  req->deviceToken = token_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Reads the counter that belongs to the visits. It sends VerifyKey() as ReqWorldVisit does, but
// needs neither a device token nor the HasToken() flag.
void WorldManageRequests::ReqWorldVisitorCount(int32_t world_key,
                                               std::function<void(const WorldVisitorCount_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldVisitorCount_Req>(Token());
  req->world_key = world_key;
  req->snsauth = VerifyKey();
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- votes ------------------------------------------------------------------------------------

void WorldManageRequests::ReqWorldVoteSubjectAdd(int32_t world_key, const std::string& title,
                                                 const std::string& property, const std::string& end_dt,
                                                 std::function<void(const WorldVoteSubjectAdd_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  // Opens the vote itself, without its choices. The choices follow through ReqWorldVoteItemAdd,
  // which needs the key of an existing vote, so this step must have succeeded first.
  auto req = std::make_shared<WorldVoteSubjectAdd_Req>(Token());
  req->world_key = world_key;
  req->title = title;
  req->property = property;
  // The end time stays a string all the way through. Its format and time zone are settled by the
  // caller, as nothing here parses it.
  req->end_dt = end_dt;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// All choices go in one string, so several can be added with one call. The vote is named by
// world_vote_key, and the world key is sent beside it.
void WorldManageRequests::ReqWorldVoteItemAdd(int32_t world_key, int32_t world_vote_key, const std::string& item_infos,
                                              std::function<void(const WorldVoteItemAdd_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteItemAdd_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  // voletlist is the name the request type gives this field; item_infos is put there unchanged.
  req->voletlist = item_infos;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Fills exactly the same fields as ReqWorldVoteEnd. Only the request type separates removing a
// vote from closing it, so take care when copying one into the other.
void WorldManageRequests::ReqWorldVoteRemove(int32_t world_key, int32_t world_vote_key,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteRemove_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Closes the vote by explicit request, whatever end_dt was given when it was added; that time is
// not looked at here.
void WorldManageRequests::ReqWorldVoteEnd(int32_t world_key, int32_t world_vote_key,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteEnd_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void WorldManageRequests::ReqWorldVoteInfo(int32_t world_key, int32_t world_vote_key,
                                           std::function<void(const WorldVoteInfo_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  // Unlike the calls that cast or cancel a vote, reading one passes HasToken() as well, so the
  // request can tell a guest from a user with a session.
  auto req = std::make_shared<WorldVoteInfo_Req>(Token(), HasToken());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the key of the chosen entry, world_vote_list_key, and not that of the vote. The vote's own
// key is not sent, and because both are int32_t the compiler will not catch a mix-up.
void WorldManageRequests::ReqWorldVote(int32_t world_key, int32_t world_vote_list_key,
                                       std::function<void(const WorldVote_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVote_Req>(Token());
  req->world_key = world_key;
  req->world_vote_list_key = world_vote_list_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Mirrors ReqWorldVote field for field and answers with the same WorldVote_Ack, so one handler can
// refresh the display after either call. The caller has to remember which entry was chosen, since
// its key is required.
void WorldManageRequests::ReqWorldVoteCancel(int32_t world_key, int32_t world_vote_list_key,
                                             std::function<void(const WorldVote_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteCancel_Req>(Token());
  req->world_key = world_key;
  req->world_vote_list_key = world_vote_list_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// This call sends the vote's key and the entry's key together but no world key. The vote comes
// first, then the entry, then the page and its size.
void WorldManageRequests::ReqWorldVoteUserList(int32_t world_vote_key, int32_t world_vote_list_key, int32_t page,
                                               int32_t count,
                                               std::function<void(const WorldVoteUserList_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteUserList_Req>(Token());
  req->world_vote_key = world_vote_key;
  req->world_vote_list_key = world_vote_list_key;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- world items ------------------------------------------------------------------------------

void WorldManageRequests::ReqWorldBuyItem(int32_t itemKey, int32_t world_key,
                                          std::function<void(const ItemBuy_Ack&)> onResultHandler, Err onErrorHandler) {
  // The answer is an ItemBuy_Ack, which has no world prefix in its name, unlike the request. The
  // item comes first and the world second, the reverse of most methods above.
  auto req = std::make_shared<WorldBuyItem_Req>(Token());
  req->item_key = itemKey;
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// itemType is a string that selects the kind of item and is passed on without being checked
// against known kinds. No paging values are set here.
void WorldManageRequests::ReqWorldBuyItemList(const std::string& itemType, int32_t world_key,
                                              std::function<void(const BuyItemList_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  auto req = std::make_shared<WorldBuyItemList_Req>(Token());
  req->item_type = itemType;
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Here itemKey names the package whose contents are wanted, where ReqWorldBuyItem uses the same
// field for the item being bought. The order, item before world, is the same in both.
void WorldManageRequests::ReqWorldBuyItemListInPackage(
    int32_t itemKey, int32_t world_key, std::function<void(const BuyItemListInPackage_Ack&)> onResultHandler,
    Err onErrorHandler) {
  auto req = std::make_shared<WorldBuyItemListInPackage_Req>(Token());
  req->item_key = itemKey;
  req->world_key = world_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
