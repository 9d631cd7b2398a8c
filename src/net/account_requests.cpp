// The account, sign-in and AI image settings endpoints.
#include "net/account_requests.h"

using Err = RequestArea::ErrorHandler;

void AccountRequests::ReqArdeoAI_UseEnergy(int32_t task_id, int32_t type,
                                           std::function<void(const ArdeoAI_UseEnergy_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_UseEnergy_Req>(Token());
  req->task_id = task_id;
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqArdeoAI_LoadData(int32_t task_id,
                                          std::function<void(const ArdeoAI_LoadData_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_LoadData_Req>(Token());
  req->task_id = task_id;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqArdeoAI_SaveData(int32_t task_id, const std::string& property,
                                          std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_SaveData_Req>(Token());
  req->task_id = task_id;
  req->property = property;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqGetImageUrl(std::function<void(const GetImageUrl_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<GetImageUrl_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqCheckNickName(const std::string& nickName,
                                       std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<CheckNickName_Req>();
  req->nick_nm = nickName;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqRegister(SNS_Type type, const std::string& socialId, const std::string& accessToken,
                                  const std::string& nickName, const std::string& birthDate, bool isAgreeMarketing,
                                  int32_t ctype, std::function<void(const Common_Register_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  if (type == SNS_Type::Guest) {
    auto req = std::make_shared<Register_Req>();
    req->nick_nm = nickName;
    Send(req, std::move(onResultHandler), std::move(onErrorHandler));
    return;
  }
  auto req = std::make_shared<SocailRegister_v4_Req>();
  req->snsauth = VerifyKey();
  req->snstype = static_cast<int32_t>(type);
  req->snsid = socialId;
  req->accessToken = accessToken;
  req->nicknm = nickName;
  req->birth = birthDate;
  req->marketing_agree = isAgreeMarketing ? 1 : 0;
  req->ctype = ctype;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqLogin(const std::string& nickName, std::function<void(const Login_Ack&)> onResultHandler,
                               Err onErrorHandler) {
  auto req = std::make_shared<Login_Req>();
  req->nick_nm = nickName;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqSocialLogin(SNS_Type type, const std::string& socialId, int32_t ctype,
                                     std::function<void(const Login_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<SocailLogin_Req>();
  req->snsauth = VerifyKey();
  req->snstype = static_cast<int32_t>(type);
  req->snsid = socialId;
  req->ctype = ctype;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqSocialGetToken(SNS_Type, const std::string& token_key,
                                        std::function<void(const SocialGetToken_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<SocialGetToken_Req>();
  req->snsauth = VerifyKey();
  req->token_key = token_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqUserInfo(std::function<void(const UserInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<UserInfo_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqLogout(std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<Logout_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqSignout(std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<Signout_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqOtherUserInfo(const std::string& nickName,
                                       std::function<void(const MyUserInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<OtherUserInfo_Req>(Token());
  req->nick_nm = nickName;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqOtherMainBookList(const std::string& nickName, int32_t page, int32_t pageCount,
                                           std::function<void(const MyBookList_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<OtherBookList_Req>(Token(), "1");
  req->nick_nm = nickName;
  req->page = page;
  req->paginate = pageCount;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  auto req = std::make_shared<PassURL_Req>(Token());
  req->mode = mode;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqGLPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  auto req = std::make_shared<GLPassURL_Req>(Token());
  req->mode = mode;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqParentEmail(const std::string& parents_email,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ParentEmail_Req>(Token());
  req->parents_email = parents_email;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void AccountRequests::ReqPassRewardCoin(int32_t coin_key, std::function<void(const PassReward_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<PassRewardCoin_Req>(Token());
  req->coin_key = coin_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
