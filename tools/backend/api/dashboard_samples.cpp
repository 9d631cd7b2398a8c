/*
 * Fills one existing book of a writer with chapters, ratings and reader messages, writing straight
 * into the state it is given. Seed finds the book by its place among the writer's books, tops up
 * its chapters, then fills and rates each one with StarsOf. Messages come last because each copies
 * the title of a chapter that must already be filled in. No lock is taken here.
 */
#include "backend/api/dashboard_samples.h"

#include <string>
#include <vector>

namespace backend::dashboard_samples {
namespace {

// Readers of the samples: keys no account has.
constexpr int kFirstReader = 95001;

const char* const kMessageTexts[] = {
    "오늘 화 정말 재밌게 읽었어요!", "눈 내리는 장면이 그림 같아요 ❄️",
    "다음 화는 언제 올라오나요?",    "주인공이 꼭 행복해졌으면 좋겠어요.",
    "노래 가사가 계속 생각나요 🎵",   "작가님 덕분에 겨울이 좋아졌어요.",
};

const char* const kChapterTitles[] = {"숲의 입구", "얼어붙은 호수", "늑대의 노래", "첫눈", "잃어버린 목소리"};

// Stars of the sample readers for chapter n (from 1): the first chapter averages 4.25, the second 4.255 (851 over
// 200 readers), the others a few readers each.
std::vector<int> StarsOf(int n) {
  // 5 + 4 + 4 + 4 = 17 over 4 readers gives 4.25.
  if (n == 1) return {5, 4, 4, 4};
  if (n == 2) {
    std::vector<int> stars(200, 4);
    // 51 fives and 149 fours: 255 + 596 = 851.
    for (int i = 0; i < 51; ++i) stars[static_cast<size_t>(i)] = 5;
    return stars;
  }
  // Chapter 3 gets 5, 4, 2, chapter 4 gets 5, 3, 5 and chapter 6 gets 5, 3, 2.
  return {5, n % 2 ? 4 : 3, n % 3 ? 5 : 2};
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void Seed(int writerKey, BookStore::State& state) {
  std::vector<BookStore::Book*> shelf;
  for (auto& [key, book] : state.books)
    if (book.ownerKey == writerKey) shelf.push_back(&book);
  // A writer with fewer than 12 books is left untouched.
  if (static_cast<int>(shelf.size()) <= kBookIndex) return;
  BookStore::Book& book = *shelf[kBookIndex];
  book.plannedChapters = kPlannedChapters;
  while (static_cast<int>(book.chapterKeys.size()) < kRatedChapters) state.AddChapter(book);
  for (int n = 1; n <= kRatedChapters; ++n) {
    BookStore::Chapter& chapter = state.chapters.at(book.chapterKeys[static_cast<size_t>(n - 1)]);
    chapter.title = std::to_string(n) + "화. " + kChapterTitles[(n - 1) % std::size(kChapterTitles)];
    chapter.content = "<p>" + chapter.title + "</p>";
    chapter.finish = 1;
    chapter.registered = true;
    // Integer division gives stages 0 to 4 in order: chapter 7 has 30 / 31 = 0, chapter 8 has 35 /
    // 31 = 1, chapter 31 has 150 / 31 = 4.
    chapter.storyStage = (n - 1) * 5 / kRatedChapters;
    chapter.reads = 120 - n * 3;
    // The day wraps after 28, so chapter 29 falls on day 01 again.
    chapter.createdAt = "2024-06-" + TwoDigits(1 + (n - 1) % 28) + " 20:00:00";
    const std::vector<int> stars = StarsOf(n);
    for (size_t r = 0; r < stars.size(); ++r)
      state.ratings[{chapter.key, kFirstReader + static_cast<int>(r)}] = stars[r];
  }
  // The messages every new book has, then later ones from sample readers up to kMessages.
  for (int i = static_cast<int>(book.whispers.size()); i < kMessages; ++i) {
    // Message 0 is about chapter 4, message 26 about chapter 30, and message 27 starts again at
    // chapter 4.
    const int n = 4 + i % (kRatedChapters - 4);
    const BookStore::Chapter& chapter = state.chapters.at(book.chapterKeys[static_cast<size_t>(n - 1)]);
    book.whispers.push_back({state.nextWhisperKey++, n, chapter.title, kFirstReader + i,
                             kMessageTexts[static_cast<size_t>(i) % std::size(kMessageTexts)],
                             "2024-07-" + TwoDigits(1 + i % 28) + " 21:" + TwoDigits(i % 60) + ":00"});
  }
}

}  // namespace backend::dashboard_samples
