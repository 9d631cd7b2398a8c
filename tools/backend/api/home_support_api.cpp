/*
 * Serves supports sent to writers, reports, pinned comments, block reasons, terms pages, the
 * sign-up event and missions. Register ties each path to a handler, which checks its fields first
 * and mostly tells a refusal by a result code in the body. A support is one record that the
 * sender's and the receiver's lists both read, and sample supports join it when a user first looks
 * at the received ones. The supports, reports and event entries are shared between threads under
 * mutex_; the account store, the comment store and the item hooks are called while it is not held.
 */
#include "backend/api/home_support_api.h"

#include <algorithm>

#include "backend/api/api_routes.h"
#include "backend/api/fixture_store.h"
#include "backend/api/home_lists.h"
#include "backend/api/result_codes.h"
#include "backend/api/world_page_samples.h"

namespace backend {
namespace {

// Result codes of these routes. The mission, event and block codes are the ones the client
// tells apart; the others are the backend's own choice.
constexpr int kNoWriter = 52;         // "item/support": no such user, or the user themself
constexpr int kAlreadyAnswered = 53;  // "support/getheartsubmit"
constexpr int kNoSupport = 54;        // "support/getheartsubmit"
constexpr int kNoSupportItem = 59;    // "item/support": not the sender's, spent already, or no heart or emoticon
constexpr int kMessageTooLong = 60;   // "item/support": longer than the heart's price buys
constexpr int kAlreadyReported = 55;  // "reportadd"
constexpr int kTooManyPinned = 56;    // "common/fixsort"
constexpr int kNotContentOwner = 57;  // "common/fixsort": only the commented content's owner pins
constexpr int kNoSuchComment = 58;    // "common/fixsort"
constexpr int kBlockNotice = 240;     // "blockdesc": the reply's msg is what the user reads
// The report type for which "blockdesc" checks for the one entry that has a notice of its own.
constexpr int kWorldCategoryReport = 4;
constexpr int kUserReport = 1;
constexpr int kOthersRestriction = 61;  // "blockdesc": a user's restriction is told to that user only
constexpr int kFreeTextReason = 0;      // "reportadd": the reason the client adds to every list, with its text
constexpr int kEventJoined = 1;         // "event/signupcheck", "event/signup"
constexpr int kEventOpen = 2;           // "event/signupcheck"
// Goes out with an empty "mission" array, so the client can tell "no entries" from a normal list.
constexpr int kNoMissionEntries = 1;    // "mission/mylist", "mission/mylistnauth"

constexpr int kSignUpEvent = 0;
constexpr int kAchievements = 0;
constexpr int kMissions = 1;
constexpr int kReleasePin = CommentStore::kNotPinned;
// Bounds both the type "viewterms" accepts and the index into the page titles, so a new terms page
// needs this number and a title changed together.
constexpr int kLastTermsType = 3;
// This limit and the next count code points, so an emoji of one code point uses up one character;
// a heart's price limit counts UTF-16 units instead.
constexpr size_t kMaxMessageCharacters = 100;
constexpr size_t kMaxReportCharacters = 500;

// eReportType values a report may name.
constexpr int kReportTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 31, 51, 71};
// eCommentType: WorldTalk 1, WorldCategory 2, Story 3.
constexpr int kFirstBoard = 1;
constexpr int kLastBoard = 3;

constexpr int kHeart = 3;
// A heart's message: one UTF-16 unit for every ten coins of its price (none below ten coins).
constexpr int kCoinsPerUnit = 10;
constexpr int kWriterSharePercent = 70;

// Skips continuation bytes (10xxxxxx) and counts each lead byte: 2 for one from 0xf0 up, which
// starts a four-byte sequence and needs a surrogate pair, and 1 for the rest. "가a" followed by an
// emoji gives 1 + 1 + 2 = 4. The text must be valid UTF-8, which the caller checks beforehand.
size_t Utf16Units(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xc0) == 0x80) continue;
    n += c >= 0xf0 ? 2 : 1;
  }
  return n;
}

// Counts code points by leaving out continuation bytes, so a four-byte emoji is 1 here but 2 in
// Utf16Units.
size_t CharacterCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xc0) != 0x80) ++n;
  return n;
}

bool IsReportType(int type) {
  return std::find(std::begin(kReportTypes), std::end(kReportTypes), type) != std::end(kReportTypes);
}

// Types with no text of their own get the general sentence, so every type accepted by IsReportType
// has an answer.
const char* BlockReason(int reportType) {
  switch (reportType) {
    case 1:
      return "운영 정책 위반(욕설 및 비방)으로 활동이 제한된 사용자입니다.";
    case 2:
      return "신고 누적으로 운영 정책 검토 중인 세계관입니다.";
    case 4:
      return "저작권 침해 신고로 게시가 중단된 페이지입니다.";
    default:
      return "운영 정책에 따라 제한된 콘텐츠입니다.";
  }
}

// Folds a missing field, one that is not a number and one of zero or below into a single empty
// result, so a handler needs one test for all of them. Where zero or a negative value has a
// meaning, handlers use IntField and set the range themselves.
std::optional<int> PositiveKey(const RecordedRequest& request, std::string_view name) {
  std::optional<int> key = api::IntField(request, name);
  if (!key || *key <= 0) return std::nullopt;
  return key;
}

using api::IntOf;

}  // namespace

HomeSupportApi::HomeSupportApi(AccountStore& accounts, CommentStore& comments, const Deployment& deployment)
    : accounts_(accounts), comments_(comments), deployment_(deployment) {}

// The kind of registration decides who gets through: SignedIn paths refuse a request without a
// valid token, GuestToo paths serve a guest but still refuse a bad token. The handlers themselves
// do not check the token again.
void HomeSupportApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("item/support", &HomeSupportApi::UseSupportItem);
  routes.SignedIn("support/getheartcnt", &HomeSupportApi::HeartCount);
  routes.SignedIn("support/getheartlist", &HomeSupportApi::ReceivedHearts);
  routes.SignedIn("support/sendheartlist", &HomeSupportApi::SentHearts);
  routes.SignedIn("support/getheartsubmit", &HomeSupportApi::SubmitHeart);
  routes.SignedIn("level/gainaspair", &HomeSupportApi::GainAsPair);
  routes.SignedIn("reportlist", &HomeSupportApi::ReportList);
  routes.SignedIn("reportadd", &HomeSupportApi::ReportAdd);
  routes.SignedIn("common/fixsort", &HomeSupportApi::FixSort);
  // A restricted world or page shows its reason to whoever opens it, a guest too.
  routes.GuestToo("blockdesc", &HomeSupportApi::BlockDesc);
  // The terms are shown before and without a sign-in too.
  routes.GuestToo("viewterms", &HomeSupportApi::ViewTerms);
  routes.SignedIn("event/signupcheck", &HomeSupportApi::EventCheck);
  routes.SignedIn("event/signup", &HomeSupportApi::EventJoin);
  routes.SignedIn("mission/mylist", &HomeSupportApi::MissionList);
  // The same handler serves both mission paths. It takes the account as a pointer, which may be
  // null, and leaves out the achievements in that case.
  routes.Open("mission/mylistnauth", &HomeSupportApi::MissionList);
  // The terms pages that "viewterms" points at.
  table.AddPrefix("GET", "/web/terms/", [](const RecordedRequest& request) {
    // The position in this table is the terms type, from 0 to kLastTermsType.
    static constexpr const char* kTitles[] = {"서비스 이용약관", "유료 서비스 이용약관", "개인정보 처리방침",
                                              "운영정책"};
    std::string which = request.path.substr(std::string_view("/web/terms/").size());
    // Accepts exactly one digit from 0 to 3. An empty rest, "9" and "12" all become -1 and end in
    // the 404 below, so the table is never read out of range.
    int index = which.size() == 1 && which[0] >= '0' && which[0] <= '0' + kLastTermsType ? which[0] - '0' : -1;
    if (index < 0) return Reply{404, "<!doctype html><title>404</title>", "text/html; charset=utf-8"};
    std::string title = kTitles[index];
    return Reply{200,
                 "<!doctype html><html lang=\"ko\"><meta charset=\"utf-8\"><title>" + title + "</title><body><h1>" +
                     title +
                     "</h1><p>본 약관은 루멘덱 서비스의 이용 조건을 정합니다.</p>"
                     // The app's bar asks the page back to its top.
                     "<script>function setTop(){window.scrollTo(0,0);}</script></body></html>",
                 "text/html; charset=utf-8"};
  });
}

// ---- supports ---------------------------------------------------------------------------------

std::optional<std::string> HomeSupportApi::NicknameOf(int userKey) {
  // Stays empty unless the callback runs, which is how callers tell an unknown key from a known
  // one.
  std::optional<std::string> nickname;
  // Update is the store's only lookup by key; the change leaves the account as it was.
  accounts_.Update(userKey, [&](Account& a) { nickname = a.nickname; });
  return nickname;
}

// Gives a user the sample supports once. The caller must hold mutex_, since the seeded set, the
// key counter and the list all change here. Inserting the user key both tests and marks, so later
// calls return at once.
void HomeSupportApi::SeedReceivedLocked(const Account& account) {
  if (!seededUsers_.insert(account.userKey).second) return;
  for (const api::Json& sample : home::SampleItems("support/getheartlist", "heartlist")) {
    Support s;
    // Samples draw on the same counter as real supports, so a key names one support across all
    // users.
    s.key = nextSupportKey_++;
    s.fromNickname = sample.value("nick_nm", "");
    s.toUser = account.userKey;
    s.toNickname = account.nickname;
    s.itemName = sample.value("item_nm", "");
    s.itemType = IntOf(sample, "item_type");
    s.imgUrl = sample.value("img_url", "");
    s.message = sample.value("message", "");
    s.coin = IntOf(sample, "coin");
    s.writerPrice = IntOf(sample, "writerprice");
    s.createDt = sample.value("create_dt", "");
    s.emoticon = IntOf(sample, "emoticon");
    // The field name is spelled this way in the samples and in the replies, so it has to stay as
    // it is.
    s.answered = IntOf(sample, "accetp_type") == 1;
    s.senderBlockType = IntOf(sample, "user_block_type");
    // Each sample goes in at the front, so A, B, C are stored as C, B, A ahead of the existing
    // entries. The lists are read from the back, which shows newer supports first and then the
    // samples in their own order A, B, C.
    supports_.insert(supports_.begin(), s);  // the samples are older than anything sent here
  }
}

// Turns one stored support into either side's view: the sender sees the writer's nickname, the
// writer sees the sender's. An answer the writer gives shows in both, as both read the same
// record.
api::Json HomeSupportApi::HeartOf(const Support& s, bool sent) const {
  api::Json h;
  h["support_key"] = s.key;
  h["emoticon"] = s.emoticon;
  h["nick_nm"] = sent ? s.toNickname : s.fromNickname;
  h["item_nm"] = s.itemName;
  h["item_type"] = s.itemType;
  h["img_url"] = s.imgUrl;
  h["accetp_type"] = s.answered ? 1 : 0;
  h["message"] = s.message;
  h["coin"] = s.coin;
  h["price"] = s.coin;
  h["writerprice"] = s.writerPrice;
  h["create_dt"] = s.createDt;
  // Only the writer blocks: the sender's list names the writer as ever.
  h["user_block_type"] = sent ? 0 : s.senderBlockType;
  return h;
}

// Spending the item comes after every check on the request, so a support refused for its fields,
// its writer or its message length costs the sender nothing.
Reply HomeSupportApi::UseSupportItem(const RecordedRequest& request, const Account& account) {
  std::optional<int> itemBuyKey = PositiveKey(request, "itembuy_key");
  std::optional<int> writerKey = PositiveKey(request, "wuser_key");
  std::string message = api::TextField(request, "message");
  if (!itemBuyKey || !writerKey || !api::IsValidUtf8(message) || CharacterCount(message) > kMaxMessageCharacters) {
    return home::BadField();
  }
  // The user's own key is turned into "no writer" before any lookup, so a support to oneself gets
  // the same reply as one to an unknown user.
  std::optional<std::string> writer = *writerKey == account.userKey ? std::nullopt : NicknameOf(*writerKey);
  if (!writer) return api::ResultReply(kNoWriter, "응원할 작가를 찾을 수 없습니다.");
  // The hook may be unset, in which case no item is found. The spend hook below is called without
  // such a test, so the two have to be set together.
  std::optional<api::Json> item = items_.unspent ? items_.unspent(account.userKey, *itemBuyKey) : std::nullopt;
  if (!item) return api::ResultReply(kNoSupportItem, "사용할 수 있는 응원 아이템이 아닙니다.");
  const int coin = IntOf(*item, "coin");
  const int itemType = IntOf(*item, "item_type");
  // The division rounds down: a 45-coin heart allows 4 units, so a message of 5 is refused. A
  // negative price is raised to zero first, since the result is unsigned.
  const size_t limit = static_cast<size_t>(std::max(coin, 0) / kCoinsPerUnit);
  if (itemType == kHeart && limit > 0 && Utf16Units(message) > limit)
    return api::ResultReply(kMessageTooLong, "응원 메시지가 너무 깁니다.");
  // The item was unspent a moment ago, but another request may have used it since. The result of
  // spend decides, and nothing is stored when it refuses.
  if (!items_.spend(account.userKey, *itemBuyKey))
    return api::ResultReply(kNoSupportItem, "사용할 수 있는 응원 아이템이 아닙니다.");
  Support s;
  s.fromUser = account.userKey;
  s.fromNickname = account.nickname;
  s.toUser = *writerKey;
  s.toNickname = *writer;
  s.itemName = item->value("item_nm", "");
  s.itemType = itemType;
  s.imgUrl = item->value("thumbnail_url", "");
  s.message = message;
  s.coin = coin;
  // Multiplies before dividing, as 70 / 100 would be 0 in whole numbers. 45 coins give 3150 / 100
  // = 31, with the fraction dropped.
  s.writerPrice = coin * kWriterSharePercent / 100;
  s.createDt = home::NowText();
  {
    // The key is taken and the record appended under one lock, so supports sent here lie in the
    // list in the order of their keys.
    std::lock_guard lock(mutex_);
    s.key = nextSupportKey_++;
    supports_.push_back(std::move(s));
  }
  return api::ResultReply(result::kOk, "응원을 보냈습니다.");
}

Reply HomeSupportApi::HeartCount(const RecordedRequest&, const Account& account) {
  std::lock_guard lock(mutex_);
  // Seeding first keeps the count in step with the list: a user who asks for the count before
  // opening the list already has the samples included.
  SeedReceivedLocked(account);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["heartcnt"] =
      std::count_if(supports_.begin(), supports_.end(), [&](const Support& s) { return s.toUser == account.userKey; });
  return api::JsonReply(body);
}

Reply HomeSupportApi::ReceivedHearts(const RecordedRequest& request, const Account& account) {
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!paging) return home::BadField();
  // The entries are copied out under the lock; paging and writing the reply need no lock and
  // happen after it is released.
  std::vector<api::Json> hearts;
  {
    std::lock_guard lock(mutex_);
    SeedReceivedLocked(account);
    // New supports are appended, so walking from the back gives newest first.
    for (auto it = supports_.rbegin(); it != supports_.rend(); ++it)
      if (it->toUser == account.userKey) hearts.push_back(HeartOf(*it, false));
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["heartlist"] = home::PageOf(hearts, paging->first, paging->second);
  return api::JsonReply(body);
}

Reply HomeSupportApi::SentHearts(const RecordedRequest& request, const Account& account) {
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!paging) return home::BadField();
  std::vector<api::Json> hearts;
  {
    // No seeding here: the samples are supports received by the user, so they add nothing to the
    // sent list.
    std::lock_guard lock(mutex_);
    for (auto it = supports_.rbegin(); it != supports_.rend(); ++it)
      if (it->fromUser == account.userKey) hearts.push_back(HeartOf(*it, true));
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["heartlist"] = home::PageOf(hearts, paging->first, paging->second);
  return api::JsonReply(body);
}

Reply HomeSupportApi::SubmitHeart(const RecordedRequest& request, const Account& account) {
  std::optional<int> supportKey = PositiveKey(request, "support_key");
  std::optional<int> emoticon = api::IntField(request, "emoticon");
  if (!supportKey || !emoticon || *emoticon < 0) return home::BadField();
  // Held to the end of the handler, so looking up, testing and marking the answer form one step.
  // Two answers sent at once cannot both find the support unanswered.
  std::lock_guard lock(mutex_);
  // Samples have no key until they are seeded, so this must come before the search.
  SeedReceivedLocked(account);
  // The receiver has to match as well as the key. A support that belongs to someone else gets the
  // same reply as one that does not exist.
  auto it = std::find_if(supports_.begin(), supports_.end(),
                         [&](const Support& s) { return s.key == *supportKey && s.toUser == account.userKey; });
  if (it == supports_.end()) return api::ResultReply(kNoSupport, "받은 응원을 찾을 수 없습니다.");
  if (it->answered) return api::ResultReply(kAlreadyAnswered, "이미 답장한 응원입니다.");
  it->answered = true;
  // Zero is accepted, so "answered" and not the emoticon number tells whether a reply was given.
  it->emoticon = *emoticon;
  return home::Ok();
}

Reply HomeSupportApi::GainAsPair(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = PositiveKey(request, "world_key");
  std::optional<int> expType = api::IntField(request, "exp_type");
  std::string content = api::TextField(request, "content");
  if (!worldKey || !expType || *expType < 0 || !api::IsValidUtf8(content) ||
      CharacterCount(content) > kMaxReportCharacters) {
    return home::BadField();
  }
  return home::Ok();
}

// ---- reports, pins and blocks ------------------------------------------------------------------

// The reasons of one report type, from the samples.
std::vector<api::Json> HomeSupportApi::ReasonsOf(int reportType) {
  const api::Json sample = FixtureStore::Shared().Reply("report_reasons");
  const std::string key = std::to_string(reportType);
  // The tests run from the outside in because operator[] on a const JSON object may not be used
  // with a missing key. A type with no reasons gives an empty list.
  if (!sample.contains("by_type") || !sample["by_type"].contains(key) || !sample["by_type"][key].is_array()) return {};
  const api::Json& reasons = sample["by_type"][key];
  // Copied, because the sample is a local that ends with this function.
  return std::vector<api::Json>(reasons.begin(), reasons.end());
}

Reply HomeSupportApi::ReportList(const RecordedRequest& request, const Account&) {
  std::optional<int> type = api::IntField(request, "c_report_type");
  if (!type || !IsReportType(*type)) return home::BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // A valid type for which the samples hold nothing answers kOk with an empty array.
  body["report_list"] = ReasonsOf(*type);
  return api::JsonReply(body);
}

Reply HomeSupportApi::ReportAdd(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "report_type");
  std::optional<int> target = PositiveKey(request, "target_key");
  std::optional<int> reason = api::IntField(request, "c_report_key");
  std::string content = api::TextField(request, "content");
  if (!type || !IsReportType(*type) || !target || !reason || !api::IsValidUtf8(content) ||
      CharacterCount(content) > kMaxReportCharacters) {
    return home::BadField();
  }
  // A listed reason of that type, or the free-text one with a text.
  std::vector<api::Json> reasons = ReasonsOf(*type);
  const bool listed = std::any_of(reasons.begin(), reasons.end(),
                                  [&](const api::Json& r) { return IntOf(r, "c_report_key") == *reason; });
  // Reason 77, if not listed for the type, is refused; reason 0 with a text passes without being
  // listed, and reason 0 with an empty text passes only if it is listed.
  if (!listed && !(*reason == kFreeTextReason && !content.empty())) return home::BadField();
  std::lock_guard lock(mutex_);
  // The insert checks and records in one step. The reason and the text are not part of the key, so
  // reporting the same target again for another reason is refused too. It comes after the checks
  // above, so a request refused by them does not use up the user's report.
  if (!reports_.emplace(account.userKey, *type, *target).second) {
    return api::ResultReply(kAlreadyReported, "이미 신고한 대상입니다.");
  }
  return api::ResultReply(result::kOk, "신고가 접수되었습니다.");
}

Reply HomeSupportApi::FixSort(const RecordedRequest& request, const Account& account) {
  std::optional<int> board = api::IntField(request, "key_type");
  // The field name is spelled as the client sends it. Parsing without exceptions turns broken text
  // such as "[{" into a discarded value, which the next test refuses.
  api::Json list = api::Json::parse(api::TextField(request, "fixudpate"), nullptr, false);
  if (!board || *board < kFirstBoard || *board > kLastBoard || list.is_discarded() || !list.is_array() ||
      list.empty()) {
    return home::BadField();
  }
  CommentStore::PinChanges changes;
  // All entries are checked before the store is called, so a bad one late in the list leaves every
  // pin as it was.
  for (const api::Json& item : list) {
    if (!item.is_object() || !item.contains("key") || !item.contains("sort") || !item["key"].is_number_integer() ||
        !item["sort"].is_number_integer()) {
      return home::BadField();
    }
    int key = item["key"].get<int>();
    int sort = item["sort"].get<int>();
    // A sort is either the release value, which takes the pin away, or a place from 1 to
    // kMaxPinned.
    if (key <= 0 || (sort != kReleasePin && (sort < 1 || sort > static_cast<int>(kMaxPinned)))) return home::BadField();
    changes.emplace_back(key, sort);
  }
  // The board's own list shows the pins.
  switch (comments_.Pin(*board, changes, account.userKey)) {
    case CommentStore::PinResult::Pinned:
      return home::Ok();
    case CommentStore::PinResult::TooMany:
      return api::ResultReply(kTooManyPinned, "고정 댓글은 3개까지 등록할 수 있습니다.");
    case CommentStore::PinResult::NotOwner:
      return api::ResultReply(kNotContentOwner, "글의 주인만 댓글을 고정할 수 있습니다.");
    // Leaves the switch for the reply at the end of the function.
    case CommentStore::PinResult::Unknown:
      break;
  }
  return api::ResultReply(kNoSuchComment, "존재하지 않는 댓글입니다.");
}

Reply HomeSupportApi::BlockDesc(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "report_type");
  std::optional<int> target = PositiveKey(request, "target_key");
  if (!type || !IsReportType(*type) || !target) return home::BadField();
  // Why an account is restricted is that account's own business; a guest has none.
  if (*type == kUserReport && (account.userKey <= 0 || *target != account.userKey))
    return api::ResultReply(kOthersRestriction, "본인의 제한 사유만 확인할 수 있습니다.");
  // One entry's restriction is told in a notice of the server's own instead of a reason.
  if (*type == kWorldCategoryReport && *target == world::kWriterRestrictedEntry)
    return api::ResultReply(kBlockNotice, world::kWriterRestrictedNotice);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // The text follows from the report type alone; the target does not change it.
  body["block"]["content"] = BlockReason(*type);
  return api::JsonReply(body);
}

Reply HomeSupportApi::ViewTerms(const RecordedRequest& request, const Account&) {
  std::optional<int> termsType = api::IntField(request, "terms_type");
  std::string country = api::TextField(request, "countrycode");
  // Exactly two capital ASCII letters: "KR" passes, "KOR" and "kr" do not. The code can therefore
  // go into the address below without escaping.
  if (!termsType || *termsType < 0 || *termsType > kLastTermsType || country.size() != 2 ||
      !std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return home::BadField();
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // The path has to match the prefix that Register serves: type 2 and "KR" give
  // "/web/terms/2?country=KR" after the base URL.
  body["URL"] = deployment_.baseUrl + "/web/terms/" + std::to_string(*termsType) + "?country=" + country;
  return api::JsonReply(body);
}

// ---- the sign-up event and missions ------------------------------------------------------------

Reply HomeSupportApi::EventCheck(const RecordedRequest& request, const Account& account) {
  std::optional<int> event = api::IntField(request, "event_type");
  if (!event) return home::BadField();
  // kOk means here that no such event is running. An event the user may join answers kEventOpen
  // and one already joined answers kEventJoined, so kOk is not the go-ahead.
  if (*event != kSignUpEvent) return api::ResultReply(result::kOk, "진행 중인 이벤트가 없습니다.");
  std::lock_guard lock(mutex_);
  if (eventJoined_.count(account.userKey)) return api::ResultReply(kEventJoined, "이미 참여한 이벤트입니다.");
  return api::ResultReply(kEventOpen, "참여할 수 있는 이벤트입니다.");
}

Reply HomeSupportApi::EventJoin(const RecordedRequest& request, const Account& account) {
  std::optional<int> event = api::IntField(request, "event_type");
  if (!event || *event != kSignUpEvent) return home::BadField();
  {
    // The user is marked as joined before the energy is added, so of two requests sent at once
    // just one gets past the insert. The lock ends with this block, ahead of the call into the
    // account store.
    std::lock_guard lock(mutex_);
    if (!eventJoined_.insert(account.userKey).second) {
      return api::ResultReply(kEventJoined, "이미 참여한 이벤트입니다.");
    }
  }
  // The request's copy of the account is the fallback. When the update runs, the reply takes the
  // balance from inside it, which includes changes made since that copy was read.
  int energy = account.energy;
  accounts_.Update(account.userKey, [&](Account& a) {
    a.energy += kEventEnergy;
    energy = a.energy;
  });
  api::Json body;
  body["result"] = api::Result(result::kOk, "에너지가 지급되었습니다.");
  body["energy"] = energy;
  return api::JsonReply(body);
}

// Serves missions and achievements. A null account stands for a guest, who still gets the missions
// but no achievements.
Reply HomeSupportApi::MissionList(const RecordedRequest& request, const Account* account) {
  std::optional<int> type = api::IntField(request, "mission_type");
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!type || (*type != kAchievements && *type != kMissions) || !bookKey || !api::IntField(request, "sort")) {
    return home::BadField();
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["mission"] = api::Json::array();
  if (*type == kMissions) {
    // Missions are the same for every caller and ignore the book key; it narrows just the
    // achievements.
    for (const api::Json& m : home::SampleItems("mission/mylist", "missions")) body["mission"].push_back(m);
  } else if (account) {
    // A guest has no books, so no achievements.
    for (const api::Json& a : home::SampleItems("mission/mylist", "achievements")) {
      // Book key 0 asks for the achievements of all books; another key keeps those of that book.
      if (*bookKey == 0 || IntOf(a, "book_key") == *bookKey) body["mission"].push_back(a);
    }
  }
  // Decided after the list is filled, so a guest's achievements, a book with no entries and empty
  // samples all get this code.
  if (body["mission"].empty()) body["result"] = api::Result(kNoMissionEntries, "내역이 없습니다.");
  return api::JsonReply(body);
}

}  // namespace backend
