/*
 * Keeps accounts in memory behind one mutex, beside maps that lead from a sign-in token, a device
 * id or a verification ticket to what waits there. Registration and sign-in find or add an
 * account, then issue a random token, which AccountForToken later resolves to a user key and from
 * there to a copy of the account. Methods ending in Locked expect the caller to hold the mutex,
 * which is not recursive, so they must not call the public methods that lock it.
 */
#include "backend/stores/account_store.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "backend/api/result_codes.h"

namespace backend {
namespace {

// In hex digits of 4 bits each, so 40 of them spell 160 bits; pass tickets use the same length.
constexpr int kTokenLength = 40;

constexpr std::array<std::string_view, 8> kSampleNicknames = {
    "달빛서재", "별헤는밤", "푸른고래", "새벽감성", "이야기꾼", "구름산책", "책읽는고양이", "여름밤바다",
};

// The first three sample nicknames belong to accounts that exist from the start.
struct SampleAccount {
  int snsType;
  const char* snsId;
  int writerType;
  int level;
  int coins;
};
// Paired by index with kSampleNicknames, so reordering either list gives the accounts other names.
constexpr std::array<SampleAccount, 3> kSampleAccounts = {{
    {0, "", 1, 7, 320},
    {1, "kakao-5817230", 0, 3, 40},
    {2, "naver-a81f3c", 2, 12, 1500},
}};

constexpr int kNormalWriter = 1;
constexpr int kSampleWriterLevel = 15;

}  // namespace

// Takes no lock, since no other thread can reach a store still being built. The order of the
// additions fixes the user keys: 10001 to 10003 for the samples, 10004 for the writer, 10005 and
// 10006 for the restricted readers. The sample whispers in the book store name senders by these
// keys.
AccountStore::AccountStore() : random_(std::random_device{}()) {
  for (size_t i = 0; i < kSampleAccounts.size(); ++i) {
    const SampleAccount& sample = kSampleAccounts[i];
    Account account;
    account.nickname = std::string(kSampleNicknames[i]);
    account.snsType = sample.snsType;
    account.snsId = sample.snsId;
    account.writerType = sample.writerType;
    account.level = sample.level;
    // Experience follows the level at 120 a level: level 7 starts with 840.
    account.exp = sample.level * 120;
    account.coins = sample.coins;
    account.energy = kStartingEnergy;
    AddLocked(std::move(account));
  }
  Account writer;
  writer.nickname = kSampleWriterNickname;
  writer.snsType = kSampleWriterSnsType;
  writer.snsId = kSampleWriterSnsId;
  writer.writerType = kNormalWriter;
  writer.level = kSampleWriterLevel;
  writer.exp = kSampleWriterLevel * 120;
  writer.energy = kStartingEnergy;
  writer.coins = kSampleWriterCoins;
  AddLocked(std::move(writer));
  // Goes up by one for each nickname below, so the list order decides the kind: the first gets 1
  // (automatic), the second 2 (administrator).
  int blockType = 1;
  for (const char* nickname : {kAutoRestrictedNickname, kAdminRestrictedNickname}) {
    Account restricted;
    restricted.nickname = nickname;
    restricted.level = 2;
    restricted.exp = 2 * 120;
    restricted.energy = kStartingEnergy;
    restricted.blockType = blockType++;
    AddLocked(std::move(restricted));
  }
}

bool AccountStore::NicknameTaken(const std::string& nickname) const {
  std::lock_guard lock(mutex_);
  return FindByNicknameLocked(nickname) != nullptr;
}

AccountStore::Registration AccountStore::RegisterGuest(const std::string& nickname) {
  std::lock_guard lock(mutex_);
  // A guest is known by the nickname alone: the same nickname again is the same guest.
  if (Account* existing = FindByNicknameLocked(nickname)) {
    // A nickname held by a social account is merely taken; only a guest's own nickname means that
    // this guest is already registered.
    return {existing->snsType == 0 ? result::kAccountExists : result::kRegisterNicknameTaken, std::nullopt};
  }
  Account account;
  account.nickname = nickname;
  account.energy = kStartingEnergy;
  Account& added = AddLocked(std::move(account));
  // SignIn holds a copy of the account, so the caller keeps nothing that points into the map after
  // the lock is released.
  return {result::kOk, SignIn{added, IssueTokenLocked(added.userKey)}};
}

AccountStore::Registration AccountStore::RegisterSocial(const SocialSignUp& signUp) {
  std::lock_guard lock(mutex_);
  // The social identity is checked before the nickname: someone who signs up twice with the same
  // details is told that the account exists, not that the nickname is taken.
  for (const auto& [key, account] : accounts_) {
    if (account.snsType == signUp.snsType && account.snsId == signUp.snsId) {
      return {result::kAccountExists, std::nullopt};
    }
  }
  if (FindByNicknameLocked(signUp.nickname)) return {result::kRegisterNicknameTaken, std::nullopt};
  Account account;
  account.nickname = signUp.nickname;
  account.snsType = signUp.snsType;
  account.snsId = signUp.snsId;
  account.snsAccessToken = signUp.accessToken;
  account.birth = signUp.birth;
  account.marketingAgree = signUp.marketingAgree;
  account.signUpChannel = signUp.channel;
  account.energy = kStartingEnergy;
  Account& added = AddLocked(std::move(account));
  return {result::kOk, SignIn{added, IssueTokenLocked(added.userKey)}};
}

std::optional<AccountStore::SignIn> AccountStore::SignInByNickname(const std::string& nickname) {
  std::lock_guard lock(mutex_);
  Account* account = FindByNicknameLocked(nickname);
  if (!account) return std::nullopt;
  return SignIn{*account, IssueTokenLocked(account->userKey)};
}

std::optional<AccountStore::SignIn> AccountStore::SignInBySocial(int snsType, const std::string& snsId) {
  std::lock_guard lock(mutex_);
  for (auto& [key, account] : accounts_) {
    if (account.snsType == snsType && account.snsId == snsId) return SignIn{account, IssueTokenLocked(key)};
  }
  return std::nullopt;
}

// The result is a copy, so changing it does not reach the store; Update does that.
std::optional<Account> AccountStore::AccountForToken(const std::string& token) const {
  std::lock_guard lock(mutex_);
  auto token_it = tokens_.find(token);
  if (token_it == tokens_.end()) return std::nullopt;
  auto account_it = accounts_.find(token_it->second);
  if (account_it == accounts_.end()) return std::nullopt;
  return account_it->second;
}

std::optional<Account> AccountStore::FindByNickname(const std::string& nickname) const {
  std::lock_guard lock(mutex_);
  const Account* account = FindByNicknameLocked(nickname);
  if (!account) return std::nullopt;
  return *account;
}

// Ends this one sign-in; the user's other tokens keep working, and an unknown token changes
// nothing.
void AccountStore::RevokeToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  tokens_.erase(token);
}

void AccountStore::Delete(int userKey) {
  std::lock_guard lock(mutex_);
  accounts_.erase(userKey);
  std::erase_if(tokens_, [&](const auto& entry) { return entry.second == userKey; });
  // Prompts are keyed by (user, task), so first.first is the user key.
  std::erase_if(prompts_, [&](const auto& entry) { return entry.first.first == userKey; });
}

// `change` runs with the mutex held, so it must not call back into the store, which would lock the
// same mutex again. It must also leave userKey alone, because the map and the tokens find the
// account by the old value.
bool AccountStore::Update(int userKey, const std::function<void(Account&)>& change) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userKey);
  if (it == accounts_.end()) return false;
  change(it->second);
  return true;
}

void AccountStore::PutSocialToken(const std::string& deviceId, SocialToken token) {
  std::lock_guard lock(mutex_);
  // A newer sign-in from the same device replaces the one still waiting.
  socialTokens_[deviceId] = std::move(token);
}

std::optional<SocialToken> AccountStore::TakeSocialToken(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  auto it = socialTokens_.find(deviceId);
  if (it == socialTokens_.end()) return std::nullopt;
  SocialToken token = std::move(it->second);
  socialTokens_.erase(it);
  return token;
}

void AccountStore::SavePrompt(int userKey, int taskId, std::string property) {
  std::lock_guard lock(mutex_);
  prompts_[{userKey, taskId}] = std::move(property);
}

std::string AccountStore::LoadPrompt(int userKey, int taskId) const {
  std::lock_guard lock(mutex_);
  auto it = prompts_.find({userKey, taskId});
  return it == prompts_.end() ? std::string() : it->second;
}

// Fields other than the key and an empty nickname stay as given: energy is not raised to
// kStartingEnergy, so a default Account starts with 0.
std::string AccountStore::Seed(Account account) {
  std::lock_guard lock(mutex_);
  if (account.nickname.empty()) {
    account.nickname = FreeSampleNicknameLocked();
  } else if (FindByNicknameLocked(account.nickname)) {
    throw std::invalid_argument("a seeded account's nickname is taken");
  }
  Account& added = AddLocked(std::move(account));
  return IssueTokenLocked(added.userKey);
}

// Does not check the nickname; callers that need it unique look first, under the same lock. Keys
// only go up, so a deleted account's key is not given out again, and the returned reference
// survives later insertions into the std::map.
Account& AccountStore::AddLocked(Account account) {
  account.userKey = nextUserKey_++;
  int key = account.userKey;
  return accounts_.emplace(key, std::move(account)).first->second;
}

std::string AccountStore::IssueTokenLocked(int userKey) {
  std::string token;
  do {
    // Drawn again on a collision: emplace would keep the existing entry, and the new user would
    // receive a token that signs in as someone else.
    token = RandomHexLocked(kTokenLength);
  } while (tokens_.contains(token));
  tokens_.emplace(token, userKey);
  return token;
}

std::string AccountStore::RandomHexLocked(int length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // The generator yields 64-bit values, a range that 16 divides evenly, so each digit is equally
  // likely.
  for (int i = 0; i < length; ++i) text += kDigits[random_() % 16];
  return text;
}

std::string AccountStore::IssuePassTicket(int userKey, int mode) {
  std::lock_guard lock(mutex_);
  std::string ticket;
  do {
    ticket = RandomHexLocked(kTokenLength);
  } while (passTickets_.contains(ticket));
  passTickets_.emplace(ticket, PassTicket{userKey, mode});
  passTicketOrder_.push_back(ticket);
  // The map finds a ticket and the deque remembers its age, so both must drop the same one. With
  // 1000 waiting, the next ticket makes 1001 and the front one goes.
  while (passTicketOrder_.size() > kMaxPassTickets) {
    passTickets_.erase(passTicketOrder_.front());
    passTicketOrder_.pop_front();
  }
  return ticket;
}

// Leaves the ticket in place, so it can be looked up repeatedly until TakePassTicket spends it.
std::optional<AccountStore::PassTicket> AccountStore::FindPassTicket(const std::string& ticket) const {
  std::lock_guard lock(mutex_);
  auto it = passTickets_.find(ticket);
  if (it == passTickets_.end()) return std::nullopt;
  return it->second;
}

std::optional<AccountStore::PassTicket> AccountStore::TakePassTicket(const std::string& ticket) {
  std::lock_guard lock(mutex_);
  auto it = passTickets_.find(ticket);
  if (it == passTickets_.end()) return std::nullopt;
  PassTicket taken = it->second;
  passTickets_.erase(it);
  // Left in the deque, a spent ticket would still count towards the limit and push out waiting
  // ones early.
  std::erase(passTicketOrder_, ticket);
  return taken;
}

// Scans the accounts and compares bytes exactly, so a difference in case or spacing makes another
// nickname.
const Account* AccountStore::FindByNicknameLocked(const std::string& nickname) const {
  for (const auto& [key, account] : accounts_) {
    if (account.nickname == nickname) return &account;
  }
  return nullptr;
}

Account* AccountStore::FindByNicknameLocked(const std::string& nickname) {
  // The cast is valid because this overload runs on a non-const store, whose accounts are not
  // const objects.
  return const_cast<Account*>(std::as_const(*this).FindByNicknameLocked(nickname));
}

// Round 0 tries the plain names and later rounds append their number: once all eight are taken,
// the next result is the first name followed by 1. It ends because a finite set of accounts cannot
// hold every numbered name.
std::string AccountStore::FreeSampleNicknameLocked() {
  for (int round = 0;; ++round) {
    for (std::string_view sample : kSampleNicknames) {
      std::string nickname(sample);
      if (round > 0) nickname += std::to_string(round);
      if (!FindByNicknameLocked(nickname)) return nickname;
    }
  }
}

}  // namespace backend
