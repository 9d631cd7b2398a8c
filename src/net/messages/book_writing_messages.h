#pragma once

// Requests and replies of book creation and chapter writing: the book itself, the chapter to
// write next, final and draft saves, publishing, a chapter's media, its two-option vote and genres.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct BookGenreList_Ack;
struct BookInsert_Ack;
struct ChapterMediaUpload_Ack;
struct ChapterMediaeDelete_Ack;
struct ChapterMediae_Ack;
struct EmptyChapter_Ack;
struct GenreList_Ack;
struct GetVote_Ack;
struct PageListInfo_Ack;
struct Vote_Ack;

// One genre of the catalogue; key -1 marks an empty entry (an unused slot of the genre picker).
struct GenreInfo : msg::Record {
  int32_t tag_genre_key = -1;
  std::string genre_nm;

  void Clear() {
    tag_genre_key = -1;
    genre_nm.clear();
  }
  GenreInfo Clone() const { return *this; }

  LD_FIELDS(msg::Record, tag_genre_key, genre_nm)
};

// The `tag` text of a book: a JSON array of the chosen genres, empty slots (key 0 or below) left
// out, each as {"tag_genre_key":..,"genre_nm":..}; "[]" when none is chosen.
inline std::string GenreTagJson(const std::vector<GenreInfo>& genres) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text = "[";
  for (const GenreInfo& genre : genres) {
    if (genre.tag_genre_key <= 0) continue;
    if (text.size() > 1) text += ',';
    text += "{\"tag_genre_key\":" + std::to_string(genre.tag_genre_key) + ",\"genre_nm\":\"";
    for (unsigned char c : genre.genre_nm) {
      if (c == '"' || c == '\\') {
        text += '\\';
        text += static_cast<char>(c);
      } else if (c < 0x20) {
        text += "\\u00";
        text += kHex[c >> 4];
        text += kHex[c & 0xf];
      } else {
        text += static_cast<char>(c);
      }
    }
    text += "\"}";
  }
  return text + "]";
}

// ---- requests ---------------------------------------------------------------------------------

struct BookInsert_Req : Common_Req {
  using Ack = BookInsert_Ack;
  explicit BookInsert_Req(const std::string& token) : Common_Req("bookinsert") { WithToken(token); }
  int32_t world_key = 0;
  int32_t book_type = 0;
  std::string book_nm;
  std::string book_one_intro;
  std::string book_summary;
  std::string illust_img_url;
  std::string link_url;
  std::string tag;
  int32_t adult_type = 0;
  LD_FIELDS(Common_Req, world_key, book_type, book_nm, book_one_intro, book_summary, illust_img_url, link_url, tag,
            adult_type)
};

struct PageList_Req : Common_Req {
  using Ack = PageListInfo_Ack;
  explicit PageList_Req(const std::string& token) : Common_Req("pagelist") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct ChapterListRegistered_Req : Common_Req {
  using Ack = PageListInfo_Ack;
  explicit ChapterListRegistered_Req(const std::string& token) : Common_Req("chapterlist") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct EmptyChapter_Req : Common_Req {
  using Ack = EmptyChapter_Ack;
  explicit EmptyChapter_Req(const std::string& token) : Common_Req("emptychapter") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct StoreChapter_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StoreChapter_Req(const std::string& token) : Common_Req("storechapter") { WithToken(token); }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  std::string chapter_title;
  std::string content;
  LD_FIELDS(Common_Req, book_key, chapter_key, chapter_title, content)
};

struct StoreChapterV2_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StoreChapterV2_Req(const std::string& token) : Common_Req("storechapter_V2") { WithToken(token); }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  std::string chapter_title;
  std::string content;
  LD_FIELDS(Common_Req, book_key, chapter_key, chapter_title, content)
};

struct StorePageList_Req : Common_Req {
  using Ack = Common_Ack;
  explicit StorePageList_Req(const std::string& token) : Common_Req("storepagelist") { WithToken(token); }
  int32_t book_key = 0;
  std::string page_keys;
  LD_FIELDS(Common_Req, book_key, page_keys)
};

struct WriteTmp_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WriteTmp_Req(const std::string& token) : Common_Req("storetemporarychapter") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string chapter_title;
  std::string content;
  LD_FIELDS(Common_Req, chapter_key, chapter_title, content)
};

struct WriteTmpV2_Req : Common_Req {
  using Ack = Default_Ack;
  explicit WriteTmpV2_Req(const std::string& token) : Common_Req("storetemporarychapter_V2") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string chapter_title;
  std::string content;
  LD_FIELDS(Common_Req, chapter_key, chapter_title, content)
};

struct PublishChapter_Req : Common_Req {
  using Ack = Default_With_EXP_Ack;
  explicit PublishChapter_Req(const std::string& token) : Common_Req("publish") { WithToken(token); }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  std::string writer_word;
  LD_FIELDS(Common_Req, book_key, chapter_key, writer_word)
};

// A file of a chapter for the backend to store: a multipart POST with the file part "image".
struct ChapterMediaUpload_Req : Common_Req {
  using Ack = ChapterMediaUpload_Ack;
  ChapterMediaUpload_Req(const std::string& token, std::string file) : Common_Req("uploadMedia") {
    WithToken(token);
    ContentType = "multipart/form-data";
    File = std::move(file);
  }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  int32_t type = 0;
  LD_FIELDS(Common_Req, book_key, chapter_key, chapter_no, type)
};

struct ChapterMediaeDelete_Req : Common_Req {
  using Ack = ChapterMediaeDelete_Ack;
  explicit ChapterMediaeDelete_Req(const std::string& token) : Common_Req("removeMediae") { WithToken(token); }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string mediaUrl;
  LD_FIELDS(Common_Req, book_key, chapter_key, chapter_no, mediaUrl)
};

struct ChapterMediae_Req : Common_Req {
  using Ack = ChapterMediae_Ack;
  explicit ChapterMediae_Req(const std::string& token) : Common_Req("getMediae") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

// The two-option vote of a chapter, built and filled by the publish screen.
struct VoteReg_Req : Common_Req {
  using Ack = Default_With_EXP_Ack;
  explicit VoteReg_Req(const std::string& token) : Common_Req("votereg") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string title;
  std::string end_dt;
  std::string content_1;
  std::string content_2;
  std::string color_1;
  std::string color_2;
  LD_FIELDS(Common_Req, chapter_key, title, end_dt, content_1, content_2, color_1, color_2)
};

struct Vote_Req : Common_Req {
  using Ack = Vote_Ack;
  explicit Vote_Req(const std::string& token) : Common_Req("vote") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t vote_list_key = 0;
  LD_FIELDS(Common_Req, chapter_key, vote_list_key)
};

struct GetVote_Req : Common_Req {
  using Ack = GetVote_Ack;
  explicit GetVote_Req(const std::string& token) : Common_Req("getvote") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct EmptyPage_Req : Common_Req {
  using Ack = Default_Ack;
  explicit EmptyPage_Req(const std::string& token) : Common_Req("emptypage") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct GenreList_Req : Common_Req {
  using Ack = GenreList_Ack;
  explicit GenreList_Req(const std::string& token) : Common_Req("genrelist") { WithToken(token); }
};

struct BookGenreList_Req : Common_Req {
  using Ack = BookGenreList_Ack;
  explicit BookGenreList_Req(const std::string& token) : Common_Req("bookgenrelist") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

// ---- replies and records ----------------------------------------------------------------------

struct BookInsert_Ack : Default_Ack {
  int32_t book_key = 0;
  std::string book_nm;
  LD_FIELDS(Default_Ack, book_key, book_nm)
};

// Nothing of these replies is read.
struct PageListInfo_Ack : msg::Record {};

struct EmptyChapter_Ack : Default_Ack {
  int32_t world_key = 0;
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string chapter_title;
  std::string content;
  std::string writer_word;
  int32_t finish_yn = 0;  // -1: not started, so writing begins with the chapter's world-building step
  bool isRegistered = false;
  LD_FIELDS(Default_Ack, world_key, chapter_key, chapter_no, chapter_title, content, writer_word, finish_yn,
            isRegistered)
};

struct GenreList_Ack : msg::Record {
  Common_Ack result;
  std::vector<GenreInfo> genrelist;
  LD_FIELDS(msg::Record, result, genrelist)
};

struct BookGenreInfo : msg::Record {
  std::string tag;
  LD_FIELDS(msg::Record, tag)
};

struct BookGenreList_Ack : Default_Ack {
  std::vector<BookGenreInfo> bookgenre;
  LD_FIELDS(Default_Ack, bookgenre)
};

struct ChapterMediaUpload_Ack : Default_Ack {
  std::string imgsrv;
  int32_t totalSize = 0;
  LD_FIELDS(Default_Ack, imgsrv, totalSize)
};

struct ChapterMedia : Default_Ack {
  std::string upload_url;
  LD_FIELDS(Default_Ack, upload_url)
};

struct ChapterMediae_Ack : Default_Ack {
  std::vector<ChapterMedia> mediae;
  LD_FIELDS(Default_Ack, mediae)
};

struct ChapterMediaeDelete_Ack : Default_Ack {
  int32_t files_size = 0;
  LD_FIELDS(Default_Ack, files_size)
};

struct VoteStructure : msg::Record {
  int32_t vote_list_key = 0;
  int32_t vote_cnt = 0;
  LD_FIELDS(msg::Record, vote_list_key, vote_cnt)
};

struct Vote_Ack : Default_With_EXP_Ack {
  std::vector<VoteStructure> votes;
  LD_FIELDS(Default_With_EXP_Ack, votes)
};

// One option of a chapter's vote; `property` is JSON object text whose "color" is the option's colour.
struct VoteInfoStructure : msg::Record {
  std::string title;
  std::string content;
  std::string property;
  int32_t vote_cnt = 0;
  std::string end_dt;
  LD_FIELDS(msg::Record, title, content, property, vote_cnt, end_dt)
};

struct GetVote_Ack : Default_Ack {
  std::vector<VoteInfoStructure> votes;
  LD_FIELDS(Default_Ack, votes)
};
