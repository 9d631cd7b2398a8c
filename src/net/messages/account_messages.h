#pragma once

// Requests and replies of the account, sign-in and AI image settings endpoints.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct ArdeoAI_LoadData_Ack;
struct ArdeoAI_UseEnergy_Ack;
struct Common_Register_Ack;
struct GetImageUrl_Ack;
struct Login_Ack;
struct MyBookList_Ack;
struct MyUserInfo_Ack;
struct PassReward_Ack;
struct PassURL_Ack;
struct SocialGetToken_Ack;
struct UserInfo_Ack;

enum class SNS_Type : int32_t { Guest = 0, Kakao = 1, Naver = 2, Google = 3, Apple = 4 };

// The provider's name as logs and reports write it; the number for any other value.
inline std::string NameOf(SNS_Type type) {
  switch (type) {
    case SNS_Type::Guest:
      return "Guest";
    case SNS_Type::Kakao:
      return "Kakao";
    case SNS_Type::Naver:
      return "Naver";
    case SNS_Type::Google:
      return "Google";
    case SNS_Type::Apple:
      return "Apple";
  }
  return std::to_string(static_cast<int32_t>(type));
}

// ---- requests ---------------------------------------------------------------------------------

struct ArdeoAI_UseEnergy_Req : Common_Req {
  using Ack = ArdeoAI_UseEnergy_Ack;
  explicit ArdeoAI_UseEnergy_Req(const std::string& token) : Common_Req("ardeo/use") { WithToken(token); }
  int32_t task_id = 0;
  int32_t type = 0;
  LD_FIELDS(Common_Req, task_id, type)
};

struct ArdeoAI_LoadData_Req : Common_Req {
  using Ack = ArdeoAI_LoadData_Ack;
  explicit ArdeoAI_LoadData_Req(const std::string& token) : Common_Req("ardeo/promptlist") { WithToken(token); }
  int32_t task_id = 0;
  LD_FIELDS(Common_Req, task_id)
};

struct ArdeoAI_SaveData_Req : Common_Req {
  using Ack = Default_Ack;
  explicit ArdeoAI_SaveData_Req(const std::string& token) : Common_Req("ardeo/promptsave") { WithToken(token); }
  int32_t task_id = 0;
  std::string property;
  LD_FIELDS(Common_Req, task_id, property)
};

struct GetImageUrl_Req : Common_Req {
  using Ack = GetImageUrl_Ack;
  GetImageUrl_Req() : Common_Req("imageurl") {}
};

struct CheckNickName_Req : Common_Req {
  using Ack = Default_Ack;
  CheckNickName_Req() : Common_Req("nicknmcheck") {}
  std::string nick_nm;
  LD_FIELDS(Common_Req, nick_nm)
};

struct Register_Req : Common_Req {
  using Ack = Common_Register_Ack;
  Register_Req() : Common_Req("register") {}
  std::string nick_nm;
  LD_FIELDS(Common_Req, nick_nm)
};

struct SocailRegister_v4_Req : Common_Req {
  using Ack = Common_Register_Ack;
  SocailRegister_v4_Req() : Common_Req("register4") {}
  std::string snsauth;
  int32_t snstype = 0;
  std::string snsid;
  std::string accessToken;
  std::string nicknm;
  std::string birth;
  int32_t marketing_agree = 0;
  int32_t ctype = 0;
  LD_FIELDS(Common_Req, snsauth, snstype, snsid, accessToken, nicknm, birth, marketing_agree, ctype)
};

struct Login_Req : Common_Req {
  using Ack = Login_Ack;
  Login_Req() : Common_Req("login") {}
  std::string nick_nm;
  LD_FIELDS(Common_Req, nick_nm)
};

struct SocailLogin_Req : Common_Req {
  using Ack = Login_Ack;
  SocailLogin_Req() : Common_Req("login2") {}
  std::string snsauth;
  int32_t snstype = 0;
  std::string snsid;
  int32_t ctype = 0;
  LD_FIELDS(Common_Req, snsauth, snstype, snsid, ctype)
};

struct SocialGetToken_Req : Common_Req {
  using Ack = SocialGetToken_Ack;
  SocialGetToken_Req() : Common_Req("snsgettoken") {}
  std::string snsauth;
  std::string token_key;
  LD_FIELDS(Common_Req, snsauth, token_key)
};

struct UserInfo_Req : Common_Req {
  using Ack = UserInfo_Ack;
  explicit UserInfo_Req(const std::string& token) : Common_Req("userinfo", HttpType::GET) { WithToken(token); }
};

struct Logout_Req : Common_Req {
  using Ack = Default_Ack;
  explicit Logout_Req(const std::string& token) : Common_Req("logout") { WithToken(token); }
};

struct Signout_Req : Common_Req {
  using Ack = Default_Ack;
  explicit Signout_Req(const std::string& token) : Common_Req("signout") { WithToken(token); }
};

struct OtherUserInfo_Req : Common_Req {
  using Ack = MyUserInfo_Ack;
  explicit OtherUserInfo_Req(const std::string& token) : Common_Req("youuserinfo") { WithToken(token); }
  std::string nick_nm;
  LD_FIELDS(Common_Req, nick_nm)
};

struct OtherBookList_Req : Common_Req {
  using Ack = MyBookList_Ack;
  OtherBookList_Req(const std::string& token, const std::string& suffix) : Common_Req("youbooklist" + suffix) {
    WithToken(token);
  }
  std::string nick_nm;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, nick_nm, page, paginate)
};

struct PassURL_Req : Common_Req {
  using Ack = PassURL_Ack;
  explicit PassURL_Req(const std::string& token) : Common_Req("getpassurl") { WithToken(token); }
  int32_t mode = 0;
  LD_FIELDS(Common_Req, mode)
};

struct GLPassURL_Req : Common_Req {
  using Ack = PassURL_Ack;
  explicit GLPassURL_Req(const std::string& token) : Common_Req("getglpassurl") { WithToken(token); }
  int32_t mode = 0;
  LD_FIELDS(Common_Req, mode)
};

struct ParentEmail_Req : Common_Req {
  using Ack = Default_Ack;
  explicit ParentEmail_Req(const std::string& token) : Common_Req("item/updateparent") { WithToken(token); }
  std::string parents_email;
  LD_FIELDS(Common_Req, parents_email)
};

struct PassRewardCoin_Req : Common_Req {
  using Ack = PassReward_Ack;
  explicit PassRewardCoin_Req(const std::string& token) : Common_Req("rewardcoin") { WithToken(token); }
  int32_t coin_key = 0;
  LD_FIELDS(Common_Req, coin_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct ArdeoAI_UseEnergy_Ack : Default_Ack {
  int32_t energy = 0;
  LD_FIELDS(Default_Ack, energy)
};

struct ArdeoAI_LoadDataStructure : msg::Record {
  std::string property;
  LD_FIELDS(msg::Record, property)
};

struct ArdeoAI_LoadData_Ack : Default_Ack {
  ArdeoAI_LoadDataStructure prompt;
  LD_FIELDS(Default_Ack, prompt)
};

struct ArdeoAI_Image_URLStructure : msg::Record {
  std::vector<std::string> image_urls;
  LD_FIELDS(msg::Record, image_urls)
};

struct GetImageUrl_Ack : Default_Ack {
  std::string Image_URL;
  LD_FIELDS(Default_Ack, Image_URL)
};

struct Common_Register_Ack : msg::Record {
  Common_Ack result;
  std::string access_token;
  std::string nick_nm;
  LD_FIELDS(msg::Record, result, access_token, nick_nm)
};

struct Login_Ack : msg::Record {
  Common_Ack result;
  int32_t user_key = 0;
  std::string access_token;
  std::string nick_nm;
  int32_t writerchk = 0;
  std::string profile_url;
  std::string image_url;
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t coin_user = 0;
  int32_t energy_user = 0;
  int32_t minor = 0;
  std::string di;
  int32_t parental_chk = 0;
  int32_t sns_type = 0;
  LD_FIELDS(msg::Record, result, user_key, access_token, nick_nm, writerchk, profile_url, image_url, lv, exp, coin_user,
            energy_user, minor, di, parental_chk, sns_type)
};

struct SocialGetTokenStucture : msg::Record {
  std::string sns_id;
  int32_t sns_type = 0;
  std::string accesstoken;
  LD_FIELDS(msg::Record, sns_id, sns_type, accesstoken)
};

struct SocialGetToken_Ack : Default_Ack {
  SocialGetTokenStucture snstoken;
  LD_FIELDS(Default_Ack, snstoken)
};

// No result block: a "userinfo" reply has no result code.
struct UserInfo_Ack : msg::Record {
  std::string nick_nm;
  int32_t user_key = 0;
  int32_t lv = 0;
  int32_t exp = 0;
  int32_t coin_user = 0;
  int32_t energy_user = 0;
  int32_t minor = 0;
  std::string di;
  int32_t parental_chk = 0;
  LD_FIELDS(msg::Record, nick_nm, user_key, lv, exp, coin_user, energy_user, minor, di, parental_chk)
};

// What the backend's social sign-in page hands back through the web view.
struct WebSocialLogin_Ack : msg::Record {
  Common_Ack result;
  int32_t snstype = 0;
  std::string snsid;
  std::string accessToken;
  LD_FIELDS(msg::Record, result, snstype, snsid, accessToken)
};

struct PassURL_Ack : Default_Ack {
  std::string pass_url;
  LD_FIELDS(Default_Ack, pass_url)
};

struct PassReward_Ack : Default_Ack {
  int32_t coin = 0;
  LD_FIELDS(Default_Ack, coin)
};
