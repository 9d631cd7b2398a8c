// The account, sign-in and AI image settings endpoints.
#include "net/http_connector.h"

using Err = HttpConnector::ErrorHandler;

// The token is read when this method is called, so the request is built with the session of that
// moment. The same holds for the other methods here that pass Token().
void HttpConnector::ReqArdeoAI_UseEnergy(int32_t task_id, int32_t type,
                                         std::function<void(const ArdeoAI_UseEnergy_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_UseEnergy_Req>(Token());
  req->task_id = task_id;
  req->type = type;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqArdeoAI_LoadData(int32_t task_id,
                                        std::function<void(const ArdeoAI_LoadData_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_LoadData_Req>(Token());
  req->task_id = task_id;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The property text is passed on as given, with no check of its form. The reply is a plain
// Default_Ack, so the caller learns only how the save went and gets no stored data back.
void HttpConnector::ReqArdeoAI_SaveData(int32_t task_id, const std::string& property,
                                        std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ArdeoAI_SaveData_Req>(Token());
  req->task_id = task_id;
  req->property = property;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Built without a token, so it does not depend on a signed-in user.
void HttpConnector::ReqGetImageUrl(std::function<void(const GetImageUrl_Ack&)> onResultHandler, Err onErrorHandler) {
  Request(std::make_shared<GetImageUrl_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

// Also needs no token, which lets a name be checked before an account exists. The verdict has to
// be read from the result in the Default_Ack.
void HttpConnector::ReqCheckNickName(const std::string& nickName,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<CheckNickName_Req>();
  req->nick_nm = nickName;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Guests and social accounts go out as different request types but share the Common_Register_Ack
// handler, so a caller need not know which one was sent.
void HttpConnector::ReqRegister(SNS_Type type, const std::string& socialId, const std::string& accessToken,
                                const std::string& nickName, const std::string& birthDate, bool isAgreeMarketing,
                                int32_t ctype, std::function<void(const Common_Register_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  // For a guest only the nickname is sent; the social id, access token, birth date, marketing
  // consent and ctype are ignored, whatever the caller passed.
  if (type == SNS_Type::Guest) {
    auto req = std::make_shared<Register_Req>();
    req->nick_nm = nickName;
    Request(req, std::move(onResultHandler), std::move(onErrorHandler));
    return;
  }
  auto req = std::make_shared<SocailRegister_v4_Req>();
  // Holds what SetVerifyKey last stored, so that call has to come before any social request.
  req->snsauth = verifyKey_;
  // The enum's number itself is sent, so renumbering SNS_Type would change what the backend
  // receives.
  req->snstype = static_cast<int32_t>(type);
  req->snsid = socialId;
  req->accessToken = accessToken;
  req->nicknm = nickName;
  req->birth = birthDate;
  // The consent is sent as a number: true becomes 1 and false becomes 0.
  req->marketing_agree = isAgreeMarketing ? 1 : 0;
  req->ctype = ctype;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends the nickname alone, the counterpart of the guest branch in ReqRegister.
void HttpConnector::ReqLogin(const std::string& nickName, std::function<void(const Login_Ack&)> onResultHandler,
                             Err onErrorHandler) {
  auto req = std::make_shared<Login_Req>();
  req->nick_nm = nickName;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Identifies the account by type and social id together with the verification text; unlike
// registration it sends no access token. There is no guest branch, so guests belong in ReqLogin.
void HttpConnector::ReqSocialLogin(SNS_Type type, const std::string& socialId, int32_t ctype,
                                   std::function<void(const Login_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<SocailLogin_Req>();
  req->snsauth = verifyKey_;
  req->snstype = static_cast<int32_t>(type);
  req->snsid = socialId;
  req->ctype = ctype;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Only the verification text and token_key go into the request. No session token is needed, so it
// can run before sign-in.
void HttpConnector::ReqSocialGetToken(SNS_Type, const std::string& token_key,
                                      std::function<void(const SocialGetToken_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<SocialGetToken_Req>();
  req->snsauth = verifyKey_;
  req->token_key = token_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqUserInfo(std::function<void(const UserInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  Request(std::make_shared<UserInfo_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Only tells the backend. Nothing here drops the local session, so Token() is unchanged by this
// call and any local clean-up is up to the caller's handler.
void HttpConnector::ReqLogout(std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  Request(std::make_shared<Logout_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// As with ReqLogout, local state is left alone; it is a separate request type, so the two must not
// be swapped.
void HttpConnector::ReqSignout(std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  Request(std::make_shared<Signout_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// The token is the caller's own, while the nickname picks whose record is returned. The reply type
// is MyUserInfo_Ack even though it describes another user, so a handler must not store it as the
// signed-in user's.
void HttpConnector::ReqOtherUserInfo(const std::string& nickName,
                                     std::function<void(const MyUserInfo_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<OtherUserInfo_Req>(Token());
  req->nick_nm = nickName;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Fetches one page per call, with pageCount sent as paginate. Neither number is checked here. The
// constructor's second argument is fixed, so callers cannot choose it.
void HttpConnector::ReqOtherMainBookList(const std::string& nickName, int32_t page, int32_t pageCount,
                                         std::function<void(const MyBookList_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<OtherBookList_Req>(Token(), "1");
  req->nick_nm = nickName;
  req->page = page;
  req->paginate = pageCount;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HttpConnector::ReqPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                               Err onErrorHandler) {
  auto req = std::make_shared<PassURL_Req>(Token());
  req->mode = mode;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the same mode argument and gives the same reply type as ReqPassURL, so one handler can
// serve both; only the request type differs.
void HttpConnector::ReqGLPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  auto req = std::make_shared<GLPassURL_Req>(Token());
  req->mode = mode;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The address is sent exactly as given, so any trimming or format check has to happen in the
// caller.
void HttpConnector::ReqParentEmail(const std::string& parents_email,
                                   std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ParentEmail_Req>(Token());
  req->parents_email = parents_email;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The coin is named by its key and the account by the token; the outcome comes back in the
// PassReward_Ack, and nothing local is updated here.
void HttpConnector::ReqPassRewardCoin(int32_t coin_key, std::function<void(const PassReward_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<PassRewardCoin_Req>(Token());
  req->coin_key = coin_key;
  Request(req, std::move(onResultHandler), std::move(onErrorHandler));
}
