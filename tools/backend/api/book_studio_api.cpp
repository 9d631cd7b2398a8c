// The writing assistant's energy and book deletion of BookApi.
#include <algorithm>

#include "backend/api/api_support.h"
#include "backend/api/book_api.h"
#include "backend/api/book_result_codes.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_support.h"

namespace backend {
namespace {

using namespace result::book;

constexpr std::string_view kBadFieldMessage = "요청 값이 올바르지 않습니다.";

Reply BadField() { return api::ResultReply(result::kBadField, kBadFieldMessage); }
Reply NoBook() { return api::ResultReply(kNoBook, "작품을 찾을 수 없습니다."); }

// Shared reply of the three assistant routes. A useKey of 0 means that no energy was spent by this
// request.
Reply QuibReply(int err, std::string_view msg, int energy, int useKey, int type) {
  api::Json body;
  body["result"] = api::Result(err, msg);
  body["energy"] = energy;
  body["energy_use_key"] = useKey;
  body["type"] = type;
  return api::JsonReply(body);
}

}  // namespace

// Only reports whether the balance covers kQuibCost. Nothing is charged or recorded, so QuibUse
// tests the balance again for itself.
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
  // The test and the subtraction share one Update, so the balance tested is the balance charged.
  // The new figure is copied out for the reply, because `account` is the caller's const view.
  accounts_.Update(account.userKey, [&](Account& a) {
    enough = a.energy >= kQuibCost;
    if (enough) a.energy -= kQuibCost;
    energy = a.energy;
  });
  if (!enough) return QuibReply(result::kNotEnoughEnergy, "에너지가 부족합니다.", energy, 0, *type);
  // Reached only after the charge went through, so a refused request leaves neither a usage record
  // nor a spend. The amount is negative because energy went out.
  items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, "글쓰기 도우미", 0, -kQuibCost});
  // The key is taken and the spend stored under one lock, so no two spends share a key. The client
  // sends it back as `energy_use_key` to QuibRestore.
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
    // An unknown key, another user's spend and one refunded before get the same answer, kNoSpend.
    if (it == s.spends.end() || it->second.userKey != account.userKey || it->second.restored) return std::nullopt;
    // Marked before the energy is credited and inside the lock, so a repeated request finds the
    // spend restored and cannot credit it twice.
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
    // Chapters live in a map of their own and would stay behind without this loop. It has to run
    // before the book is erased, since the keys are read from the book.
    for (int key : book->chapterKeys) s.chapters.erase(key);
    s.books.erase(*bookKey);
    return true;
  });
  return deleted ? api::ResultReply(result::kOk, "작품이 삭제되었습니다.") : NoBook();
}

}  // namespace backend
