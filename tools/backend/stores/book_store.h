#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/stores/editor_tickets.h"
#include "backend/stores/viewer_tickets.h"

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
    int storyStage = -1;  // -1 until the writer names one
    // What readers see of it: a fixed sample keeps the figures it came with.
    bool paid = false;
    int blockType = 0;
    int uploadChk = 0;
    int voteChk = 0;
    int reads = 0;
    int likes = 0;
    std::string createdAt;

    // What the writer last stored: the working copy when there is one, else the chapter itself.
    const std::string& WorkingTitle() const { return hasDraft ? draftTitle : title; }
    const std::string& WorkingContent() const { return hasDraft ? draftContent : content; }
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
  // The writer's application to turn a book into a paid serialisation.
  struct PaidStatus {
    static constexpr int kNotApplied = 0;
    static constexpr int kUnderReview = 1;
    static constexpr int kAccepted = 2;
    static constexpr int kRejected = 3;
    static constexpr int kDefaultChapters = 10;

    int status = kNotApplied;
    int weekchk = 0;  // with kRejected: 1 once the waiting week is over and the writer may apply again
    std::string reason;
    std::string dt;
    int paidChapter = kDefaultChapters;  // finished chapters the book needs before an application

    bool MayApply() const { return status == kNotApplied || (status == kRejected && weekchk == 1); }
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
    // Restricted by the service (1 and above): its writer's own lists still show it, with its notice.
    int blockType = 0;
    std::vector<int> chapterKeys;  // in chapter order
    std::vector<Page> pages;
    std::vector<Whisper> whispers;
    std::set<int> blockedSenders;
    int plannedChapters = 0;
    // The writer as readers know them, taken when the book is made.
    std::string writerNickname;
    int writerLevel = 0;
    // What readers see of its world and of it: a fixed sample keeps the figures it came with.
    std::string worldImage;
    std::string worldTitle;
    int worldLevel = 0;
    int originalType = 0;
    int favorites = 0;
    int status = 1;
    int paidFrom = 0;  // number of the first paid chapter; 0 when every chapter is free
    PaidStatus paid;
    // A sample of the fixed library: its writer has no account here, so anyone signed in may change what the studio
    // keeps of it.
    bool sample = false;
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

    // What the studio routes keep beside the books and chapters themselves.
    std::vector<PlotLink> plotLinks;
    int nextPlotLinkKey = 401;
    std::set<std::tuple<int, int, int>> characterVotes;       // (user, chapter, chapter plot key)
    std::map<std::pair<int, int>, int> ratings;               // (chapter, user) -> stars
    std::map<std::tuple<int, int, int>, int> surveyAnswers;   // (user, chapter, survey) -> chosen survey_list_key
    std::vector<std::pair<int, std::string>> readerWhispers;  // (chapter, message)
    EditorTickets editorTickets;
    // What readers bought and the passes of their viewer pages.
    std::set<std::pair<int, int>> purchases;  // (reader, chapter)
    ViewerTickets viewerTickets;

    Book* OwnBook(int bookKey, int userKey);
    const Book* FindBook(int key) const;
    const Chapter* FindChapter(int key) const;
    // A chapter as one reader (0: a guest) meets it: with its book, whether the reader writes it, whether it is
    // out for readers, and whether its text is theirs to read (free, bought or their own). All empty for a chapter
    // that is not there or has no book.
    struct ReaderView {
      const Chapter* chapter = nullptr;
      const Book* book = nullptr;
      bool writer = false;
      bool published = false;
      bool readable = false;
    };
    ReaderView ViewOf(int chapterKey, int reader) const;
    // The chapters readers see, in order: those published, and every chapter of a sample.
    std::vector<const Chapter*> ReaderChapters(const Book& book) const;
    // The chapters the settings screen lists to `viewerKey`: those readers see, and to the writer of a book of their
    // own also the chapters begun and not yet published.
    std::vector<const Chapter*> ListedChapters(const Book& book, int viewerKey) const;
    // Takes a chapter's temporary version away: a published chapter keeps what readers see, one never published
    // goes back to not started, without its media, vote and links. False for a published chapter without one.
    bool DeleteDraft(Chapter& chapter);
    // The key of the chapter readers see `step` places away in the same book, or 0.
    int Neighbour(const Chapter& chapter, int step) const;
    Chapter* OwnChapter(int chapterKey, int userKey);
    // What the studio lets the user change: their own books, and every sample of the fixed library, whose writers
    // have no accounts here. nullptr for anything else.
    Book* ChangeableBook(int bookKey, int userKey);
    Chapter* ChangeableChapter(int chapterKey, int userKey);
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
