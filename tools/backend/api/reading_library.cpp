/*
 * Builds a fixed set of books and chapters and copies them into the book store's state. Books()
 * and Chapters() hold the rows; SeedLibrary turns each into a store record through FixedBook and
 * FixedChapter, and ties chapters to books by key. Books have to be in the state before their
 * chapters, and chapters before SeedReactions, which looks up one of them to give it a poll and
 * characters. Books from a JSON file of sample records come last, so a fixed book keeps its key
 * when both sources name it. Genres must already be in the state, since both kinds of book look
 * theirs up there.
 */
#include "backend/api/reading_library.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/world_entry_samples.h"
#include "platform/text/utf16.h"

namespace backend::reading {

// The rows fill SampleBook by position, so a field added in the middle of the struct shifts the
// values after it in these rows. A row that stops after its tags takes the default empty link;
// 1005 is the one that gives an address, and no chapter names it. The paidFrom number is not
// worked out from the chapters: book 1001 says 4 and its chapters 4 and 5 carry their own paid
// flag, so the two are to be changed together.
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
      {1004,
       0,
       "",
       "",
       0,
       0,
       0,
       "푸른고래",
       12,
       "서울 마법학교 연대기",
       "서울 한복판의 마법학교에 입학한 소녀가 왕실의 오래된 비밀과 첫사랑을 함께 마주하게 된다!!",
       "book/1004/cover.png",
       1,
       1234,
       2,
       0,
       12,
       10,
       {"SF", "궁중비화", "일상", "드라마"}},
      {1005,
       0,
       "",
       "",
       0,
       0,
       90102,
       "숲지기",
       5,
       "숲지기의 바깥 연재",
       "바깥 블로그에서 연재하는 작품입니다.",
       "book/1005/cover.png",
       1,
       9,
       1,
       0,
       0,
       0,
       {"드라마"},
       "https://blog.naver.com/lumendeck/1005"},
      {1006,
       0,
       "",
       "",
       0,
       0,
       90103,
       "붉은달",
       9,
       "쓰다 만 이야기",
       "끝맺지 못한 원고 두 편이 남았다. 작가는 아직 어느 쪽도 독자에게 보여 줄 용기가 없었다..",
       "book/1006/cover.png",
       1,
       3,
       1,
       0,
       5,
       0,
       {"드라마"}},
  };
  return books;
}

namespace {

// A chapter's text of exactly `characters` characters: its first line, then another line over and over.
std::string TextOf(std::u32string_view first, std::u32string_view line, size_t characters) {
  // Counting is done in UTF-32, where one element is one code point, because a Korean syllable
  // takes three bytes in UTF-8 and a cut by bytes could split it.
  std::u32string all(first);
  while (all.size() < characters) all += line;
  // The loop stops at or past the wanted length, so this cuts the last line wherever the count
  // falls. A first line longer than the count is cut as well. With lines of 40, a count of 100
  // gives two whole lines and half of a third. The repeated line must not be empty, or a short
  // text would never grow to its length.
  all.resize(characters);
  std::string utf8;
  for (char32_t c : all) platform::text::AppendUtf8(utf8, c);
  return utf8;
}

// A chapter of 100,000 characters in lines of prose, as the editor stores a long one.
const char* LongText() {
  // Static, because the chapter row keeps just the pointer from c_str(): the string has to outlive
  // this call and stay unchanged. It is built once, on the first call.
  static const std::string text =
      TextOf(U"", U"강의는 끝나지 않았고 창밖의 비는 그칠 줄 몰랐다. 레아는 공책의 여백에 별을 그렸다.\n", 100000);
  return text.c_str();
}

// A chapter of an ordinary length, 1,000 characters.
const char* InvitationText() {
  // Kept static for the same reason as the long text: the row points into it.
  static const std::string text =
      TextOf(U"금빛 초대장이 기숙사 창틀에 꽂혀 있었다.\n",
             U"레아는 초대장의 봉인을 조심스럽게 뜯고 왕실의 문장을 오래 바라보았다.\n", 1000);
  return text.c_str();
}

}  // namespace

// The order of rows matters: SeedLibrary appends keys to each book in this order, so a book's
// chapters are listed here from first to last. The number in each row is stored as given and not
// checked against that order. Unfinished chapters, such as 5005, have 0 after the writer's word.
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
      // The Seoul school: a poll and characters to vote for in the first chapter, a long second one, one blocked by the
      // service, two with dates the list cannot read, and chapters 10 to 12 paid.
      {100401, 1004, 1, "1화. 입학식 날의 비",
       "<p>입학식 날, 교정에는 보랏빛 비가 내렸다.</p><p>레아는 우산 없이 정문을 지났다.</p>",
       "첫 투표에 참여해 주세요!", 1, false, 0, 0, 1, 2300, 140, "2024-06-01 20:00:00"},
      {100402, 1004, 2, "2화. 끝나지 않는 강의", LongText(), "긴 회차를 끝까지 읽어 주셔서 고마워요.", 1, false, 0, 0,
       0, 1800, 97, "2024-06-08 20:00:00"},
      {100403, 1004, 3, "3화. 금지된 서고", "<p>금지된 서고의 문이 열려 있었다.</p>", "", 1, false, 2, 0, 0, 900, 12,
       "2024-06-15 20:00:00"},
      {100404, 1004, 4, "4화. 날짜 없는 편지", "<p>봉투에는 날짜가 적혀 있지 않았다.</p>", "", 1, false, 0, 0, 0, 850,
       30, ""},
      {100405, 1004, 5, "5화. 짧은 날짜", "<p>달력의 숫자가 하나씩 사라졌다.</p>", "", 1, false, 0, 0, 0, 820, 28,
       "24-5-7"},
      {100406, 1004, 6, "6화. 왕실의 초대장", InvitationText(), "", 1, false, 0, 0, 0, 800, 27, "2024-07-06 20:00:00"},
      {100407, 1004, 7, "7화. 무도회 전날", "<p>드레스 대신 교복을 입기로 했다.</p>", "", 1, false, 0, 0, 0, 780, 25,
       "2024-07-13 20:00:00"},
      {100408, 1004, 8, "8화. 가면 무도회", "<p>가면 너머의 눈빛이 낯익었다.</p>", "", 1, false, 0, 0, 0, 760, 24,
       "2024-07-20 20:00:00"},
      {100409, 1004, 9, "9화. 자정의 종", "<p>종이 열두 번 울리자 가면이 벗겨졌다.</p>",
       "다음 화부터 유료로 연재됩니다.", 1, false, 0, 0, 0, 740, 22, "2024-07-27 20:00:00"},
      {100410, 1004, 10, "10화. 왕자의 비밀", "<p>왕자는 마법을 쓸 수 없는 사람이었다.</p>", "", 1, true, 0, 0, 0, 500,
       20, "2024-08-03 20:00:00"},
      {100411, 1004, 11, "11화. 두 개의 왕관", "<p>왕관은 둘이었고 주인은 하나였다.</p>", "", 1, true, 0, 0, 0, 420, 18,
       "2024-08-10 20:00:00"},
      {100412, 1004, 12, "12화. 비가 그친 뒤", "<p>보랏빛 비가 그치고 무지개가 떴다.</p>", "", 1, true, 0, 0, 0, 380,
       15, "2024-08-17 20:00:00"},
      // A book whose chapters are all still being written.
      {100601, 1006, 1, "초고 하나", "<p>아직 아무에게도 보여 주지 않은 문장.</p>", "", 0, false, 0, 0, 0, 0, 0,
       "2024-09-01 10:00:00"},
      {100602, 1006, 2, "초고 둘", "<p>지우고 다시 쓴 첫 줄.</p>", "", 0, false, 0, 0, 0, 0, 0, "2024-09-02 10:00:00"},
  };
  return chapters;
}

namespace {

using api::IntOf;

using api::TextOf;

// Must be the key of a row in Chapters(); otherwise SeedReactions finds nothing and leaves without
// adding the poll.
constexpr int kPollChapter = 100401;
// Keys of their own, apart from those the counters give what writers make: a key is only looked up in its chapter.
constexpr int kPollOptions = 9401;
// The first of a run: the three links made in SeedReactions take 9411, 9412 and 9413, so the
// numbers after this one must stay free for them.
constexpr int kPollCharacterLinks = 9411;
constexpr int kPollCharacters = 3011;  // the characters of world 301

// Copies one row into a store book. The list of chapter keys is not filled here; SeedLibrary does
// that as it walks the chapters.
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
    // Looked up by exact name among the genres the state holds at this moment, which is why they
    // have to be there before seeding starts.
    const auto genre = std::find_if(state.genres.begin(), state.genres.end(),
                                    [&](const BookStore::Genre& g) { return g.name == tag; });
    // A tag with no genre of its name is kept under key 0, so the book still shows the word
    // although no real genre stands behind it.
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
  book.link = sample.link;
  book.sample = true;
  return book;
}

// Copies one row into a store chapter and marks it registered, whether finished or not. The
// voteChk number is copied alone; a poll itself comes from SeedReactions.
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
  // A status below 1 in the record is raised to 1; higher ones stay as they are.
  book.status = std::max(1, IntOf(record, "book_status"));
  book.adultType = IntOf(record, "adult_type");
  book.sample = true;
  return book;
}

// The first chapter of the Seoul school: a poll of two options and three characters of its world to vote for.
void SeedReactions(BookStore::State& state) {
  auto chapter = state.chapters.find(kPollChapter);
  // Without the chapter there is nothing to attach to, so neither the poll nor the links are made.
  if (chapter == state.chapters.end()) return;
  BookStore::Chapter& c = chapter->second;
  c.hasVote = true;
  c.vote.title = "레아는 누구의 편에 서야 할까?";
  c.vote.endDt = "2099-12-31 23:59:59";
  c.vote.options = {{kPollOptions, "왕실", "#6C5CE7", 41}, {kPollOptions + 1, "마법학교", "#00B894", 58}};
  const SampleWorldCategory* characters = FindSampleWorldCategory(kPollCharacters);
  // The poll set above stays even when the world category is not found; just the character links
  // are left out.
  if (!characters) return;
  int sort = 1;
  for (const SampleWorldEntry& e : characters->entries) {
    // Picks three entries by their detail keys. The others are skipped before the counter moves,
    // so keys and sort numbers have no gaps.
    if (e.detailKey != 90001 && e.detailKey != 90002 && e.detailKey != 90004) continue;
    BookStore::PlotLink l;
    // The counter starts at 1, hence the minus one: the first link gets key 9411 and sort 1, the
    // third 9413 and sort 3. The counter goes up further down, where the sort is set, so the key
    // has to be worked out before that.
    l.key = kPollCharacterLinks + sort - 1;
    l.bookKey = c.bookKey;
    l.chapterKey = c.key;
    l.worldKey = characters->worldKey;
    l.worldListKey = characters->worldListKey;
    // The kind of the entries, not the category's own kind, as EntryJson in the studio routes also
    // reports it; link lists are filtered by this number.
    l.catalogKey = characters->entryKind;
    l.detailKey = e.detailKey;
    l.title = e.title;
    l.intro = e.intro;
    l.imgUrl = e.image;
    l.sort = sort++;
    state.plotLinks.push_back(std::move(l));
  }
}

}  // namespace

void SeedLibrary(BookStore::State& state) {
  for (const SampleBook& sample : Books()) state.books.emplace(sample.key, FixedBook(state, sample));
  for (const SampleChapter& sample : Chapters()) {
    auto book = state.books.find(sample.bookKey);
    // A chapter whose book is not in the state is dropped whole, so none is stored without a book
    // to reach it from.
    if (book == state.books.end()) continue;
    book->second.chapterKeys.push_back(sample.key);
    state.chapters.emplace(sample.key, FixedChapter(sample));
  }
  SeedReactions(state);
  const api::Json file = FixtureStore::ParseFile(FixtureStore::DefaultFolder().parent_path() / "sample_books.json");
  // The type is tested before the lookups because reading a missing key of a constant JSON object
  // is not allowed. When the file gives no usable list, the fixed library seeded above stays as it
  // is.
  if (!file.is_object() || !file.contains("books") || !file["books"].is_array()) return;
  for (const api::Json& record : file["books"]) {
    if (!record.is_object()) continue;
    BookStore::Book book = ListedBook(record);
    // A book of a genre list is of that genre, so that the genre's list finds it in the library.
    if (const BookStore::Genre* genre = state.FindGenre(IntOf(record, "tag_genre_key"))) book.genres = {*genre};
    // Records without a positive key are passed over. An existing key is not overwritten, so a
    // fixed book wins over a listed one, and the first of two records with the same key stays.
    if (book.key > 0) state.books.emplace(book.key, std::move(book));
  }
}

}  // namespace backend::reading
