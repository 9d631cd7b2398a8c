/*
 * Answers word searches over fixed sample rows built in memory. Worlds, Books, Writers and Tags
 * each fill a function-local static list on their first call, which C++ initialises once even when
 * threads arrive together, then scan it and return copies of the matching rows in list order.
 * TagWorlds instead builds its rows on each call from the table of sized tags. World rows pass
 * through WorldStore::World and WorldListJson, while the other rows have their JSON fields written
 * out directly.
 */
#include "backend/api/search_samples.h"

#include <string>

#include "backend/api/world_list_json.h"
#include "backend/stores/world_store.h"

namespace backend::search {

namespace {

constexpr int kSeriesWorlds = 40;
constexpr int kSeriesBooks = 45;
constexpr int kSeriesWriters = 35;
constexpr int kStorytellers = 1000;
constexpr int kFillerTags = 35;
constexpr int kFirstFillerTag = 911;
// Key ranges that must stay apart: series worlds take 5001 to 5040, series books 8001 to 8045, and
// tag worlds lie between 6101 and 6331.
constexpr int kFirstSeriesWorld = 5001;
constexpr int kFirstSeriesBook = 8001;
constexpr int kFirstTagWorld = 6000;

struct SizedTag {
  int key;
  const char* name;
  int worlds;
};

constexpr SizedTag kSizedTags[] = {
    {kTag31, "용사 전설", 31},
    {kTag30, "용사 학교", 30},
    {kTag29, "용사 파티", 29},
    {kEmptyTag, "용사의 무덤", 0},
};

std::string Numbered(const char* before, int n, const char* after = "") { return before + std::to_string(n) + after; }

// n with leading zeros to four digits.
std::string Padded(const char* before, int n) {
  // 7 becomes "0007" and 1000 stays "1000". The size test comes before the subtraction because the
  // sizes are unsigned and would wrap for five digits or more.
  std::string digits = std::to_string(n);
  return before + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// The empty check is needed because find("") succeeds at position 0 and would match each row. The
// comparison is by bytes, so case counts.
bool Has(const std::string& name, std::string_view text) {
  return !text.empty() && name.find(text) != std::string::npos;
}

// Level and experience follow from the key: 5001 % 9 is 6, which gives level 7 and 7000
// experience.
api::Json WorldJson(int key, const std::string& title, const std::string& content, int users) {
  WorldStore::World w;
  w.worldKey = key;
  w.title = title;
  w.content = content;
  w.imgUrl = "world/" + std::to_string(key) + ".png";
  w.lv = 1 + key % 9;
  w.userCnt = users;
  w.limitCnt = 200;
  w.exp = w.lv * 1000;
  w.createDt = "2025-08-01 12:00:00";
  return api::WorldListJson(w);
}

// The numbers are not padded, so the word "용사의 여정 1" finds 11 of the 40 worlds: 1 and 10 to 19.
std::vector<api::Json> MakeWorlds() {
  std::vector<api::Json> all;
  for (int n = 1; n <= kSeriesWorlds; ++n)
    all.push_back(WorldJson(kFirstSeriesWorld + n - 1, Numbered("용사의 여정 ", n),
                            Numbered("마왕을 찾아 떠난 ", n, "번째 원정대의 기록."), 10 + n));
  return all;
}

std::vector<api::Json> MakeBooks() {
  std::vector<api::Json> all;
  for (int n = 1; n <= kSeriesBooks; ++n) {
    api::Json j;
    j["book_key"] = kFirstSeriesBook + n - 1;
    j["title"] = "용사의 여정 1";
    // The writer number wraps within the nicknames MakeWriters creates: book 34 goes to writer 35,
    // book 35 to writer 1, book 36 to writer 2 again.
    j["nick_nm"] = Numbered("용사지기", 1 + n % kSeriesWriters);
    j["lv"] = 1 + n % 12;
    j["book_nm"] = Numbered("용사 연대기 ", n, "권");
    j["book_one_intro"] = "검 한 자루로 시작한 여정";
    j["book_summary"] = Numbered("원정대가 ", n, "번째 마을에 닿았다. 매주 화요일 연재.");
    j["illust_img_url"] = "book/cover/" + std::to_string(kFirstSeriesBook + n - 1) + ".png";
    j["book_status"] = 1;
    j["read_cnt"] = 100 * n;
    j["favorite_cnt"] = 3 * n;
    j["link_url"] = "";
    j["original_type"] = 0;
    // One book of a writer the reader blocked, one for adults.
    j["user_block_type"] = n == 2 ? 1 : 0;
    j["adult_type"] = n == 3 ? 1 : 0;
    all.push_back(std::move(j));
  }
  return all;
}

std::vector<api::Json> MakeWriters() {
  std::vector<api::Json> all;
  auto add = [&](const std::string& nick, const std::string& profile, int lv) {
    all.push_back({{"nick_nm", nick}, {"profile_url", profile}, {"user_block_type", 0}, {"lv", lv}});
  };
  // Every third writer has no picture of their own.
  for (int n = 1; n <= kSeriesWriters; ++n)
    add(Numbered("용사지기", n), n % 3 == 0 ? "" : Numbered("profile/hero", n, ".png"), 1 + n % 12);
  // Padding gives these nicknames one length, so a full one such as "이야기꾼0001" matches a single
  // writer, while the bare word matches all 1000.
  for (int n = 1; n <= kStorytellers; ++n) add(Padded("이야기꾼", n), "", 1 + n % 20);
  return all;
}

// All 39 names contain "용사", so that word runs past a page of 30. Filler keys 911 to 945 lie
// outside the sized tags, and TagWorlds returns nothing for them.
std::vector<api::Json> MakeTags() {
  std::vector<api::Json> all;
  for (const SizedTag& t : kSizedTags) all.push_back({{"tag", t.name}, {"c_world_tag_key", t.key}});
  for (int n = 1; n <= kFillerTags; ++n)
    all.push_back({{"tag", Numbered("용사물", n)}, {"c_world_tag_key", kFirstFillerTag + n - 1}});
  return all;
}

std::vector<api::Json> Matching(const std::vector<api::Json>& all, const char* nameKey, std::string_view text) {
  std::vector<api::Json> found;
  for (const api::Json& row : all)
    if (Has(row.value(nameKey, ""), text)) found.push_back(row);
  return found;
}

}  // namespace

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "용" is three bytes but one
// character. Empty or blank text returns false, so it is not reported as too short.
bool IsTooShort(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  const size_t last = text.find_last_not_of(" \t\r\n");
  int characters = 0;
  for (size_t i = first; i <= last; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++characters;
  return characters == 1;
}

std::vector<api::Json> Worlds(std::string_view text) {
  static const std::vector<api::Json> all = MakeWorlds();
  return Matching(all, "title", text);
}

// Looks in two fields, which Matching cannot do. The single condition keeps a book that matches by
// both from appearing twice.
std::vector<api::Json> Books(std::string_view text) {
  static const std::vector<api::Json> all = MakeBooks();
  std::vector<api::Json> found;
  for (const api::Json& row : all)
    if (Has(row.value("book_nm", ""), text) || Has(row.value("title", ""), text)) found.push_back(row);
  return found;
}

std::vector<api::Json> Writers(std::string_view text) {
  static const std::vector<api::Json> all = MakeWriters();
  return Matching(all, "nick_nm", text);
}

std::vector<api::Json> Tags(std::string_view text) {
  static const std::vector<api::Json> all = MakeTags();
  return Matching(all, "tag", text);
}

// Each tag gets its own block of a hundred keys: for tag 902 the offset is (902 - 901) * 100,
// giving worlds 6101 to 6129. A sized tag must therefore stay below 100 worlds.
std::vector<api::Json> TagWorlds(int tagKey) {
  std::vector<api::Json> worlds;
  for (const SizedTag& t : kSizedTags) {
    if (t.key != tagKey) continue;
    for (int i = 1; i <= t.worlds; ++i)
      worlds.push_back(WorldJson(kFirstTagWorld + (t.key - kEmptyTag) * 100 + i,
                                 std::string(t.name) + Numbered(" 월드 ", i),
                                 std::string(t.name) + " 태그가 붙은 세계.", i));
  }
  return worlds;
}

}  // namespace backend::search
