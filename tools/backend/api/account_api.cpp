/*
 * Answers the account calls of the backend's HTTP API. Each handler reads its fields from the
 * recorded request, checks them, asks the account store (for a writer's list also the book store)
 * and builds a JSON reply, with failures told by a code in the reply's `result` block. The route
 * group decides beforehand who may call: open handlers get the request alone, the others also the
 * caller's account and token. Accounts arrive as const, so a handler that changes one goes through
 * the store by `userKey`.
 */
#include "backend/api/account_api.h"

#include <cctype>

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/book_list_json.h"
#include "backend/api/home_lists.h"
#include "backend/api/result_codes.h"
#include "backend/api/sample_people.h"

namespace backend {
namespace {

// Counted in characters, not bytes: twenty Hangul syllables take 60 bytes in UTF-8 and still fit.
constexpr size_t kMaxNicknameCharacters = 20;
// Compared with the string's size, so this one is in bytes: 254 pass, 255 do not.
constexpr size_t kMaxEmailBytes = 254;
// The largest `paginate` a list call may ask for.
constexpr int kMaxPageSize = 100;
// Identity verification: User 1, Writer 2, Representative 3.
constexpr int kFirstPassMode = 1;
// Both ends of this range and of the social types below are accepted values.
constexpr int kLastPassMode = 3;
constexpr int kFirstSocialType = 1;  // Kakao
constexpr int kLastSocialType = 4;   // Apple
// `coin_key` 7 is the reward for a completed identity verification.
constexpr int kVerificationRewardKey = 7;
constexpr int kVerificationRewardCoins = 50;

constexpr std::string_view kBadFieldMessage = "요청 값이 올바르지 않습니다.";

// The common refusal for a missing or malformed field. Handlers return it before they write to a
// store, so a refused request changes nothing.
Reply BadField() { return api::ResultReply(result::kBadField, kBadFieldMessage); }

bool IsUsableEmail(std::string_view email) {
  if (email.empty() || email.size() > kMaxEmailBytes) return false;
  size_t at = email.find('@');
  if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
  std::string_view domain = email.substr(at + 1);
  size_t dot = domain.find('.');
  // The search for a dot comes before `back()`, which needs a domain that is not empty: for "a@"
  // the test ends at `npos`.
  if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return false;
  // Read as unsigned: with a signed char, the bytes of a non-ASCII letter would be negative and
  // fail the `<= ' '` test meant for blanks and control characters.
  for (unsigned char c : email) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return api::IsValidUtf8(email);
}

}  // namespace

// Keeps references and owns nothing, so both stores and the deployment must outlive this object.
AccountApi::AccountApi(AccountStore& accounts, BookStore& books, const Deployment& deployment)
    : accounts_(accounts), books_(books), deployment_(deployment) {}

// The helper may go when this returns, since the answers it binds refer to this object and not to
// the helper. This object must therefore live as long as the table serves requests. Paths are
// given without "/api/", and the method is POST unless named.
void AccountApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.Open("imageurl", &AccountApi::ImageUrl);
  routes.Open("nicknmcheck", &AccountApi::CheckNickname);
  routes.Open("register", &AccountApi::RegisterGuest);
  routes.Open("register4", &AccountApi::RegisterSocial);
  routes.Open("login", &AccountApi::Login);
  routes.Open("login2", &AccountApi::SocialLogin);
  routes.Open("snsgettoken", &AccountApi::SocialGetToken);
  routes.SignedIn("userinfo", &AccountApi::UserInfo, "GET");
  routes.SignedIn("logout", &AccountApi::Logout);
  routes.SignedIn("signout", &AccountApi::Signout);
  // Other users' profiles are public.
  routes.GuestToo("youuserinfo", &AccountApi::OtherUserInfo);
  routes.GuestToo("youbooklist1", &AccountApi::OtherBookList);
  routes.SignedIn("getpassurl", &AccountApi::PassUrl);
  routes.SignedIn("getglpassurl", &AccountApi::GlobalPassUrl);
  routes.SignedIn("item/updateparent", &AccountApi::ParentEmail);
  routes.SignedIn("rewardcoin", &AccountApi::RewardCoin);
}

// Zero doubles as "no such reward" for `RewardCoin`, so a key can only pay out with an amount
// other than 0.
int AccountApi::RewardCoins(int coinKey) { return coinKey == kVerificationRewardKey ? kVerificationRewardCoins : 0; }

// Validity is checked first because the character count below relies on well-formed UTF-8.
bool AccountApi::IsUsableNickname(std::string_view nickname) {
  if (!api::IsValidUtf8(nickname)) return false;
  size_t characters = 0;
  bool onlyBlanks = true;
  for (unsigned char c : nickname) {
    if (c < 0x20 || c == 0x7f) return false;
    // Counts the bytes that start a character and skips continuation bytes, which have the form
    // 10xxxxxx. "가a" is four bytes, two of them continuations, and counts as 2.
    if ((c & 0xc0) != 0x80) ++characters;
    if (c != ' ') onlyBlanks = false;
  }
  // An empty nickname skips the loop and fails here with a count of 0.
  return characters >= 1 && characters <= kMaxNicknameCharacters && !onlyBlanks;
}

// An empty birth passes because the field is optional at sign-up.
bool AccountApi::IsUsableBirth(std::string_view birth) {
  if (birth.empty()) return true;
  // The length test comes first, so the fixed positions read from here on exist.
  if (birth.size() != 10 || birth[4] != '-' || birth[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(birth[i]))) return false;
  }
  // "2011-04-09" gives month 4 and day 9.
  int month = (birth[5] - '0') * 10 + (birth[6] - '0');
  int day = (birth[8] - '0') * 10 + (birth[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

Reply AccountApi::ImageUrl(const RecordedRequest&) {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["Image_URL"] = deployment_.ImageBase();
  return api::JsonReply(body);
}

// Only a look: the answer reserves nothing, so registration relies on the store's own verdict and
// not on an earlier check.
Reply AccountApi::CheckNickname(const RecordedRequest& request) {
  std::string nickname = api::TextField(request, "nick_nm");
  if (!IsUsableNickname(nickname)) return BadField();
  if (accounts_.NicknameTaken(nickname)) {
    return api::ResultReply(result::kCheckNicknameTaken, "이미 사용 중인 닉네임입니다.");
  }
  return api::ResultReply(result::kOk, "사용 가능한 닉네임입니다.");
}

Reply AccountApi::RegisterGuest(const RecordedRequest& request) {
  std::string nickname = api::TextField(request, "nick_nm");
  if (!IsUsableNickname(nickname)) return BadField();
  AccountStore::Registration registration = accounts_.RegisterGuest(nickname);
  if (registration.err == result::kAccountExists) {
    return api::ResultReply(registration.err, "이미 가입된 계정입니다.");
  }
  // Any other error from the store is reported with the nickname message. Past this point the code
  // is `kOk`, and `signIn` is read on the strength of that.
  if (registration.err != result::kOk) return api::ResultReply(registration.err, "이미 사용 중인 닉네임입니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["access_token"] = registration.signIn->token;
  body["nick_nm"] = registration.signIn->account.nickname;
  return api::JsonReply(body);
}

// The app's key is checked before the fields, so a caller without it learns nothing about them.
Reply AccountApi::RegisterSocial(const RecordedRequest& request) {
  if (!VerifyKeyMatches(request)) return api::ResultReply(result::kBadVerifyKey, "인증되지 않은 앱입니다.");
  std::optional<int> snsType = api::IntField(request, "snstype");
  std::optional<int> marketing = api::IntField(request, "marketing_agree");
  std::optional<int> channel = api::IntField(request, "ctype");
  AccountStore::SocialSignUp signUp;
  signUp.snsId = api::TextField(request, "snsid");
  signUp.accessToken = api::TextField(request, "accessToken");
  signUp.nickname = api::TextField(request, "nicknm");
  signUp.birth = api::TextField(request, "birth");
  // Each optional is tested before it is dereferenced, so the order of these terms matters. The
  // marketing answer must be an explicit 0 or 1, while the channel may be any integer but has to
  // be there.
  if (!snsType || *snsType < kFirstSocialType || *snsType > kLastSocialType || !marketing ||
      (*marketing != 0 && *marketing != 1) || !channel || signUp.snsId.empty() || !IsUsableNickname(signUp.nickname) ||
      !IsUsableBirth(signUp.birth)) {
    return BadField();
  }
  signUp.snsType = *snsType;
  signUp.marketingAgree = *marketing == 1;
  signUp.channel = *channel;
  AccountStore::Registration registration = accounts_.RegisterSocial(signUp);
  if (registration.err == result::kAccountExists) {
    return api::ResultReply(registration.err, "이미 가입된 계정입니다.");
  }
  if (registration.err != result::kOk) return api::ResultReply(registration.err, "이미 사용 중인 닉네임입니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["access_token"] = registration.signIn->token;
  body["nick_nm"] = registration.signIn->account.nickname;
  return api::JsonReply(body);
}

Reply AccountApi::Login(const RecordedRequest& request) {
  std::string nickname = api::TextField(request, "nick_nm");
  if (!IsUsableNickname(nickname)) return BadField();
  std::optional<AccountStore::SignIn> signIn = accounts_.SignInByNickname(nickname);
  if (!signIn) return api::ResultReply(result::kNoAccount, "가입된 계정이 없습니다.");
  return SignInReply(*signIn);
}

// `ctype` must be present as at sign-up, though its value is not used here.
Reply AccountApi::SocialLogin(const RecordedRequest& request) {
  if (!VerifyKeyMatches(request)) return api::ResultReply(result::kBadVerifyKey, "인증되지 않은 앱입니다.");
  std::optional<int> snsType = api::IntField(request, "snstype");
  std::string snsId = api::TextField(request, "snsid");
  if (!snsType || *snsType < kFirstSocialType || *snsType > kLastSocialType || snsId.empty() ||
      !api::IntField(request, "ctype")) {
    return BadField();
  }
  std::optional<AccountStore::SignIn> signIn = accounts_.SignInBySocial(*snsType, snsId);
  if (!signIn) return api::ResultReply(result::kNoAccount, "가입된 계정이 없습니다.");
  return SignInReply(*signIn);
}

// The caller has no account token yet, so `token_key` alone says whose social sign-in is asked
// for.
Reply AccountApi::SocialGetToken(const RecordedRequest& request) {
  if (!VerifyKeyMatches(request)) return api::ResultReply(result::kBadVerifyKey, "인증되지 않은 앱입니다.");
  std::string deviceId = api::TextField(request, "token_key");
  if (deviceId.empty()) return BadField();
  std::optional<SocialToken> token = accounts_.TakeSocialToken(deviceId);
  // Nothing stored for the device has a code of its own, apart from the bad field of an empty key.
  if (!token) return api::ResultReply(result::kNoSocialToken, "로그인 정보가 없습니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["snstoken"]["sns_id"] = token->snsId;
  body["snstoken"]["sns_type"] = token->snsType;
  body["snstoken"]["accesstoken"] = token->accessToken;
  return api::JsonReply(body);
}

Reply AccountApi::UserInfo(const RecordedRequest&, const Account& account, const std::string&) {
  // This reply carries no result block.
  api::Json body;
  body["nick_nm"] = account.nickname;
  body["user_key"] = account.userKey;
  body["lv"] = account.level;
  body["exp"] = account.exp;
  body["coin_user"] = account.coins;
  body["energy_user"] = account.energy;
  body["minor"] = account.minor;
  body["di"] = account.di;
  body["parental_chk"] = account.parentalChk;
  return api::JsonReply(body);
}

// Revokes the token this call came with; the account itself stays.
Reply AccountApi::Logout(const RecordedRequest&, const Account&, const std::string& token) {
  accounts_.RevokeToken(token);
  return api::ResultReply(result::kOk, api::kSuccess);
}

// Unlike `Logout`, this deletes the account.
Reply AccountApi::Signout(const RecordedRequest&, const Account& account, const std::string&) {
  accounts_.Delete(account.userKey);
  return api::ResultReply(result::kOk, api::kSuccess);
}

// A registered account wins over a sample person of the same nickname, since the samples are asked
// only when the store finds none. The caller's account is not used, so a guest gets the same
// reply.
Reply AccountApi::OtherUserInfo(const RecordedRequest& request, const Account&, const std::string&) {
  std::string nickname = api::TextField(request, "nick_nm");
  if (!IsUsableNickname(nickname)) return BadField();
  std::optional<Account> other = accounts_.FindByNickname(nickname);
  if (!other) other = SamplePerson(nickname);
  if (!other) return api::ResultReply(result::kNoAccount, "존재하지 않는 사용자입니다.");
  api::Json body = {{"result", {{"err", result::kOk}, {"msg", api::kSuccess}}},
                    {"writer", other->writerType},
                    {"user_key", other->userKey},
                    {"nick_nm", other->nickname},
                    {"lv", other->level},
                    {"profile_url", other->profileUrl},
                    {"intro", "이야기를 사랑하는 " + other->nickname + "입니다."},
                    // A restricted account's profile is refused by the app; a blocked person's opens, dimmed.
                    {"block_type", other->blockType},
                    {"user_block_type", SamplePersonIsBlocked(nickname) ? 1 : 0}};
  return api::JsonReply(body);
}

Reply AccountApi::OtherBookList(const RecordedRequest& request, const Account&, const std::string&) {
  std::string nickname = api::TextField(request, "nick_nm");
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> pageSize = api::IntField(request, "paginate");
  // The null tests stand before the dereferences. Pages count from 1.
  if (!IsUsableNickname(nickname) || !page || *page < 1 || !pageSize || *pageSize < 1 || *pageSize > kMaxPageSize) {
    return BadField();
  }
  std::optional<Account> other = accounts_.FindByNickname(nickname);
  if (!other) other = SamplePerson(nickname);
  if (!other) return api::ResultReply(result::kNoAccount, "존재하지 않는 사용자입니다.");
  // What the writer has put out for readers, newest first.
  std::vector<api::Json> books = books_.Locked([&](BookStore::State& s) {
    std::vector<api::Json> published;
    // Walks the books from the highest key down, which yields newest first as long as later books
    // get higher keys.
    for (auto it = s.books.rbegin(); it != s.books.rend(); ++it) {
      if (it->second.ownerKey == other->userKey && api::IsPublished(s, it->second)) {
        published.push_back(api::BookListJson(s, it->second, *other));
      }
    }
    return published;
  });
  api::Json body = {{"result", {{"err", result::kOk}, {"msg", api::kSuccess}}}};
  // The whole list is built first and cut to the page afterwards, outside the lock's callback.
  body["booklist"] = home::PageOf(books, *page, *pageSize);
  return api::JsonReply(body);
}

Reply AccountApi::PassUrl(const RecordedRequest& request, const Account& account, const std::string&) {
  return PassUrlReply(request, account, "");
}

Reply AccountApi::GlobalPassUrl(const RecordedRequest& request, const Account& account, const std::string&) {
  return PassUrlReply(request, account, "&global=1");
}

// A wrong address gets its own message instead of the general one, under the same code.
Reply AccountApi::ParentEmail(const RecordedRequest& request, const Account& account, const std::string&) {
  std::string email = api::TextField(request, "parents_email");
  if (!IsUsableEmail(email)) return api::ResultReply(result::kBadField, "이메일 주소가 올바르지 않습니다.");
  // `account` is const, so the change is made on the stored record.
  accounts_.Update(account.userKey, [&](Account& stored) { stored.parentEmail = email; });
  return api::ResultReply(result::kOk, api::kSuccess);
}

Reply AccountApi::RewardCoin(const RecordedRequest& request, const Account& account, const std::string&) {
  std::optional<int> coinKey = api::IntField(request, "coin_key");
  // A missing key ends up as 0, just like an unknown one, and a reward other than 0 therefore
  // means that `coinKey` holds a value.
  int reward = coinKey ? RewardCoins(*coinKey) : 0;
  if (reward == 0) return BadField();
  bool given = false;
  int coins = 0;
  accounts_.Update(account.userKey, [&](Account& stored) {
    // `insert` reports true only for a key not yet in the set, which makes each reward a one-time
    // gift. With 100 coins, the first call for key 7 stores 150; a second leaves 150 and is
    // answered as already rewarded. Marking the key and adding the coins belong in the same
    // update.
    given = stored.rewardedCoinKeys.insert(*coinKey).second;
    if (given) stored.coins += reward;
    coins = stored.coins;
  });
  api::Json body;
  body["result"] = given ? api::Result(result::kOk) : api::Result(result::kAlreadyRewarded, "이미 보상을 받았습니다.");
  // The balance travels also with a refusal, so a caller that stores it keeps the right one.
  body["coin"] = coins;
  return api::JsonReply(body);
}

// Must match exactly; the three social handlers call this before anything else.
bool AccountApi::VerifyKeyMatches(const RecordedRequest& request) const {
  return request.Field("snsauth") == deployment_.snsauth;
}

// Shared by both sign-ins, so the app gets the same record whichever way the user came in. The
// registration replies carry only the token and the nickname.
Reply AccountApi::SignInReply(const AccountStore::SignIn& signIn) const {
  const Account& account = signIn.account;
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["user_key"] = account.userKey;
  body["access_token"] = signIn.token;
  body["nick_nm"] = account.nickname;
  body["writerchk"] = account.writerType;
  body["profile_url"] = account.profileUrl;
  body["image_url"] = deployment_.ImageBase();
  body["lv"] = account.level;
  body["exp"] = account.exp;
  body["coin_user"] = account.coins;
  body["energy_user"] = account.energy;
  body["minor"] = account.minor;
  body["di"] = account.di;
  body["parental_chk"] = account.parentalChk;
  body["sns_type"] = account.snsType;
  return api::JsonReply(body);
}

// `extra` lands in the middle of the query, so it is either empty or starts with '&'. Mode 2 from
// `GlobalPassUrl` gives "/pass/verify?mode=2&global=1&ticket=" followed by the ticket. The ticket
// is issued only after the mode has passed its range check.
Reply AccountApi::PassUrlReply(const RecordedRequest& request, const Account& account, std::string_view extra) const {
  std::optional<int> mode = api::IntField(request, "mode");
  if (!mode || *mode < kFirstPassMode || *mode > kLastPassMode) return BadField();
  // The page opens in a web view without the user's token; the ticket tells whose verification it is.
  const std::string ticket = accounts_.IssuePassTicket(account.userKey, *mode);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["pass_url"] =
      deployment_.baseUrl + "/pass/verify?mode=" + std::to_string(*mode) + std::string(extra) + "&ticket=" + ticket;
  return api::JsonReply(body);
}

}  // namespace backend
