/*
 * Builds the JSON record of a book for the lists. LibraryBookJson wraps the writer's nickname and
 * level stored in the book in a temporary Account, so both kinds of record share BookListJson.
 */
#include "backend/api/book_list_json.h"

#include <algorithm>

namespace backend::api {

// One chapter with finish 1 is enough. Keys without a chapter in the state are passed over, and a
// book with no chapters is unpublished.
bool IsPublished(const BookStore::State& state, const BookStore::Book& book) {
  return std::any_of(book.chapterKeys.begin(), book.chapterKeys.end(), [&](int key) {
    auto it = state.chapters.find(key);
    return it != state.chapters.end() && it->second.finish == 1;
  });
}

Json BookListJson(const BookStore::State& state, const BookStore::Book& book, const Account& writer) {
  Json j;
  j["book_key"] = book.key;
  j["p_book_nm"] = "";
  j["p_chapter_no"] = 0;
  j["title"] = book.name;
  j["lv"] = writer.level;
  j["nick_nm"] = writer.nickname;
  j["book_nm"] = book.name;
  j["book_one_intro"] = book.oneIntro;
  j["book_summary"] = book.summary;
  j["illust_img_url"] = book.cover;
  j["link_url"] = book.link;
  j["book_status"] = 1;
  j["favorite_cnt"] = 0;
  j["writing_status"] = IsPublished(state, book) ? 1 : 0;
  j["itembuy_key"] = 0;
  j["block_type"] = book.blockType;
  j["user_block_type"] = 0;
  j["adult_type"] = book.adultType;
  j["whisper"] = book.whispers.empty() ? 0 : 1;
  return j;
}

Json LibraryBookJson(const BookStore::State& state, const BookStore::Book& book) {
  Account writer;
  writer.nickname = book.writerNickname;
  writer.level = book.writerLevel;
  Json j = BookListJson(state, book, writer);
  j["read_cnt"] = 0;
  // Has to come after BookListJson, which sets this field to 0.
  j["favorite_cnt"] = book.favorites;
  return j;
}

}  // namespace backend::api
