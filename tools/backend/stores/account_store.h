#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>

#include "backend/stores/account.h"

namespace backend {

// Accounts, their sign-in tokens, social sign-ins waiting by device and the AI image settings.
// Every call locks, because the server answers on several worker threads.
class AccountStore {
 public:
  // The sample Normal writer, who signs in through the Naver provider page and writes the sample writer's books.
  static constexpr const char* kSampleWriterNickname = "별빛작가";
  static constexpr const char* kSampleWriterSnsId = "naver-sample-user";
  static constexpr int kSampleWriterSnsType = 2;
  // The Naver sign-in reads paid chapters too: the writer holds coins like the other Naver sample.
  static constexpr int kSampleWriterCoins = 1500;
  // Energy a new account starts with, so that the AI image maker can be tried at once.
  static constexpr int kStartingEnergy = 10;
  // Readers whose accounts are restricted: automatically (reports) and by an administrator.
  static constexpr const char* kAutoRestrictedNickname = "신고누적독자";
  static constexpr const char* kAdminRestrictedNickname = "이용정지독자";

  struct SignIn {
    Account account;
    std::string token;
  };
  // The outcome of a registration: err 0 with the new account's sign-in, or a result code.
  struct Registration {
    int err = 0;
    std::optional<SignIn> signIn;
  };
  struct SocialSignUp {
    int snsType = 0;
    std::string snsId;
    std::string accessToken;
    std::string nickname;
    std::string birth;
    bool marketingAgree = false;
    int channel = 0;
  };

  // Starts with a few sample accounts, so that lists and nickname checks meet other users.
  AccountStore();

  bool NicknameTaken(const std::string& nickname) const;
  Registration RegisterGuest(const std::string& nickname);
  Registration RegisterSocial(const SocialSignUp& signUp);
  std::optional<SignIn> SignInByNickname(const std::string& nickname);
  std::optional<SignIn> SignInBySocial(int snsType, const std::string& snsId);

  std::optional<Account> AccountForToken(const std::string& token) const;
  std::optional<Account> FindByNickname(const std::string& nickname) const;
  void RevokeToken(const std::string& token);
  // Removes the account with its tokens and saved settings.
  void Delete(int userKey);
  // Runs `change` on the account under the lock; false when the account is gone.
  bool Update(int userKey, const std::function<void(Account&)>& change);

  void PutSocialToken(const std::string& deviceId, SocialToken token);
  // Hands out the waiting sign-in once.
  std::optional<SocialToken> TakeSocialToken(const std::string& deviceId);

  // An identity verification that "getpassurl" started: whose it is and in which mode.
  struct PassTicket {
    int userKey = 0;
    int mode = 0;
  };
  static constexpr size_t kMaxPassTickets = 1000;
  // A random ticket that the verification page's address carries; past kMaxPassTickets waiting,
  // the oldest is forgotten.
  std::string IssuePassTicket(int userKey, int mode);
  std::optional<PassTicket> FindPassTicket(const std::string& ticket) const;
  // Hands out the ticket's verification once.
  std::optional<PassTicket> TakePassTicket(const std::string& ticket);

  void SavePrompt(int userKey, int taskId, std::string property);
  // Empty when nothing was saved.
  std::string LoadPrompt(int userKey, int taskId) const;

  // Adds an account as given (its key is assigned; an empty nickname gets a free sample nickname)
  // and returns a sign-in token. Throws std::invalid_argument when the nickname is taken.
  std::string Seed(Account account);

 private:
  Account& AddLocked(Account account);
  std::string IssueTokenLocked(int userKey);
  std::string RandomHexLocked(int length);
  const Account* FindByNicknameLocked(const std::string& nickname) const;
  Account* FindByNicknameLocked(const std::string& nickname);
  std::string FreeSampleNicknameLocked();

  mutable std::mutex mutex_;
  std::map<int, Account> accounts_;
  std::unordered_map<std::string, int> tokens_;
  std::map<std::string, SocialToken> socialTokens_;
  std::map<std::string, PassTicket> passTickets_;
  std::deque<std::string> passTicketOrder_;
  std::map<std::pair<int, int>, std::string> prompts_;
  int nextUserKey_ = 10001;
  std::mt19937_64 random_;
};

}  // namespace backend
