#pragma once

#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "net/messages/mypage_messages.h"

// The account, sign-in and AI image settings endpoints.
class AccountRequests : public RequestArea {
 public:
  static void ReqArdeoAI_UseEnergy(int32_t task_id, int32_t type,
                                   std::function<void(const ArdeoAI_UseEnergy_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqArdeoAI_LoadData(int32_t task_id, std::function<void(const ArdeoAI_LoadData_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqArdeoAI_SaveData(int32_t task_id, const std::string& property,
                                  std::function<void(const Default_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqGetImageUrl(std::function<void(const GetImageUrl_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqCheckNickName(const std::string& nickName, std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  static void ReqRegister(SNS_Type type, const std::string& socialId, const std::string& accessToken,
                          const std::string& nickName, const std::string& birthDate, bool isAgreeMarketing,
                          int32_t ctype, std::function<void(const Common_Register_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler);
  static void ReqLogin(const std::string& nickName, std::function<void(const Login_Ack&)> onResultHandler,
                       ErrorHandler onErrorHandler);
  static void ReqSocialLogin(SNS_Type type, const std::string& socialId, int32_t ctype,
                             std::function<void(const Login_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqSocialGetToken(SNS_Type type, const std::string& token_key,
                                std::function<void(const SocialGetToken_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqUserInfo(std::function<void(const UserInfo_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqLogout(std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqSignout(std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqOtherUserInfo(const std::string& nickName, std::function<void(const MyUserInfo_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  static void ReqOtherMainBookList(const std::string& nickName, int32_t page, int32_t pageCount,
                                   std::function<void(const MyBookList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler);
  static void ReqGLPassURL(int32_t mode, std::function<void(const PassURL_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler);
  static void ReqParentEmail(const std::string& parents_email, std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);
  static void ReqPassRewardCoin(int32_t coin_key, std::function<void(const PassReward_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
};
