#include "backend/api/sample_writer.h"

#include <string>
#include <utility>
#include <vector>

#include "backend/api/world_entry_samples.h"

namespace backend::sample_writer {
namespace {

const char* const kTitles[] = {
    "별빛 우체국 ✉️",
    "달의 뒷면에서",
    "고양이 탐정 🐈",
    "여름 끝의 편지",
    "푸른 달의 기사단 ⚔️",
    "안개 도서관",
    "비 오는 날의 마법사 ☔",
    "시간을 파는 상점",
    "새벽 세 시의 라디오",
    "잃어버린 왕관 👑",
    "바다 아래 정원",
    "겨울 숲의 노래",
    "유리 구두 수선공",
    "마지막 기차 🚂",
    "구름 위의 학교",
    "은하수 식당 🍜",
    "거울 속 소년",
    "봄날의 약속 🌸",
    "꿈을 꾸는 로봇",
    "소금 사막의 여행자",
    "밤의 정원사",
    "하늘 고래 🐋",
    "종이 비행기",
    "붉은 실의 인연",
    "등대지기의 딸",
    "사라진 지도",
    "노을 빛 카페 ☕",
    "눈꽃 왕국",
    "별을 세는 아이 ✨",
    "첫눈의 기억",
    "미로 속 서점",
    "달빛 계약서 🌙",
};
static_assert(std::size(kTitles) == kBooks);

// Which book shows each case the pick screen tells apart.
enum : int { kLinked = 0, kAdult = 1, kPublished = 2, kUnfinished = 3, kWorldLinked = 4 };

const char* const kPublishedTitles[] = {"1화. 안개가 내린 날", "2화. 잃어버린 목록", "3화. 서가 사이의 목소리"};

// The paid-serialisation cases the settings screen tells apart, each on a book of its own: one that may apply at
// once, one under review, one accepted, one rejected that must wait, and one rejected that may apply again.
struct PaidSample {
  int index;
  BookStore::PaidStatus paid;
  int publishedChapters;  // at most std::size(kPublishedTitles)
};
const PaidSample kPaidSamples[] = {
    {6, {BookStore::PaidStatus::kNotApplied, 0, "", "", 3}, 3},
    {7, {BookStore::PaidStatus::kUnderReview, 0, "", "2026-12-20 14:30:00", 3}, 3},
    {8, {BookStore::PaidStatus::kAccepted, 0, "", "2026-12-01 09:00:00", 3}, 3},
    {9,
     {BookStore::PaidStatus::kRejected, 0, "연재 분량이 부족합니다. 회차를 더 채워 주세요.", "2026-12-24 18:05:00", 3},
     3},
    {10,
     {BookStore::PaidStatus::kRejected, 1, "표지 이미지가 운영 정책에 맞지 않습니다.", "2026-11-30 11:20:00", 3},
     3},
};

// The book's own links, one entry of each section the chapter flow shows, taken from the world's samples.
void LinkToWorld(BookStore::State& state, const BookStore::Book& book, int writerKey) {
  const std::pair<int, int> linked[] = {{3011, 90001}, {3012, 90011}, {3014, 90041}};  // (category, entry)
  for (const auto& [worldListKey, detailKey] : linked) {
    const SampleWorldCategory* category = FindSampleWorldCategory(worldListKey);
    for (const SampleWorldEntry& e : category->entries) {
      if (e.detailKey != detailKey) continue;
      BookStore::PlotLink link;
      link.key = state.nextPlotLinkKey++;
      link.bookKey = book.key;
      link.userKey = writerKey;
      link.worldKey = kWorldKey;
      link.worldListKey = worldListKey;
      link.catalogKey = category->entryKind;
      link.detailKey = detailKey;
      link.title = e.title;
      link.intro = e.intro;
      link.imgUrl = e.image;
      state.plotLinks.push_back(std::move(link));
    }
  }
}

}  // namespace

std::string CoverOf(int index) { return "book/writer/" + std::to_string(index + 1) + ".png"; }

void SeedBooks(const Account& writer, BookStore::State& state) {
  const int writerKey = writer.userKey;
  std::vector<int> keys;
  const BookStore::Genre* genre = state.FindGenre(kGenreKey);
  for (int i = 0; i < kBooks; ++i) {
    BookStore::Book book;
    book.ownerKey = writerKey;
    book.writerNickname = writer.nickname;
    book.writerLevel = writer.level;
    if (genre) book.genres = {*genre};
    if (i == kRestrictedIndex) book.blockType = 1;
    book.worldKey = kWorldKey;
    book.bookType = 1;
    book.name = kTitles[i];
    book.oneIntro = std::string(kTitles[i]) + "의 첫 이야기";
    book.summary = std::string(kTitles[i]) + "에서 펼쳐지는 이야기입니다. 매주 새로운 회차로 찾아갑니다.";
    book.cover = CoverOf(i);
    if (i == kLinked) book.link = "https://blog.naver.com/byeolbit";
    if (i == kAdult) book.adultType = 1;
    BookStore::Book& added = state.AddBook(std::move(book));
    keys.push_back(added.key);
    BookStore::Chapter& first = state.chapters.at(added.chapterKeys.front());
    if (i == kPublished) {
      first.title = "1화. 우체국의 밤";
      first.content = "<p>별빛 우체국은 자정에만 편지를 받는다.</p>";
      first.finish = 1;
      first.registered = true;
    } else if (i != kUnfinished) {
      // Out for readers too, so that the writer's profile pages its novels past a first page of 30.
      first.title = "1화. 이야기의 시작";
      first.content = "<p>" + std::string(kTitles[i]) + ", 그 첫 장이 열렸다.</p>";
      first.finish = 1;
      first.registered = true;
    }
    if (i == kUnfinished) {
      first.title = "1화. 쓰다 만 편지";
      first.content = "<p>편지는 반쯤 쓰여 있었다.</p>";
      first.finish = 0;
    }
    if (i == kWorldLinked) LinkToWorld(state, added, writerKey);
  }
  // After every first chapter, so that those keep the keys the shelf gave them.
  for (const PaidSample& sample : kPaidSamples) {
    BookStore::Book& book = state.books.at(keys[sample.index]);
    book.paid = sample.paid;
    for (int n = 0; n < sample.publishedChapters; ++n) {
      BookStore::Chapter& chapter = n == 0 ? state.chapters.at(book.chapterKeys.front()) : state.AddChapter(book);
      chapter.title = kPublishedTitles[n];
      chapter.content = "<p>" + std::string(kPublishedTitles[n]) + "</p>";
      chapter.finish = 1;
      chapter.registered = true;
    }
  }
}

}  // namespace backend::sample_writer
