#pragma once

#include <set>
#include <string>

namespace backend {

// One user account as the backend keeps it.
struct Account {
  int userKey = 0;
  std::string nickname;
  int snsType = 0;  // Guest 0, Kakao 1, Naver 2, Google 3, Apple 4
  std::string snsId;
  std::string snsAccessToken;  // the provider's token given at sign-up
  int coins = 0;
  int energy = 0;
  int level = 1;
  int exp = 0;
  int minor = 0;  // 0 not verified, 1 minor, 2 adult
  std::string di;
  int parentalChk = 0;
  int writerType = 0;  // NoWriter 0, Normal 1, With 2
  bool marketingAgree = false;
  std::string birth;  // "yyyy-MM-dd", or empty
  std::string profileUrl;
  std::string parentEmail;
  int signUpChannel = 0;  // `ctype` of the sign-up
  std::set<int> rewardedCoinKeys;
  int blockType = 0;  // 0 none, 1 restricted automatically (reports), 2 restricted by an administrator
};

// A social sign-in finished in the external browser, waiting for the app to fetch it by device.
struct SocialToken {
  std::string snsId;
  int snsType = 0;
  std::string accessToken;
};

}  // namespace backend
