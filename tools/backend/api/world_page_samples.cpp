/*
 * Builds the JSON page records of two sample categories, a set of places and a set of a writer's
 * entries. Titles, dates and like counts are computed from the loop index, so equal arguments give
 * equal records, and no data changes between calls. The records carry the same fields as those
 * WorldApi::PageAdd writes, so listing and sorting can treat them like pages that users wrote.
 */
#include "backend/api/world_page_samples.h"

#include <array>
#include <cstdio>

namespace backend::world {

namespace {

// Keys below this belong to the category's own sample pages.
constexpr int kFirstExtraPage = 11;

// The names repeat after eight pages; the running number added to the title keeps the 32 titles
// distinct.
constexpr std::array<const char*, 8> kPlaces = {"별빛 골목", "안개 숲",   "은빛 호수", "바람의 언덕",
                                                "잠든 탑",   "달의 시장", "푸른 동굴", "유리 정원"};

}  // namespace

std::vector<Json> KakaoPlacePages(int ownerKey, const std::string& ownerNick, const Json& home) {
  std::vector<Json> pages;
  for (int i = 0; i < kKakaoPlacePageCount; ++i) {
    // Numbers run from 11 to 42, which keeps these keys clear of the category's own sample pages.
    const int n = kFirstExtraPage + i;
    const std::string place = kPlaces[static_cast<size_t>(i) % kPlaces.size()];
    char created[32];
    // Hours advance with i and carry into the next day: i = 0 gives 2026-12-02 00:00:00 and i = 25
    // gives 2026-12-03 01:55:00. Zero padding matters because SortPages compares dates as text.
    std::snprintf(created, sizeof created, "2026-12-%02d %02d:%02d:00", 2 + i / 24, i % 24, (i * 7) % 60);
    pages.push_back({{"world_list_key", kKakaoPlaceCategory},
                     {"world_list_detail_key", kKakaoPlaceCategory * kPageFactor + n},
                     {"user_key", ownerKey},
                     {"nick_nm", ownerNick},
                     {"lv", 3},
                     {"listTitle", "지역"},
                     {"title", place + " " + std::to_string(i + 1) + "번지"},
                     {"content", place + "에 얽힌 이야기가 전해 내려온다."},
                     {"position_info", ""},
                     {"intro", place + "의 " + std::to_string(i + 1) + "번째 장소"},
                     {"nbti", ""},
                     {"img_url", ""},
                     {"like_cnt", (i * 7) % 23},
                     {"comment_cnt", 0},
                     {"block_type", 0},
                     {"world_block_type", 0},
                     {"user_block_type", 0},
                     {"like_status", 0},
                     {"catalog_key", 3},
                     {"create_dt", created},
                     {"original_type", home.value("original_type", 0)},
                     {"world_lv", home.value("lv", 0)},
                     {"isReported", false},
                     {"editMode", false},
                     {"body_type", ""}});
  }
  return pages;
}

std::vector<Json> WriterEntries(int writerKey, const std::string& writerNick, const Json& home) {
  // Five themes over 23 entries repeat, so i + 1 goes into the title to tell them apart.
  static const std::vector<std::string> kThemes = {"별빛 우체국", "자정의 편지", "은빛 기사단", "안개 숲",
                                                   "시계탑 광장"};
  std::vector<Json> entries;
  for (int i = 0; i < kWriterEntryCount; ++i) {
    // The entry with i = 5 has the key kWriterRestrictedEntry and so gets block_type 2; the others
    // get 0.
    const int key = kWriterFirstEntry + i;
    const std::string theme = kThemes[static_cast<size_t>(i) % kThemes.size()];
    char created[32];
    // One entry a day keeps the dates rising whatever the minutes do: i = 5 gives 2026-11-06
    // 09:55:00 and i = 6 gives 2026-11-07 09:06:00. With 23 entries the day stays within the
    // month.
    std::snprintf(created, sizeof created, "2026-11-%02d 09:%02d:00", 1 + i, (i * 11) % 60);
    entries.push_back({{"world_list_key", kWriterEntryCategory},
                       {"world_list_detail_key", key},
                       {"user_key", writerKey},
                       {"nick_nm", writerNick},
                       {"lv", 5},
                       {"listTitle", "세계관"},
                       {"title", theme + " 설정 " + std::to_string(i + 1)},
                       {"content", theme + "에 관한 작가의 " + std::to_string(i + 1) + "번째 기록"},
                       {"position_info", ""},
                       {"intro", theme + " 이야기"},
                       {"nbti", ""},
                       {"img_url", ""},
                       // Counts that differ, so that the liked-first sort is another order than the recent one.
                       {"like_cnt", (i * 13) % 17},
                       {"comment_cnt", i % 4},
                       {"block_type", key == kWriterRestrictedEntry ? 2 : 0},
                       {"world_block_type", 0},
                       {"user_block_type", 0},
                       {"like_status", 0},
                       {"catalog_key", 1},
                       {"create_dt", created},
                       {"original_type", home.value("original_type", 0)},
                       {"world_lv", home.value("lv", 0)},
                       {"isReported", false},
                       {"editMode", false},
                       {"body_type", ""}});
  }
  return entries;
}

}  // namespace backend::world
