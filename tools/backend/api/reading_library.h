#pragma once

// The sample library the reading routes serve: a few books of Korean fiction with their chapters.
// Fixed data; what readers do to it is kept by the routes.

#include <string>
#include <vector>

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
};

const std::vector<SampleBook>& Books();
const std::vector<SampleChapter>& Chapters();
// Null when there is no such book or chapter. Beside the library, the books the sample lists show
// (fixtures/sample_books.json) open too, without chapters.
const SampleBook* FindBook(int key);
const SampleChapter* FindChapter(int key);
// The key of the chapter `step` numbers away in the same book, or 0.
int Neighbour(const SampleChapter& chapter, int step);

}  // namespace backend::reading
