#pragma once

// Records and replies of the my-page endpoints that other endpoints share.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/default_ack.h"

// A book as lists show it.
struct BookMainStructure : msg::Record {
  int32_t book_key = 0;
  std::string title;
  std::string nick_nm;
  int32_t lv = 0;
  std::string book_nm;
  std::string book_one_intro;
  std::string book_summary;
  std::string illust_img_url;
  int32_t book_status = 0;
  int32_t read_cnt = 0;
  int32_t favorite_cnt = 0;
  std::string link_url;
  int32_t original_type = 0;
  bool isFromWorkroom = false;  // client only: never read from a reply
  int32_t user_block_type = 0;
  int32_t adult_type = 0;
  LD_FIELDS(msg::Record, book_key, title, nick_nm, lv, book_nm, book_one_intro, book_summary, illust_img_url,
            book_status, read_cnt, favorite_cnt, link_url, original_type, user_block_type, adult_type)
};

// A book of the user's and other users' book lists.
struct BookStructure : msg::Record {
  int32_t book_key = 0;
  std::string p_book_nm;
  int32_t p_chapter_no = 0;
  std::string title;
  int32_t lv = 0;
  std::string nick_nm;
  std::string book_nm;
  std::string book_one_intro;
  std::string book_summary;
  std::string illust_img_url;
  std::string link_url;
  int32_t book_status = 0;
  int32_t read_cnt = 0;
  int32_t favorite_cnt = 0;
  int32_t writing_status = 0;
  int32_t itembuy_key = 0;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  int32_t adult_type = 0;
  int32_t whisper = 0;
  LD_FIELDS(msg::Record, book_key, p_book_nm, p_chapter_no, title, lv, nick_nm, book_nm, book_one_intro, book_summary,
            illust_img_url, link_url, book_status, read_cnt, favorite_cnt, writing_status, itembuy_key, block_type,
            user_block_type, adult_type, whisper)

  // The list form of this book; what it does not carry keeps its initial value.
  BookMainStructure ToBookMainStructure() const {
    BookMainStructure b;
    b.book_key = book_key;
    b.title = title;
    b.nick_nm = nick_nm;
    b.lv = lv;
    b.book_nm = book_nm;
    b.book_one_intro = book_one_intro;
    b.book_summary = book_summary;
    b.illust_img_url = illust_img_url;
    b.book_status = book_status;
    b.read_cnt = read_cnt;
    b.favorite_cnt = favorite_cnt;
    b.link_url = link_url;
    b.adult_type = adult_type;
    return b;
  }
};

struct BookListStructure : ListStructureBase_Ack {
  std::vector<BookStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct MyBookList_Ack : msg::Record {
  Common_Ack result;
  BookListStructure booklist;
  LD_FIELDS(msg::Record, result, booklist)
};

struct MyUserInfo_Ack : msg::Record {
  Common_Ack result;
  int32_t writer = 0;
  int32_t user_key = 0;
  std::string nick_nm;
  int32_t lv = 0;
  std::string profile_url;
  std::string intro;
  int32_t block_type = 0;
  int32_t user_block_type = 0;
  LD_FIELDS(msg::Record, result, writer, user_key, nick_nm, lv, profile_url, intro, block_type, user_block_type)
};
