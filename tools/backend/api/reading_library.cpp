#include "backend/api/reading_library.h"

#include <algorithm>
#include <deque>
#include <map>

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

const SampleBook* FindFixed(int key) {
  for (const SampleBook& b : Books())
    if (b.key == key) return &b;
  return nullptr;
}

// The books that the sample lists show beside the library above (home modules, rankings, a world's books), kept in
// fixtures/sample_books.json: each opens its page, with no chapters.
class ListedBooks {
 public:
  ListedBooks() {
    const api::Json file = FixtureStore::ParseFile(FixtureStore::DefaultFolder().parent_path() / "sample_books.json");
    if (!file.is_object() || !file.contains("books") || !file["books"].is_array()) return;
    for (const api::Json& record : file["books"]) {
      if (!record.is_object()) continue;
      SampleBook book{};
      book.key = Int(record, "book_key");
      if (book.key <= 0 || FindFixed(book.key)) continue;
      book.worldKey = Int(record, "world_key");
      book.worldImage = "";
      book.worldTitle = "";
      book.originalType = Int(record, "original_type");
      book.writerKey = Int(record, "user_key");
      book.writer = Text(record, "nick_nm");
      book.writerLevel = Int(record, "lv");
      book.name = Text(record, "book_nm");
      book.summary = Text(record, "book_summary");
      book.cover = Text(record, "illust_img_url");
      book.bookType = 1;
      book.favorites = Int(record, "favorite_cnt");
      book.status = std::max(1, Int(record, "book_status"));
      book.adultType = Int(record, "adult_type");
      books_.emplace(book.key, std::move(book));
    }
  }
  const SampleBook* Find(int key) const {
    auto it = books_.find(key);
    return it == books_.end() ? nullptr : &it->second;
  }

 private:
  static int Int(const api::Json& record, const char* name) {
    auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
  }
  const char* Text(const api::Json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) return "";
    return texts_.emplace_back(it->get<std::string>()).c_str();
  }

  std::deque<std::string> texts_;  // what the books' texts point into; a deque never moves them
  std::map<int, SampleBook> books_;
};

}  // namespace

const SampleBook* FindBook(int key) {
  if (const SampleBook* book = FindFixed(key)) return book;
  static const ListedBooks listed;
  return listed.Find(key);
}

const SampleChapter* FindChapter(int key) {
  for (const SampleChapter& c : Chapters())
    if (c.key == key) return &c;
  return nullptr;
}

int Neighbour(const SampleChapter& chapter, int step) {
  for (const SampleChapter& c : Chapters())
    if (c.bookKey == chapter.bookKey && c.no == chapter.no + step) return c.key;
  return 0;
}

}  // namespace backend::reading
