#pragma once

// The fixed sample library: a few books of Korean fiction with their chapters, seeded into the book store that the
// reading and writing routes share.

#include <string>
#include <vector>

#include "backend/stores/book_store.h"

namespace backend::reading {

struct SampleChapter {
  int key;
  int bookKey;
  int no;
  const char* title;
  const char* content;
  const char* writerWord;
  int finished;
  bool paid;
  int blockType;
  int uploadChk;
  int voteChk;
  int reads;
  int likes;
  const char* createdAt;
};

struct SampleBook {
  int key;
  int worldKey;
  const char* worldImage;
  const char* worldTitle;
  int worldLevel;
  int originalType;
  int writerKey;
  const char* writer;
  int writerLevel;
  const char* name;
  const char* summary;
  const char* cover;
  int bookType;
  int favorites;
  int status;
  int adultType;
  int plannedChapters;
  int paidFrom;  // number of the first paid chapter; 0 when every chapter is free
  std::vector<std::string> tags;
  const char* link = "";  // a book read elsewhere: its address, and no chapters here
};

// Books whose writer has an account here name it by nickname, with writer key 0: the account's key is the store's.
const std::vector<SampleBook>& Books();
const std::vector<SampleChapter>& Chapters();
// Puts the library into the book store, and beside it the books the sample lists show (fixtures/sample_books.json),
// without chapters, so that every book a list names opens.
void SeedLibrary(BookStore::State& state);

}  // namespace backend::reading
