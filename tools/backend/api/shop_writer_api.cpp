// The writer registration, bank account and income routes of ShopApi.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "backend/api/account_api.h"
#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/service_support.h"
#include "backend/api/shop_api.h"
#include "backend/api/shop_support.h"

namespace backend {
namespace {

using shop::BadField;
using shop::Fail;

constexpr size_t kMaxNameCharacters = 20;
// Both limits count digits only; dashes come on top.
constexpr size_t kMinAccountDigits = 8;
constexpr size_t kMaxAccountDigits = 20;
constexpr int kNormalWriter = 1;  // eWriterType::Normal
constexpr int kLastGender = 2;    // 0 not given, 1 male, 2 female
// The periods of the monthly income requests.
constexpr int kCurrentMonth = 1;
constexpr int kPrevMonth = 2;
// Together with the three rows of kThisMonth this makes 161 entries, four pages at 50 a page.
constexpr int kSingleSales = 158;
constexpr int kSingleSalePrice = 100;
constexpr int kSampleWithdrawals = 31;
constexpr int kSampleWithdrawPrice = 20000;

// Mail hosts and most mailboxes ignore case: one address, however it is typed.
std::string Folded(std::string_view email) {
  // Used for comparing only; the address is stored as it was typed. The lambda takes an unsigned
  // char because std::tolower is undefined for negative values.
  std::string folded(email);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

// Searches the reply that BankList sends, so the banks on offer are the ones accepted.
bool IsKnownBank(int key) {
  for (const api::Json& bank : shop::SampleList("banklist", "bank_list")) {
    if (bank.value("bank_key", 0) == key) return true;
  }
  return false;
}

// Digits with dashes between them, as people type account numbers.
bool IsUsableAccountNo(std::string_view text) {
  // 110-123-456789 has 12 digits and passes. A dash at either end fails, and so does empty text,
  // which has no digits.
  size_t digits = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      ++digits;
    else if (text[i] != '-' || i == 0 || i + 1 == text.size())
      return false;
  }
  return digits >= kMinAccountDigits && digits <= kMaxAccountDigits;
}

// Cuts the text at the month: 2025-11-03 10:00:00 becomes 2025-11. Two dates fall in the same
// month when these parts are equal, which relies on the format of NowText.
std::string MonthOf(const std::string& dateTime) { return dateTime.substr(0, 7); }

}  // namespace

// Builds the entries anew on each call from constants and the clock, without touching members, so
// callers need no lock. The user key matters only in that 0 or less gives no entries, and a period
// other than the two known ones gives none either.
std::vector<std::tuple<std::string, std::string, std::string, int>> ShopApi::IncomeOf(int userKey, int period) {
  // Sample sales, the same for every writer: this month more rows than one page holds, a little more money in
  // the previous month.
  struct Sale {
    int day;
    const char* time;
    const char* title;
    const char* content;
    int price;
  };
  static constexpr Sale kThisMonth[] = {
      {1, "09:10:00", "달빛 서고의 비밀 12화", "유료 회차 판매", 1500},
      {1, "13:42:10", "달빛 서고의 비밀 11화", "유료 회차 판매", 1200},
      {2, "20:05:33", "후원", "독자 후원 코인 정산", 3000},
  };
  static constexpr Sale kLastMonth[] = {
      {3, "10:00:00", "달빛 서고의 비밀 10화", "유료 회차 판매", 4500},
      {9, "18:30:00", "달빛 서고의 비밀 9화", "유료 회차 판매", 3900},
      {14, "11:11:11", "후원", "독자 후원 코인 정산", 5000},
      {21, "22:15:00", "달빛 서고의 비밀 8화", "유료 회차 판매", 2700},
      {27, "07:45:00", "월간 공모전 상금", "이벤트 보상", 10000},
  };
  std::vector<std::tuple<std::string, std::string, std::string, int>> entries;
  if (userKey <= 0) return entries;
  // The tables are written oldest first and read backwards, so the entries come out newest first.
  // The auto parameter lets one lambda take arrays of different lengths.
  auto add = [&](int monthsBack, const auto& sales) {
    for (auto it = std::rbegin(sales); it != std::rend(sales); ++it) {
      entries.emplace_back(shop::MonthDayText(monthsBack, it->day, it->time), it->title, it->content, it->price);
    }
  };
  if (period == kCurrentMonth) {
    add(0, kThisMonth);
    // Single chapter sales of the first day, newest first.
    for (int i = kSingleSales; i >= 1; --i) {
      char time[16];
      // Number 158 gives 02:38:38 and number 1 gives 00:01:01, all earlier than the table's first
      // sale at 09:10:00, so the whole list stays newest first. A count of 550 would reach
      // 09:10:10 and break that order.
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", i / 60 % 24, i % 60, i % 60);
      entries.emplace_back(shop::MonthDayText(0, 1, time), "달빛 서고의 비밀 " + std::to_string(i % 12 + 1) + "화",
                           "유료 회차 낱권 판매", kSingleSalePrice);
    }
  }
  if (period == kPrevMonth) add(1, kLastMonth);
  return entries;
}

// The caller must hold mutex_, since the writer's withdrawals are read here. Both months add up to
// 21500 + 26100 = 47600; one unsettled request of 20000 leaves 27600. Settled entries are not
// taken off, and a negative rest is reported as 0.
int ShopApi::WithdrawableLocked(int userKey, const Writer& writer) const {
  int income = 0;
  for (int period : {kCurrentMonth, kPrevMonth}) {
    for (const auto& entry : IncomeOf(userKey, period)) income += std::get<3>(entry);
  }
  for (const WithdrawEntry& w : writer.withdrawals) {
    if (!w.settled) income -= w.price;
  }
  return std::max(income, 0);
}

void ShopApi::SeedSampleWriter() {
  const std::optional<Account> writer = accounts_.FindByNickname(AccountStore::kSampleWriterNickname);
  // The sample account has to exist before this runs; otherwise no writer is seeded.
  if (!writer) return;
  Writer record;
  record.email = kSampleWriterEmail;
  record.personalInfo = 1;
  // Withdrawals of the months before, more than one page of the history holds, newest first.
  for (int monthsBack = 1; monthsBack <= kSampleWithdrawals; ++monthsBack)
    record.withdrawals.push_back(
        {kSampleWithdrawPrice + monthsBack * 100, shop::MonthDayText(monthsBack + 1, 3, "10:00:00"), true});
  // Held only for the insertion: the account lookup is done by now. The seeded history starts two
  // months back with 20100 and ends 32 months back with 23100. All of it is settled and none falls
  // in the current month, so it neither lowers the balance nor blocks a request.
  std::lock_guard lock(mutex_);
  writers_[writer->userKey] = record;
}

// Registers a writer with an email; bank, account number and holder may follow later through
// BankAccountEdit. Bank key 0 stands for none chosen and skips the lookup.
Reply ShopApi::WriterInsert(const RecordedRequest& request, const Account& account) {
  Writer writer;
  writer.email = api::TextField(request, "email");
  std::optional<int> bankKey = api::IntField(request, "bank_key");
  writer.accountNo = api::TextField(request, "account_no");
  writer.holder = api::TextField(request, "user_nm");
  std::optional<int> personalInfo = api::IntField(request, "personal_info");
  if (!shop::IsUsableEmail(writer.email) || !bankKey || (*bankKey != 0 && !IsKnownBank(*bankKey)) ||
      (!writer.accountNo.empty() && !IsUsableAccountNo(writer.accountNo)) ||
      (!writer.holder.empty() && !shop::IsUsableText(writer.holder, kMaxNameCharacters)) || !personalInfo ||
      (*personalInfo != 0 && *personalInfo != 1)) {
    return BadField();
  }
  writer.bankKey = *bankKey;
  writer.personalInfo = *personalInfo;
  {
    // Both tests and the insertion happen under one lock, so two requests at once cannot register
    // the same user or the same email.
    std::lock_guard lock(mutex_);
    if (writers_.count(account.userKey)) return Fail(shop::kWriterAlready, "이미 작가로 등록되어 있습니다.");
    for (const auto& [key, other] : writers_) {
      // Records made by JpWriterInsert have no email. They never match here, because the new
      // address has passed IsUsableEmail and is not empty.
      if (Folded(other.email) == Folded(writer.email)) return Fail(shop::kEmailTaken, "이미 사용 중인 이메일입니다.");
    }
    writers_[account.userKey] = writer;
  }
  // Runs after the lock is released, so mutex_ is not held while the account store is at work.
  accounts_.Update(account.userKey, [](Account& a) { a.writerType = kNormalWriter; });
  return api::ResultReply(result::kOk, "작가 등록이 완료되었습니다.");
}

Reply ShopApi::JpWriterInsert(const RecordedRequest& request, const Account& account) {
  Writer writer;
  writer.holder = api::TextField(request, "user_nm");
  writer.birth = api::TextField(request, "birth");
  std::optional<int> gender = api::IntField(request, "gender");
  std::optional<int> personalInfo = api::IntField(request, "personal_info");
  // Here the holder's name and personal_info 1 are required, whereas WriterInsert accepts an empty
  // name and 0.
  if (!shop::IsUsableText(writer.holder, kMaxNameCharacters) || writer.birth.empty() ||
      !AccountApi::IsUsableBirth(writer.birth) || !gender || *gender < 0 || *gender > kLastGender || !personalInfo ||
      *personalInfo != 1) {
    return BadField();
  }
  writer.gender = *gender;
  writer.personalInfo = 1;
  {
    std::lock_guard lock(mutex_);
    // Both registrations share writers_, so a user registered through one route is refused by the
    // other.
    if (writers_.count(account.userKey)) return Fail(shop::kWriterAlready, "이미 작가로 등록되어 있습니다.");
    writers_[account.userKey] = writer;
  }
  accounts_.Update(account.userKey, [](Account& a) { a.writerType = kNormalWriter; });
  return api::ResultReply(result::kOk, "작가 등록이 완료되었습니다.");
}

Reply ShopApi::BankList(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("banklist"));
}

// Tells the client the balance and whether the request button may work. A request already made
// this month blocks it, settled or not. Identity and bank account are not part of allow;
// WithdrawRequest tests them.
Reply ShopApi::WriterWithdraw(const RecordedRequest&, const Account& account) {
  std::lock_guard lock(mutex_);
  auto writer = writers_.find(account.userKey);
  if (writer == writers_.end()) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 볼 수 있습니다.");
  const int withdrawable = WithdrawableLocked(account.userKey, writer->second);
  const std::string month = MonthOf(shop::NowText());
  const bool pending = std::any_of(writer->second.withdrawals.begin(), writer->second.withdrawals.end(),
                                   [&](const WithdrawEntry& w) { return MonthOf(w.createDt) == month; });
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["withdraw"] = withdrawable;
  // The condition as a whole decides between 1 and 0, since && binds tighter than the question
  // mark.
  body["allow"] = withdrawable >= kMinimumWithdraw && !pending ? 1 : 0;
  return api::JsonReply(body);
}

Reply ShopApi::MonthlyIncome(const RecordedRequest& request, const Account& account) {
  std::optional<int> month = api::IntField(request, "type");
  if (!month || (*month != kCurrentMonth && *month != kPrevMonth)) return BadField();
  {
    // Needed for the lookup in writers_ only; the sum below uses nothing shared.
    std::lock_guard lock(mutex_);
    if (!writers_.count(account.userKey)) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 볼 수 있습니다.");
  }
  int income = 0;
  // Gives 21500 for the current month and 26100 for the previous one, the same figures
  // WithdrawableLocked adds up.
  for (const auto& entry : IncomeOf(account.userKey, *month)) income += std::get<3>(entry);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["monthlyIncome"] = income;
  return api::JsonReply(body);
}

Reply ShopApi::MonthlyIncomeList(const RecordedRequest& request, const Account& account) {
  std::optional<int> month = api::IntField(request, "type");
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  if (!month || (*month != kCurrentMonth && *month != kPrevMonth) || !page) return BadField();
  {
    std::lock_guard lock(mutex_);
    if (!writers_.count(account.userKey)) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 볼 수 있습니다.");
  }
  std::vector<api::Json> entries;
  for (const auto& [createDt, title, content, price] : IncomeOf(account.userKey, *month)) {
    // A list of pairs that each begin with a string becomes a JSON object, not an array.
    entries.push_back({{"create_dt", createDt}, {"title", title}, {"content", content}, {"price", price}});
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["IncomeList"] = shop::Paged(entries, *page);
  return api::JsonReply(body);
}

Reply ShopApi::WithdrawRequestList(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  if (!page) return BadField();
  std::vector<api::Json> entries;
  int sum = 0;
  {
    std::lock_guard lock(mutex_);
    auto writer = writers_.find(account.userKey);
    if (writer == writers_.end()) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 볼 수 있습니다.");
    for (const WithdrawEntry& w : writer->second.withdrawals) {
      entries.push_back({{"price", w.price}, {"create_dt", w.createDt}});
      // Adds up the whole history, not just the page sent: the 31 seeded entries make 31 * 20000 +
      // 100 * 496 = 669600.
      sum += w.price;
    }
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["withdrawrequest"] = shop::Paged(entries, *page);
  body["sum_price"] = sum;
  return api::JsonReply(body);
}

// The order of the checks decides which code the client gets when several things are wrong:
// registration, amount, identity, balance, month, bank account, registration number, holder. The
// new entry is written only after all of them have passed.
Reply ShopApi::WithdrawRequest(const RecordedRequest& request, const Account& account) {
  std::optional<int> price = api::IntField(request, "price");
  const std::string holder = api::TextField(request, "user_nm");
  const std::string resno1 = api::TextField(request, "resno1");
  const std::string resno2 = api::TextField(request, "resno2");
  if (!price || !api::IsValidUtf8(holder)) return BadField();
  // Held to the end, so the balance and month tests still hold when the entry is inserted. Two
  // requests at once cannot both spend the same money.
  std::lock_guard lock(mutex_);
  auto writer = writers_.find(account.userKey);
  if (writer == writers_.end()) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 신청할 수 있습니다.");
  Writer& w = writer->second;
  if (*price < kMinimumWithdraw || *price > kMaximumWithdraw)
    return Fail(shop::kWithdrawOutOfRange, "출금 신청 금액은 15,000원 이상 2,000,000원 이하입니다.");
  if (account.di.empty()) return Fail(shop::kWithdrawUnverified, "본인 인증 후 신청할 수 있습니다.");
  if (*price > WithdrawableLocked(account.userKey, w))
    return Fail(shop::kWithdrawOverflow, "출금 가능 금액을 넘었습니다.");
  // Read once, so the month tested and the date stored agree even when the month changes during
  // the call.
  const std::string now = shop::NowText();
  if (std::any_of(w.withdrawals.begin(), w.withdrawals.end(),
                  [&](const WithdrawEntry& e) { return MonthOf(e.createDt) == MonthOf(now); })) {
    return Fail(shop::kWithdrawPending, "이번 달 출금 신청이 이미 접수되었습니다.");
  }
  if (w.bankKey == 0 || w.accountNo.empty()) return Fail(shop::kNoBankAccount, "출금 계좌를 먼저 등록해 주세요.");
  // The registration number is checked and never kept.
  if (!shop::IsValidRegistrationNo(resno1, resno2))
    return Fail(shop::kBadRegistrationNo, "주민등록번호가 올바르지 않습니다.");
  // An exact comparison with the saved name; case and blanks count.
  if (holder != w.holder) return Fail(shop::kHolderMismatch, "예금주 이름이 계좌와 다릅니다.");
  // Goes to the front to keep the history newest first, the order WithdrawRequestList sends. From
  // now on the month test above refuses further requests until the month changes.
  w.withdrawals.insert(w.withdrawals.begin(), WithdrawEntry{*price, now});
  return api::ResultReply(result::kOk, "출금 신청이 접수되었습니다.");
}

Reply ShopApi::BankAccountEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> bankKey = api::IntField(request, "bank_key");
  const std::string accountNo = api::TextField(request, "account_no");
  const std::string holder = api::TextField(request, "user_nm");
  // Unlike at registration, nothing may be left out here: the bank must be listed and both texts
  // must be usable.
  if (!bankKey || !IsKnownBank(*bankKey) || !IsUsableAccountNo(accountNo) ||
      !shop::IsUsableText(holder, kMaxNameCharacters)) {
    return BadField();
  }
  std::lock_guard lock(mutex_);
  auto writer = writers_.find(account.userKey);
  if (writer == writers_.end()) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 바꿀 수 있습니다.");
  // The three fields change under one lock, so no reader sees the new number with the old bank or
  // holder.
  writer->second.bankKey = *bankKey;
  writer->second.accountNo = accountNo;
  writer->second.holder = holder;
  return api::ResultReply(result::kOk, "출금 계좌가 저장되었습니다.");
}

Reply ShopApi::WriterEmailEdit(const RecordedRequest& request, const Account& account) {
  const std::string email = api::TextField(request, "email");
  if (!shop::IsUsableEmail(email)) return BadField();
  std::lock_guard lock(mutex_);
  auto writer = writers_.find(account.userKey);
  if (writer == writers_.end()) return Fail(shop::kNotWriter, "작가로 등록된 사용자만 바꿀 수 있습니다.");
  for (const auto& [key, other] : writers_) {
    // The writer's own record is skipped, so changing only the case of one's own address is
    // allowed.
    if (key != account.userKey && Folded(other.email) == Folded(email))
      return Fail(shop::kEmailTaken, "이미 사용 중인 이메일입니다.");
  }
  writer->second.email = email;
  return api::ResultReply(result::kOk, "이메일이 변경되었습니다.");
}

// The writer record the settings show: the sample's fixed fields with what the writer saved.
Reply ShopApi::WriterInfo(const RecordedRequest&, const Account& account) {
  api::Json body = FixtureStore::Shared().Reply("writerinfo");
  // A reference into the local body, so each change to record below shows up in the reply.
  api::Json& record = body["book_writer"];
  record["user_key"] = account.userKey;
  std::lock_guard lock(mutex_);
  auto writer = writers_.find(account.userKey);
  if (writer == writers_.end()) {
    // The account's writer type decides when no record is kept: 0 is refused, while any other type
    // gets the sample with its own user key.
    if (account.writerType == 0) return Fail(service::kNotWriter, "작가 등록 정보가 없습니다.");
    return api::JsonReply(body);
  }
  record["email"] = writer->second.email;
  // Without a saved account number the sample's bank fields stay as they are.
  if (!writer->second.accountNo.empty()) {
    record["account_no"] = writer->second.accountNo;
    record["user_nm"] = writer->second.holder;
    for (const api::Json& bank : shop::SampleList("banklist", "bank_list"))
      if (bank.value("bank_key", 0) == writer->second.bankKey) record["bank_nm"] = bank.value("bank_nm", "");
  }
  return api::JsonReply(body);
}

}  // namespace backend
