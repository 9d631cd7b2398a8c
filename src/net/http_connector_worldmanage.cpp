// A world's management endpoints, and its home's background pages, widgets, votes and items.
#include "net/http_connector.h"

using Err = HttpConnector::ErrorHandler;

namespace {

// Decisions travel as the values of the records' allow_yn: 1 accepted, 2 rejected; 0 is "waiting"
// and is never sent.
constexpr int32_t kAllowAccepted = 1;
constexpr int32_t kAllowRejected = 2;

int32_t AllowYn(bool isAccept) { return isAccept ? kAllowAccepted : kAllowRejected; }
int32_t YesNo(bool flag) { return flag ? 1 : 0; }

}  // namespace

// ---- world management -------------------------------------------------------------------------

void HttpConnector::ReqWorldDetailProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                           std::function<void(const WorldDetailProgress_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldDetailProgress_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldDetailCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                            std::function<void(const WorldDetailCompleted_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WorldDetailCompleted_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldDetailSubmit(int32_t worldListDetailKey, bool isAccept,
                                         std::function<void(const WorldDetailSubmit_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldDetailSubmit_Req>(Token());
  req->world_list_detail_key = worldListDetailKey;
  req->allow_yn = AllowYn(isAccept);
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldMemberProgress(int32_t worldKey, int32_t page, int32_t paginate,
                                           std::function<void(const WorldMemberProgress_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberProgress_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldMemberCompleted(int32_t worldKey, int32_t page, int32_t paginate,
                                            std::function<void(const WorldMemberCompleted_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberCompleted_Req>(Token());
  req->world_key = worldKey;
  req->page = page;
  req->paginate = paginate;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldMemberSubmit(int32_t worldUserKey, bool isAccept,
                                         std::function<void(const WorldMemberSubmit_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberSubmit_Req>(Token());
  req->world_user_key = worldUserKey;
  req->allow_yn = AllowYn(isAccept);
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldMemberWithdraw(int32_t worldUserKey, const std::string& reason,
                                           std::function<void(const WorldMemberWithdraw_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldMemberWithdraw_Req>(Token());
  req->world_user_key = worldUserKey;
  req->reason = reason;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldEdit(int32_t worldKey, const std::string& title, const std::string& content,
                                 const std::string& imgUrl, std::function<void(const WorldEdit_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldEdit_Req>(Token());
  req->world_key = worldKey;
  req->title = title;
  req->content = content;
  req->img_url = imgUrl;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldTransfer(int32_t worldKey, int32_t targetUserKey,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldTransfer_Req>(Token());
  req->world_key = worldKey;
  req->auser_key = targetUserKey;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldListImageEdit(int32_t worldListKey, const std::string& imgUrl,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldListImageEdit_Req>(Token());
  req->world_list_key = worldListKey;
  req->img_url = imgUrl;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldImageEdit(int32_t worldKey, const std::string& imgUrl,
                                      std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldImageEdit_Req>(Token());
  req->world_key = worldKey;
  req->img_url = imgUrl;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldIntroEdit(int32_t worldKey, const std::string& content,
                                      std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldIntroEdit_Req>(Token());
  req->world_key = worldKey;
  req->content = content;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldNameEdit(int32_t worldKey, const std::string& title,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldNameEdit_Req>(Token());
  req->world_key = worldKey;
  req->title = title;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldTagEdit(int32_t worldKey, const std::string& tag,
                                    std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldTagEdit_Req>(Token());
  req->world_key = worldKey;
  req->tag = tag;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldDelete(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  auto req = std::make_shared<WorldDelete_Req>(Token());
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- background pages -------------------------------------------------------------------------

void HttpConnector::ReqWorldPageList(int32_t world_key, std::function<void(const WorldPageList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // Always the first page of ten: a world has few pages and the home shows them all.
  auto req = std::make_shared<WorldPageList_Req>(Token());
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageAdd(int32_t world_key, const std::string& img_url, const std::string& widgetInfos,
                                    bool isShow, std::function<void(const WorldPageAdd_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  auto req = std::make_shared<WorldPageAdd_Req>(Token());
  req->world_key = world_key;
  req->img_url = img_url;
  req->position_info = widgetInfos;
  req->show_yn = YesNo(isShow);
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageRemove(int32_t world_key, int32_t world_bg_key,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldPageRemove_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageUpdate(int32_t world_key, int32_t world_bg_key, const std::string& widgetInfos,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldPageUpdate_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->position_info = widgetInfos;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageSortUpdate(int32_t world_key, const std::string& sortudpate,
                                           std::function<void(const Default_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldPageSortUpdate_Req>(Token());
  req->world_key = world_key;
  req->sortudpate = sortudpate;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageMakePublic(int32_t world_key, int32_t world_bg_key, bool isPublic,
                                           std::function<void(const Default_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldPageMakePublic_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->show_yn = YesNo(isPublic);
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageBgUpdate(int32_t world_key, int32_t world_bg_key, const std::string& img_url,
                                         std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldPageBgUpdate_Req>(Token());
  req->world_key = world_key;
  req->world_bg_key = world_bg_key;
  req->bg_img_url = img_url;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldPageCommonBgUpdate(int32_t world_key, const std::string& property,
                                               std::function<void(const Default_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  auto req = std::make_shared<WorldPageCommonBgUpdate_Req>(Token());
  req->world_key = world_key;
  req->property = property;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- attendance and visitors ------------------------------------------------------------------

void HttpConnector::ReqWorldAttend(int32_t world_key, std::function<void(const Default_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  auto req = std::make_shared<WorldWidgetAttend_Req>(Token());
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldCheckAttend(int32_t world_key, bool isMember,
                                        std::function<void(const WorldWidgetCheckAttend_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<WorldWidgetCheckAttend_Req>(Token(), isMember && HasToken());
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldAttendUserList(int32_t world_key, int32_t page, int32_t count,
                                           std::function<void(const WorldWidgetAttendUserList_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldWidgetAttendUserList_Req>(Token());
  req->world_key = world_key;
  req->page = page;
  req->paginate = count;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVisit(int32_t world_key, const std::string& token_key,
                                  std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldWidgetVisit_Req>(Token(), HasToken());
  req->world_key = world_key;
  req->snsauth = VerifyKey();
  req->deviceToken = token_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVisitorCount(int32_t world_key,
                                         std::function<void(const WorldVisitorCount_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldVisitorCount_Req>(Token());
  req->world_key = world_key;
  req->snsauth = VerifyKey();
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- votes ------------------------------------------------------------------------------------

void HttpConnector::ReqWorldVoteSubjectAdd(int32_t world_key, const std::string& title, const std::string& property,
                                           const std::string& end_dt,
                                           std::function<void(const WorldVoteSubjectAdd_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteSubjectAdd_Req>(Token());
  req->world_key = world_key;
  req->title = title;
  req->property = property;
  req->end_dt = end_dt;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteItemAdd(int32_t world_key, int32_t world_vote_key, const std::string& item_infos,
                                        std::function<void(const WorldVoteItemAdd_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteItemAdd_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  req->voletlist = item_infos;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteRemove(int32_t world_key, int32_t world_vote_key,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteRemove_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteEnd(int32_t world_key, int32_t world_vote_key,
                                    std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteEnd_Req>(Token());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteInfo(int32_t world_key, int32_t world_vote_key,
                                     std::function<void(const WorldVoteInfo_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteInfo_Req>(Token(), HasToken());
  req->world_key = world_key;
  req->world_vote_key = world_vote_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVote(int32_t world_key, int32_t world_vote_list_key,
                                 std::function<void(const WorldVote_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVote_Req>(Token());
  req->world_key = world_key;
  req->world_vote_list_key = world_vote_list_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteCancel(int32_t world_key, int32_t world_vote_list_key,
                                       std::function<void(const WorldVote_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteCancel_Req>(Token());
  req->world_key = world_key;
  req->world_vote_list_key = world_vote_list_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldVoteUserList(int32_t world_vote_key, int32_t world_vote_list_key, int32_t page,
                                         int32_t count,
                                         std::function<void(const WorldVoteUserList_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<WorldVoteUserList_Req>(Token());
  req->world_vote_key = world_vote_key;
  req->world_vote_list_key = world_vote_list_key;
  req->page = page;
  req->paginate = count;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- world items ------------------------------------------------------------------------------

void HttpConnector::ReqWorldBuyItem(int32_t itemKey, int32_t world_key,
                                    std::function<void(const ItemBuy_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<WorldBuyItem_Req>(Token());
  req->item_key = itemKey;
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldBuyItemList(const std::string& itemType, int32_t world_key,
                                        std::function<void(const BuyItemList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<WorldBuyItemList_Req>(Token());
  req->item_type = itemType;
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqWorldBuyItemListInPackage(int32_t itemKey, int32_t world_key,
                                                 std::function<void(const BuyItemListInPackage_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  auto req = std::make_shared<WorldBuyItemListInPackage_Req>(Token());
  req->item_key = itemKey;
  req->world_key = world_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}
