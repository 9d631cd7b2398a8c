/*
 * Implements the lookups and changes on the books held in memory. Books and chapters sit in two
 * maps joined by keys: a book lists its chapter keys in order, and a chapter names its book.
 * State's methods take no lock; routes call them inside BookStore::Locked, and the pointers and
 * references they return lead into the state, so they should not be kept past that call. ViewOf
 * and the chapter lists decide what a reader or writer sees, while AddBook and AddChapter assign
 * keys and numbers.
 */
#include "backend/stores/book_store.h"

#include <utility>

namespace backend {
namespace {

// Loose pages a new book starts with, for the page-binding screens.
constexpr int kSamplePages = 8;

// Needs at least kSamplePages entries, because AddBook indexes it up to that count.
const char* const kSamplePageTexts[] = {
    "새벽 안개가 마을을 덮었다.",
    "소녀는 낡은 지도를 펼쳤다.",
    "강 건너 불빛이 깜빡였다.",
    "\"여기서 멈출 수는 없어.\"",
    "바람이 책장을 넘겼다.",
    "오래된 시계탑이 자정을 알렸다.",
    "그날 이후 아무도 그 숲에 가지 않았다.",
    "편지의 마지막 줄은 지워져 있었다.",
};

// Whispers readers left on a new book, so that the dashboard has something to show.
struct SampleWhisper {
  int chapterNo;
  const char* chapterTitle;
  // A user key that AccountStore's constructor assigns to one of its accounts, 10002 to 10006
  // here.
  int senderKey;
  const char* content;
  const char* createDt;
};
const SampleWhisper kSampleWhispers[] = {
    {1, "첫 번째 밤", 10002, "다음 화가 너무 기다려져요!", "2024-05-02 21:14:05"},
    {1, "첫 번째 밤", 10003, "주인공 이름이 정말 예뻐요.", "2024-05-03 08:40:12"},
    {2, "안개 속의 편지", 10004, "편지를 쓴 사람이 누군지 궁금해요.", "2024-05-09 19:02:33"},
    {2, "안개 속의 편지", 10002, "작가님 응원합니다 :)", "2024-05-10 23:55:00"},
    {3, "시계탑", 10005, "반전이 있을 것 같아요.", "2024-05-16 12:30:41"},
    {3, "시계탑", 10006, "오늘 화 분위기가 최고였어요.", "2024-05-17 07:11:09"},
};

}  // namespace

BookStore::BookStore() {
  state_.genres = {{1, "로맨스"}, {2, "판타지"}, {3, "무협"},   {4, "미스터리"}, {5, "SF"},
                   {6, "일상"},   {7, "공포"},   {8, "스릴러"}, {9, "드라마"}};
}

// A missing book and someone else's book both give nullptr, so the caller cannot tell them apart.
BookStore::Book* BookStore::State::OwnBook(int bookKey, int userKey) {
  auto it = books.find(bookKey);
  return it != books.end() && it->second.ownerKey == userKey ? &it->second : nullptr;
}

BookStore::Chapter* BookStore::State::OwnChapter(int chapterKey, int userKey) {
  auto it = chapters.find(chapterKey);
  if (it == chapters.end() || !OwnBook(it->second.bookKey, userKey)) return nullptr;
  return &it->second;
}

BookStore::Book* BookStore::State::ChangeableBook(int bookKey, int userKey) {
  auto it = books.find(bookKey);
  return it != books.end() && (it->second.sample || it->second.ownerKey == userKey) ? &it->second : nullptr;
}

BookStore::Chapter* BookStore::State::ChangeableChapter(int chapterKey, int userKey) {
  auto it = chapters.find(chapterKey);
  if (it == chapters.end() || !ChangeableBook(it->second.bookKey, userKey)) return nullptr;
  return &it->second;
}

const BookStore::Book* BookStore::State::FindBook(int key) const {
  auto it = books.find(key);
  return it == books.end() ? nullptr : &it->second;
}

const BookStore::Chapter* BookStore::State::FindChapter(int key) const {
  auto it = chapters.find(key);
  return it == chapters.end() ? nullptr : &it->second;
}

BookStore::State::ReaderView BookStore::State::ViewOf(int chapterKey, int reader) const {
  ReaderView view;
  view.chapter = FindChapter(chapterKey);
  view.book = view.chapter ? FindBook(view.chapter->bookKey) : nullptr;
  // Returns a fresh view, so a chapter whose book is gone does not leave its pointer set.
  if (!view.book) return {};
  // The check on `reader` keeps a guest (0) from passing as the writer of a book whose ownerKey is
  // still the default 0.
  view.writer = reader > 0 && view.book->ownerKey == reader;
  view.published = view.chapter->registered && view.chapter->finish == 1;
  // Independent of `published`: a free chapter that is still being written also comes out
  // readable, so one flag does not stand in for the other.
  view.readable = !view.chapter->paid || view.writer || (reader > 0 && purchases.contains({reader, chapterKey}));
  return view;
}

std::vector<const BookStore::Chapter*> BookStore::State::ReaderChapters(const Book& book) const {
  std::vector<const Chapter*> shown;
  for (int key : book.chapterKeys) {
    const Chapter* chapter = FindChapter(key);
    if (chapter && (book.sample || (chapter->registered && chapter->finish == 1))) shown.push_back(chapter);
  }
  return shown;
}

std::vector<const BookStore::Chapter*> BookStore::State::ListedChapters(const Book& book, int viewerKey) const {
  if (book.sample || book.ownerKey != viewerKey) return ReaderChapters(book);
  std::vector<const Chapter*> listed;
  for (int key : book.chapterKeys) {
    const Chapter* chapter = FindChapter(key);
    // Leaves out chapters at -1 without a draft, such as the blank first chapter of a new book.
    if (chapter && (chapter->finish >= 0 || chapter->hasDraft)) listed.push_back(chapter);
  }
  return listed;
}

bool BookStore::State::DeleteDraft(Chapter& chapter) {
  if (chapter.registered) {
    if (!chapter.hasDraft) return false;
    chapter.hasDraft = false;
    chapter.draftTitle.clear();
    chapter.draftContent.clear();
    return true;
  }
  if (chapter.finish < 0 && !chapter.hasDraft) return true;  // nothing was kept
  // Links to the book as a whole carry chapterKey 0, so they stay.
  std::erase_if(plotLinks, [&](const PlotLink& l) { return l.chapterKey == chapter.key; });
  // Replacing the whole chapter resets every field, media and vote included. Key, book and number
  // carry over because the map and the book's chapterKeys still refer to this chapter.
  Chapter blank;
  blank.key = chapter.key;
  blank.bookKey = chapter.bookKey;
  blank.no = chapter.no;
  chapter = std::move(blank);
  return true;
}

// Steps through the list readers see, so unpublished chapters of an ordinary book are skipped, and
// a chapter not in that list gives 0.
int BookStore::State::Neighbour(const Chapter& chapter, int step) const {
  const Book* book = FindBook(chapter.bookKey);
  if (!book) return 0;
  const std::vector<const Chapter*> shown = ReaderChapters(*book);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]->key != chapter.key) continue;
    // Signed, so a step of -1 from the first chapter gives -1 and fails the range check instead of
    // wrapping round. With three chapters, +1 from index 2 gives 3, which also ends as 0.
    const long at = static_cast<long>(i) + step;
    return at >= 0 && at < static_cast<long>(shown.size()) ? shown[static_cast<size_t>(at)]->key : 0;
  }
  return 0;
}

const BookStore::Genre* BookStore::State::FindGenre(int key) const {
  for (const Genre& g : genres)
    if (g.key == key) return &g;
  return nullptr;
}

BookStore::Chapter& BookStore::State::AddChapter(Book& book) {
  Chapter chapter;
  // Keys of the seeded samples are passed over.
  while (chapters.count(nextChapterKey)) ++nextChapterKey;
  chapter.key = nextChapterKey++;
  chapter.bookKey = book.key;
  // Counted before the key is appended: a book with three chapters gets number 4.
  chapter.no = static_cast<int>(book.chapterKeys.size()) + 1;
  book.chapterKeys.push_back(chapter.key);
  return chapters.emplace(chapter.key, std::move(chapter)).first->second;
}

// Skipping exceptBookKey lets a book keep its own name when it is changed.
bool BookStore::State::NameTaken(const std::string& name, int exceptBookKey) const {
  for (const auto& [key, book] : books)
    if (key != exceptBookKey && book.name == name) return true;
  return false;
}

BookStore::Book& BookStore::State::AddBook(Book book) {
  while (books.count(nextBookKey)) ++nextBookKey;
  book.key = nextBookKey++;
  for (const SampleWhisper& w : kSampleWhispers)
    book.whispers.push_back({nextWhisperKey++, w.chapterNo, w.chapterTitle, w.senderKey, w.content, w.createDt});
  // Stored before the chapter is made, because AddChapter appends to the chapterKeys of the book
  // it is given, and that must be the one in the map.
  Book& added = books.emplace(book.key, std::move(book)).first->second;
  const int firstChapter = AddChapter(added).key;
  for (int i = 0; i < kSamplePages; ++i)
    added.pages.push_back({nextPageKey++, i + 1, firstChapter, kSamplePageTexts[i], false});
  return added;
}

}  // namespace backend
