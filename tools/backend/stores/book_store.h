#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace backend {

// Books with their chapters, media, votes, loose pages and whispers, in memory. Routes work on it
// through Locked, because the server answers on several worker threads.
class BookStore {
 public:
  struct Genre {
    int key = 0;
    std::string name;
  };
  struct VoteOption {
    int key = 0;
    std::string content;
    std::string color;
    int count = 0;
  };
  struct Vote {
    std::string title;
    std::string endDt;
    std::vector<VoteOption> options;
    std::set<int> voters;  // user keys
  };
  struct Media {
    std::string url;
    int size = 0;
  };
  struct Chapter {
    int key = 0;
    int bookKey = 0;
    int no = 0;
    std::string title;
    std::string content;
    std::string writerWord;
    int finish = -1;  // -1 not started, 0 being written, 1 published
    bool registered = false;
    bool hasDraft = false;
    std::string draftTitle;
    std::string draftContent;
    std::vector<Media> media;
    bool hasVote = false;
    Vote vote;
  };
  // A page of the older page-based flow: written in a chapter, later bound into one.
  struct Page {
    int key = 0;
    int no = 0;
    int chapterKey = 0;
    std::string content;
    bool bound = false;
  };
  struct Whisper {
    int key = 0;
    int chapterNo = 0;
    std::string chapterTitle;
    int senderKey = 0;
    std::string content;
    std::string createDt;
  };
  struct Book {
    int key = 0;
    int ownerKey = 0;
    int worldKey = 0;
    int bookType = 0;
    std::string name;
    std::string oneIntro;
    std::string summary;
    std::string cover;
    std::string link;
    std::vector<Genre> genres;
    int adultType = 0;
    std::vector<int> chapterKeys;  // in chapter order
    std::vector<Page> pages;
    std::vector<Whisper> whispers;
    std::set<int> blockedSenders;
  };
  // A spend of the writing assistant's energy, refundable once.
  struct Spend {
    int userKey = 0;
    int type = 0;
    int amount = 0;
    bool restored = false;
  };

  // A world entry linked to a book (chapterKey 0) or to one of its chapters, as the writer sent it.
  struct PlotLink {
    int key = 0;
    int bookKey = 0;
    int chapterKey = 0;
    int userKey = 0;
    int worldKey = 0;
    int worldListKey = 0;
    int catalogKey = 0;
    int detailKey = 0;
    std::string title;
    std::string intro;
    std::string content;
    std::string imgUrl;
    int sort = 0;
  };

  struct State {
    std::vector<Genre> genres;
    std::map<int, Book> books;
    std::map<int, Chapter> chapters;
    std::map<int, Spend> spends;
    int nextBookKey = 3001;
    int nextChapterKey = 52001;
    int nextPageKey = 81001;
    int nextVoteOptionKey = 901;
    int nextWhisperKey = 7001;
    int nextSpendKey = 1;
    int nextMediaKey = 1;

    // What the studio routes keep about chapters and books, those made here and the fixed reading library's alike.
    std::vector<PlotLink> plotLinks;
    int nextPlotLinkKey = 401;
    std::map<int, int> storySteps;                            // chapter key -> story stage
    std::map<int, int> plannedChapters;                       // book key -> planned number of chapters
    std::set<std::tuple<int, int, int>> characterVotes;       // (user, chapter, chapter plot key)
    std::map<std::pair<int, int>, int> ratings;               // (chapter, user) -> stars
    std::map<std::tuple<int, int, int>, int> surveyAnswers;   // (user, chapter, survey) -> chosen survey_list_key
    std::vector<std::pair<int, std::string>> readerWhispers;  // (chapter, message)

    Book* OwnBook(int bookKey, int userKey);
    Chapter* OwnChapter(int chapterKey, int userKey);
    const Genre* FindGenre(int key) const;
    // Adds the book under a new key with its first chapter, loose pages and sample whispers.
    Book& AddBook(Book book);
    // A new chapter at the end of the book, not started.
    Chapter& AddChapter(Book& book);
    bool NameTaken(const std::string& name, int exceptBookKey) const;
  };

  BookStore();

  template <class F>
  auto Locked(F&& f) {
    std::lock_guard lock(mutex_);
    return f(state_);
  }

 private:
  std::mutex mutex_;
  State state_;
};

}  // namespace backend
