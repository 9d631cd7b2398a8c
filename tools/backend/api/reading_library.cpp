#include "backend/api/reading_library.h"

#include <algorithm>

#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"

namespace backend::reading {

const std::vector<SampleBook>& Books() {
  static const std::vector<SampleBook> books = {
      {1001,
       301,
       "world/301/cover.png",
       "푸른 달의 왕국",
       7,
       1,
       90101,
       "새벽서점주인",
       12,
       "달빛 아래 서점",
       "밤에만 문을 여는 서점에서 벌어지는 기묘한 이야기.",
       "book/1001/cover.png",
       1,
       128,
       1,
       0,
       30,
       4,
       {"판타지", "로맨스"}},
      {1002,
       0,
       "",
       "",
       0,
       0,
       90102,
       "숲지기",
       5,
       "검은 숲의 기록",
       "사라진 마을을 찾아 숲으로 들어간 기록자.",
       "book/1002/cover.png",
       1,
       42,
       2,
       0,
       10,
       0,
       {"미스터리"}},
      {1003,
       0,
       "",
       "",
       0,
       0,
       90103,
       "붉은달",
       9,
       "붉은 밤의 계약",
       "성인 독자를 위한 어두운 계약 이야기.",
       "book/1003/cover.png",
       2,
       17,
       1,
       1,
       0,
       0,
       {"스릴러"}},
  };
  return books;
}

const std::vector<SampleChapter>& Chapters() {
  static const std::vector<SampleChapter> chapters = {
      {5001, 1001, 1, "1화. 자정의 손님", "<p>자정이 되자 서점의 종이 울렸다.</p>", "첫 화를 열어 주셔서 감사합니다.",
       1, false, 0, 0, 0, 1520, 88, "2024-03-01 21:00:00"},
      {5002, 1001, 2, "2화. 이름 없는 책", "<p>책장은 비어 있었지만 무언가 적혀 있었다.</p>", "", 1, false, 0, 1, 1,
       1210, 64, "2024-03-08 21:00:00"},
      {5003, 1001, 3, "3화. 달의 계약", "<p>손님은 달빛으로 값을 치렀다.</p>", "투표에 참여해 주세요!", 1, false, 0, 0,
       2, 990, 51, "2024-03-15 21:00:00"},
      {5004, 1001, 4, "4화. 닫힌 서가", "<p>닫힌 서가 너머에서 누군가 불렀다.</p>", "", 1, true, 0, 0, 0, 430, 30,
       "2024-03-22 21:00:00"},
      {5005, 1001, 5, "5화. 새벽의 문", "<p>새벽이 오기 전에 문을 닫아야 했다.</p>", "", 0, true, 0, 0, 0, 120, 9,
       "2024-03-29 21:00:00"},
      {5101, 1002, 1, "기록 하나", "<p>숲의 입구에는 표지판이 없었다.</p>", "", 1, false, 0, 0, 0, 310, 12,
       "2024-02-02 10:00:00"},
      {5102, 1002, 2, "기록 둘", "<p>발자국은 안쪽으로만 이어졌다.</p>", "", 1, false, 1, 0, 0, 200, 7,
       "2024-02-09 10:00:00"},
      {5201, 1003, 1, "계약의 밤", "<p>계약서는 붉은 잉크로 쓰여 있었다.</p>", "", 1, false, 0, 0, 0, 77, 5,
       "2024-01-05 23:00:00"},
  };
  return chapters;
}

namespace {

using api::IntOf;

using api::TextOf;

BookStore::Book FixedBook(const BookStore::State& state, const SampleBook& sample) {
  BookStore::Book book;
  book.key = sample.key;
  book.ownerKey = sample.writerKey;
  book.worldKey = sample.worldKey;
  book.bookType = sample.bookType;
  book.name = sample.name;
  book.summary = sample.summary;
  book.cover = sample.cover;
  // Each tag as the library's genre of that name, so that the genre's list finds the book.
  for (const std::string& tag : sample.tags) {
    const auto genre = std::find_if(state.genres.begin(), state.genres.end(),
                                    [&](const BookStore::Genre& g) { return g.name == tag; });
    book.genres.push_back(genre != state.genres.end() ? *genre : BookStore::Genre{0, tag});
  }
  book.adultType = sample.adultType;
  book.plannedChapters = sample.plannedChapters;
  book.writerNickname = sample.writer;
  book.writerLevel = sample.writerLevel;
  book.worldImage = sample.worldImage;
  book.worldTitle = sample.worldTitle;
  book.worldLevel = sample.worldLevel;
  book.originalType = sample.originalType;
  book.favorites = sample.favorites;
  book.status = sample.status;
  book.paidFrom = sample.paidFrom;
  book.sample = true;
  return book;
}

BookStore::Chapter FixedChapter(const SampleChapter& sample) {
  BookStore::Chapter chapter;
  chapter.key = sample.key;
  chapter.bookKey = sample.bookKey;
  chapter.no = sample.no;
  chapter.title = sample.title;
  chapter.content = sample.content;
  chapter.writerWord = sample.writerWord;
  chapter.finish = sample.finished;
  chapter.registered = true;
  chapter.paid = sample.paid;
  chapter.blockType = sample.blockType;
  chapter.uploadChk = sample.uploadChk;
  chapter.voteChk = sample.voteChk;
  chapter.reads = sample.reads;
  chapter.likes = sample.likes;
  chapter.createdAt = sample.createdAt;
  return chapter;
}

// A book a sample list shows; it opens its page, with no chapters.
BookStore::Book ListedBook(const api::Json& record) {
  BookStore::Book book;
  book.key = IntOf(record, "book_key");
  book.worldKey = IntOf(record, "world_key");
  book.originalType = IntOf(record, "original_type");
  book.ownerKey = IntOf(record, "user_key");
  book.writerNickname = TextOf(record, "nick_nm");
  book.writerLevel = IntOf(record, "lv");
  book.name = TextOf(record, "book_nm");
  book.summary = TextOf(record, "book_summary");
  book.cover = TextOf(record, "illust_img_url");
  book.bookType = 1;
  book.favorites = IntOf(record, "favorite_cnt");
  book.status = std::max(1, IntOf(record, "book_status"));
  book.adultType = IntOf(record, "adult_type");
  book.sample = true;
  return book;
}

}  // namespace

void SeedLibrary(BookStore::State& state) {
  for (const SampleBook& sample : Books()) state.books.emplace(sample.key, FixedBook(state, sample));
  for (const SampleChapter& sample : Chapters()) {
    auto book = state.books.find(sample.bookKey);
    if (book == state.books.end()) continue;
    book->second.chapterKeys.push_back(sample.key);
    state.chapters.emplace(sample.key, FixedChapter(sample));
  }
  const api::Json file = FixtureStore::ParseFile(FixtureStore::DefaultFolder().parent_path() / "sample_books.json");
  if (!file.is_object() || !file.contains("books") || !file["books"].is_array()) return;
  for (const api::Json& record : file["books"]) {
    if (!record.is_object()) continue;
    BookStore::Book book = ListedBook(record);
    // A book of a genre list is of that genre, so that the genre's list finds it in the library.
    if (const BookStore::Genre* genre = state.FindGenre(IntOf(record, "tag_genre_key"))) book.genres = {*genre};
    if (book.key > 0) state.books.emplace(book.key, std::move(book));
  }
}

}  // namespace backend::reading
