// The writing assistant's energy, book deletion and the creator dashboard of BookApi.
#include <algorithm>

#include "backend/api/api_support.h"
#include "backend/api/book_api.h"
#include "backend/api/book_result_codes.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_support.h"

namespace backend {
namespace {

using namespace result::book;

constexpr int kMaxPageSize = 100;
// `c_report_type` of a whisper's report (Dashboard_Story_DM).
constexpr int kWhisperReportType = 8;

constexpr std::string_view kBadFieldMessage = "요청 값이 올바르지 않습니다.";

Reply BadField() { return api::ResultReply(result::kBadField, kBadFieldMessage); }
Reply NoBook() { return api::ResultReply(kNoBook, "작품을 찾을 수 없습니다."); }

std::optional<std::pair<int, int>> Paging(const RecordedRequest& request) {
  std::optional<int> page = api::IntField(request, "page");
  std::optional<int> paginate = api::IntField(request, "paginate");
  if (!page || !paginate || *page < 1 || *paginate < 1 || *paginate > kMaxPageSize) return std::nullopt;
  return std::make_pair(*page, *paginate);
}

api::Json PageOf(const api::Json& items, int page, int paginate) {
  api::Json list;
  const int total = static_cast<int>(items.size());
  list["last_page"] = std::max(1, (total + paginate - 1) / paginate);
  list["total"] = total;
  list["data"] = api::Json::array();
  const long first = static_cast<long>(page - 1) * paginate;
  for (long i = first; i < total && i < first + paginate; ++i) list["data"].push_back(items[static_cast<size_t>(i)]);
  return list;
}

// The sample of a statistic by its kind: the fixture holds one reply per `sts_type`.
Reply StatisticsReply(const std::string& path, int stsType) {
  api::Json samples = FixtureStore::Shared().Reply(path);
  const std::string kind = std::to_string(stsType);
  if (!samples.contains(kind)) return BadField();
  return api::JsonReply(samples[kind]);
}

Reply QuibReply(int err, std::string_view msg, int energy, int useKey, int type) {
  api::Json body;
  body["result"] = api::Result(err, msg);
  body["energy"] = energy;
  body["energy_use_key"] = useKey;
  body["type"] = type;
  return api::JsonReply(body);
}

}  // namespace

Reply BookApi::QuibCheck(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "type");
  if (!type || *type < 0) return BadField();
  if (account.energy < kQuibCost) {
    return QuibReply(result::kNotEnoughEnergy, "에너지가 부족합니다.", account.energy, 0, *type);
  }
  return QuibReply(result::kOk, api::kSuccess, account.energy, 0, *type);
}

Reply BookApi::QuibUse(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "type");
  if (!type || *type < 0) return BadField();
  bool enough = false;
  int energy = 0;
  accounts_.Update(account.userKey, [&](Account& a) {
    enough = a.energy >= kQuibCost;
    if (enough) a.energy -= kQuibCost;
    energy = a.energy;
  });
  if (!enough) return QuibReply(result::kNotEnoughEnergy, "에너지가 부족합니다.", energy, 0, *type);
  items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, "글쓰기 도우미", 0, -kQuibCost});
  int useKey = books_.Locked([&](BookStore::State& s) {
    int key = s.nextSpendKey++;
    s.spends[key] = {account.userKey, *type, kQuibCost, false};
    return key;
  });
  return QuibReply(result::kOk, api::kSuccess, energy, useKey, *type);
}

// A spend is refunded once; the reply's `type` names the kind of assistant that was refunded.
Reply BookApi::QuibRestore(const RecordedRequest& request, const Account& account) {
  std::optional<int> useKey = api::IntField(request, "energy_use_key");
  if (!useKey || *useKey <= 0) return BadField();
  std::optional<BookStore::Spend> spend = books_.Locked([&](BookStore::State& s) -> std::optional<BookStore::Spend> {
    auto it = s.spends.find(*useKey);
    if (it == s.spends.end() || it->second.userKey != account.userKey || it->second.restored) return std::nullopt;
    it->second.restored = true;
    return it->second;
  });
  if (!spend) return QuibReply(kNoSpend, "환불할 사용 내역이 없습니다.", account.energy, *useKey, 0);
  int energy = account.energy;
  accounts_.Update(account.userKey, [&](Account& a) {
    a.energy += spend->amount;
    energy = a.energy;
  });
  return QuibReply(result::kOk, api::kSuccess, energy, *useKey, spend->type);
}

Reply BookApi::BookDelete(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  bool deleted = books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return false;
    for (int key : book->chapterKeys) s.chapters.erase(key);
    s.books.erase(*bookKey);
    return true;
  });
  return deleted ? api::ResultReply(result::kOk, "작품이 삭제되었습니다.") : NoBook();
}

Reply BookApi::AllStatistics(const RecordedRequest& request, const Account&) {
  std::optional<int> stsType = api::IntField(request, "sts_type");
  if (!stsType) return BadField();
  return StatisticsReply("studio/dashboard/allstatistics", *stsType);
}

Reply BookApi::BookStatistics(const RecordedRequest& request, const Account& account) {
  std::optional<int> stsType = api::IntField(request, "sts_type");
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!stsType || !bookKey) return BadField();
  if (!books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) != nullptr; }))
    return NoBook();
  return StatisticsReply("studio/dashboard/bookstatistics", *stsType);
}

Reply BookApi::AllCharacters(const RecordedRequest&, const Account&) {
  return api::JsonReply(FixtureStore::Shared().Reply("studio/dashboard/allcharacterlike5"));
}

Reply BookApi::BookCharacters(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  if (!books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) != nullptr; }))
    return NoBook();
  return api::JsonReply(FixtureStore::Shared().Reply("studio/dashboard/bookcharacterlike5"));
}

Reply BookApi::BookRating(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  if (!bookKey) return BadField();
  std::optional<std::string> name = books_.Locked([&](BookStore::State& s) -> std::optional<std::string> {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return std::nullopt;
    return book->name;
  });
  if (!name) return NoBook();
  api::Json body = FixtureStore::Shared().Reply("studio/bookchapterrated");
  body["chapter_rated"]["chapter_title"] = *name;
  return api::JsonReply(body);
}

// The sample's rows, one page at a time.
Reply BookApi::BookRatingList(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<std::pair<int, int>> paging = Paging(request);
  if (!bookKey || !paging) return BadField();
  if (!books_.Locked([&](BookStore::State& s) { return s.OwnBook(*bookKey, account.userKey) != nullptr; }))
    return NoBook();
  api::Json sample = FixtureStore::Shared().Reply("studio/bookchapterratedlist");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["chapter_rated"] = PageOf(sample["chapter_rated"]["data"], paging->first, paging->second);
  return api::JsonReply(body);
}

// Whispers of senders the writer has blocked are no longer listed.
Reply BookApi::WhisperList(const RecordedRequest& request, const Account& account) {
  std::optional<int> bookKey = api::IntField(request, "book_key");
  std::optional<std::pair<int, int>> paging = Paging(request);
  if (!bookKey || !paging) return BadField();
  return books_.Locked([&](BookStore::State& s) {
    BookStore::Book* book = s.OwnBook(*bookKey, account.userKey);
    if (!book) return NoBook();
    api::Json items = api::Json::array();
    for (auto it = book->whispers.rbegin(); it != book->whispers.rend(); ++it) {
      if (book->blockedSenders.count(it->senderKey)) continue;
      items.push_back({{"chapter_no", it->chapterNo},
                       {"chapter_title", it->chapterTitle},
                       {"whisper_key", it->key},
                       {"writer_user_key", account.userKey},
                       {"send_user_key", it->senderKey},
                       {"content", it->content},
                       {"create_dt", it->createDt}});
    }
    api::Json body;
    body["result"] = api::Result(result::kOk);
    body["whisper"] = PageOf(items, paging->first, paging->second);
    return api::JsonReply(body);
  });
}

Reply BookApi::WhisperBlock(const RecordedRequest& request, const Account& account) {
  std::optional<int> whisperKey = api::IntField(request, "whisper_key");
  std::optional<int> reportType = api::IntField(request, "c_report_type");
  std::optional<int> reportKey = api::IntField(request, "c_report_key");
  std::string content = api::TextField(request, "content");
  if (!whisperKey || !reportType || *reportType != kWhisperReportType || !reportKey || !api::IsValidUtf8(content)) {
    return BadField();
  }
  bool blocked = books_.Locked([&](BookStore::State& s) {
    for (auto& [key, book] : s.books) {
      if (book.ownerKey != account.userKey) continue;
      for (const BookStore::Whisper& w : book.whispers) {
        if (w.key != *whisperKey) continue;
        book.blockedSenders.insert(w.senderKey);
        return true;
      }
    }
    return false;
  });
  return blocked ? api::ResultReply(result::kOk, "차단되었습니다.")
                 : api::ResultReply(kNoWhisper, "쪽지를 찾을 수 없습니다.");
}

}  // namespace backend
