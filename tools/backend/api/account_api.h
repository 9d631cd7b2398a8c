#pragma once

#include <string_view>

#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"

namespace backend {

// Sign-up, sign-in, the signed-in user's record, other users' profiles, identity verification
// and its reward, a minor's parent, and the image base address.
class AccountApi {
 public:
  AccountApi(AccountStore& accounts, BookStore& books, const Deployment& deployment);
  void Register(RouteTable& routes);

  // Coins a reward gives, by `coin_key` of "rewardcoin"; 0 for an unknown key.
  static int RewardCoins(int coinKey);
  // A nickname the backend accepts: valid UTF-8, 1 to 20 characters, no control characters,
  // not only blanks.
  static bool IsUsableNickname(std::string_view nickname);
  // Empty, or a date "yyyy-MM-dd".
  static bool IsUsableBirth(std::string_view birth);

 private:
  Reply ImageUrl(const RecordedRequest& request);
  Reply CheckNickname(const RecordedRequest& request);
  Reply RegisterGuest(const RecordedRequest& request);
  Reply RegisterSocial(const RecordedRequest& request);
  Reply Login(const RecordedRequest& request);
  Reply SocialLogin(const RecordedRequest& request);
  Reply SocialGetToken(const RecordedRequest& request);
  Reply UserInfo(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply Logout(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply Signout(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply OtherUserInfo(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply OtherBookList(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply PassUrl(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply GlobalPassUrl(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply ParentEmail(const RecordedRequest& request, const Account& account, const std::string& token);
  Reply RewardCoin(const RecordedRequest& request, const Account& account, const std::string& token);

  bool VerifyKeyMatches(const RecordedRequest& request) const;
  Reply SignInReply(const AccountStore::SignIn& signIn) const;
  Reply PassUrlReply(const RecordedRequest& request, const Account& account, std::string_view extra) const;

  AccountStore& accounts_;
  BookStore& books_;
  const Deployment& deployment_;
};

}  // namespace backend
