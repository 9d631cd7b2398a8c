/*
 * Turns calls for creating, writing, editing and measuring books into request objects and hands
 * them with the caller's handlers to Send. The methods are static and keep no state of their own
 * between calls. They return nothing, so a result can be had only in a handler, and a step that
 * depends on an earlier answer belongs in that handler. Requests are built with the current
 * Token(), except where the caller passes in a finished request object. Arguments are forwarded
 * without validation, so ranges and formats are the caller's concern.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/book_editing_messages.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/writing_assistant_messages.h"

// Book creation, chapter writing, book editing, the editor's address, page binding, the writing
// assistant's energy, book deletion and the creator dashboard.
class BookRequests : public RequestArea {
 public:
  // Book creation and chapter writing.
  static void ReqBookInsert(int32_t worldKey, int32_t bookType, const std::string& linkUrl, const std::string& bookName,
                            const std::string& bookOneIntro, const std::string& bookSummary,
                            const std::string& illustImgUrl, const std::string& genre, bool isAdult,
                            std::function<void(const BookInsert_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                            Receiver receiver);
  // Sends a request the caller has built and filled, as it stands.
  static void ReqBookInsert(BookInsert_Req req, std::function<void(const BookInsert_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler);
  // The error handler has no default, so a caller that wants none has to pass nullptr itself.
  static void ReqPageList(int32_t bookKey, std::function<void(const PageListInfo_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler);
  // A handler written for ReqPageList can be reused, as both deliver a PageListInfo_Ack.
  static void ReqChapterListRegistered(int32_t bookKey, std::function<void(const PageListInfo_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler);
  // Needs the key of an existing book; a new book must have been answered by the server before
  // this can follow.
  static void ReqEmptyChapter(int32_t bookKey, std::function<void(const EmptyChapter_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler);
  // Title comes before content. Both are strings, so reversing them compiles and stores each in
  // the other's place.
  static void ReqStoreChapter(int32_t bookKey, int32_t chapterKey, const std::string& title, const std::string& content,
                              std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // The parameters match those of ReqStoreChapter exactly, so a call can be moved from one to the
  // other by changing the name.
  static void ReqStoreChapter_V2(int32_t bookKey, int32_t chapterKey, const std::string& title,
                                 const std::string& content, std::function<void(const Default_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // The handler takes a Common_Ack, not the Default_Ack of the chapter storing calls around it.
  static void ReqStorePageList(int32_t bookKey, const std::string& pageKeys,
                               std::function<void(const Common_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // The first argument is the chapter key, whereas ReqStoreChapter begins with the book key. A
  // book key passed here compiles but names the wrong thing.
  static void ReqStoreTemporaryPage(int32_t chapter_key, const std::string& chapter_title, const std::string& content,
                                    std::function<void(const Default_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler);
  // Same parameters and answer type as ReqStoreTemporaryPage, so callers can switch without
  // changing their handlers.
  static void ReqStoreTemporaryPage_V2(int32_t chapter_key, const std::string& chapter_title,
                                       const std::string& content,
                                       std::function<void(const Default_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler);
  // The answer is a Default_With_EXP_Ack, so a handler for the plain Default_Ack of the storing
  // calls needs its parameter type checked.
  static void ReqPublishChapter(int32_t bookKey, int32_t chapterKey, const std::string& writerWord,
                                std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // The file is taken by value: pass it with std::move when it is large and no longer needed,
  // otherwise the call copies it.
  static void ReqChapterMediaUpload(int32_t bookKey, int32_t chapterKey, int32_t chapterNo, int32_t type,
                                    std::string file,
                                    std::function<void(const ChapterMediaUpload_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler);
  // Begins with the same three keys and numbers as the upload but has no type; the addresses say
  // what to delete.
  static void ReqChapterMediaeDelete(int32_t bookKey, int32_t chapterKey, int32_t chapterNo, const std::string& urls,
                                     std::function<void(const ChapterMediaeDelete_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler);
  // The method name ends in _Req like the message class it sends. ChapterMediae_Req without the
  // leading Req is the class.
  static void ReqChapterMediae_Req(int32_t chapterKey, std::function<void(const ChapterMediae_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // Sends a vote the publish screen has built and filled, as it stands.
  static void ReqVoteReg(VoteReg_Req req, std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler);
  // Takes plain keys, unlike ReqVoteReg, which expects a finished request from its caller.
  static void ReqVote(int32_t chapterKey, int32_t voteListKey, std::function<void(const Vote_Ack&)> onResultHandler,
                      ErrorHandler onErrorHandler);
  // Delivers a GetVote_Ack, a different type from the Vote_Ack that follows a cast vote.
  static void ReqGetVote(int32_t chapterKey, std::function<void(const GetVote_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler);
  // Success brings no typed page data, just a Default_Ack; ReqPageList can be called afterwards to
  // read the list.
  static void ReqEmptyPage(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler);
  // The error handler may be left out here, unlike in the declarations above. An omitted one
  // reaches Send as an empty function.
  static void ReqGenreList(std::function<void(const GenreList_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // The receiver is the last parameter and has no default, so it must be given even where the
  // error handler is nullptr.
  static void BookReqGenreList(int32_t book_key, std::function<void(const BookGenreList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler, Receiver receiver);

  // Book editing, the editor's address and page binding.
  static void ReqBookCoverUpdate(int32_t bookKey, const std::string& illustImgUrl,
                                 std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // There is no typed yes or no for the name: the outcome has to be read from the Default_Ack or
  // the error handler.
  static void ReqBookNmCheck(const std::string& bookName, std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);
  // Four integers stand in a row, and autoSave is one of them and not a bool, so misplaced
  // arguments go unnoticed by the compiler.
  static void ReqEdiotrUrl(int32_t chapterKey, int32_t device, int32_t autoSave, int32_t version,
                           std::function<void(const EdiotrUrl_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Moving a call here from ReqEdiotrUrl means dropping the version argument; the handler can
  // stay.
  static void ReqEdiotrUrl_V2(int32_t chapterKey, int32_t device, int32_t autoSave,
                              std::function<void(const EdiotrUrl_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Accepts the same arguments as ReqEdiotrUrl_V2, so the name of the method alone decides which
  // request is sent.
  static void ReqEdiotrUrl_V3(int32_t chapterKey, int32_t device, int32_t autoSave,
                              std::function<void(const EdiotrUrl_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Does not check the name first; that takes a separate ReqBookNmCheck whose answer must be
  // awaited.
  static void ReqBookNameEdit(int32_t bookKey, const std::string& bookName,
                              std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // The name, tag, intro and image edits have identical signatures, so calling the wrong one
  // compiles and changes the wrong part of the book.
  static void ReqBookTagEdit(int32_t bookKey, const std::string& tag,
                             std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqBookIntroEdit(int32_t bookKey, const std::string& intro,
                               std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqBookImageEdit(int32_t bookKey, const std::string& imageUrl,
                               std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // Takes the book key first, while the calls that store temporary text start with the chapter
  // key.
  static void ReqDeleteTemporaryChapter(int32_t book_key, int32_t chapter_key,
                                        std::function<void(const Default_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler = nullptr);
  static void ReqBookWhiteDomain(std::function<void(const BookWhiteDomainList_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // The page size comes before the page number. The dashboard lists use the opposite order, so
  // ReqPageListToBind(20, 1, 7, ...) asks for page 1 of book 7 with 20 entries.
  static void ReqPageListToBind(int32_t paginate, int32_t page, int32_t bookKey,
                                std::function<void(const PageListToBind_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  // After the paging values come the book key and then the chapter key; all four are int32_t.
  static void ReqPageListBound(int32_t paginate, int32_t page, int32_t bookKey, int32_t chapterKey,
                               std::function<void(const PageListToBind_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  // Lists chapters and not pages, so it needs no chapter key and its handler takes a
  // ChapterInfoList_Ack.
  static void ReqChapterListBound(int32_t paginate, int32_t page, int32_t bookKey,
                                  std::function<void(const ChapterInfoList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler);
  // Sends title, writer's word and pages in one request, so no separate call is needed to pass the
  // title along.
  static void ReqBind(int32_t chapterKey, const std::string& chapterTitle, const std::string& writerWord,
                      const std::string& pageList, std::function<void(const Bind_Ack&)> onResultHandler,
                      ErrorHandler onErrorHandler);

  // The writing assistant's energy, book deletion and the creator dashboard.
  static void ReqQuibCheck(int32_t type, std::function<void(const Quib_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // Has the same signature as ReqQuibCheck, so confusing the two compiles and uses energy where a
  // check was meant.
  static void ReqQuibUse(int32_t type, std::function<void(const Quib_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler = nullptr);
  // The integer is the key of a use, not a type, although the signature would accept either.
  static void ReqQuibRestore(int32_t energyUseKey, std::function<void(const Quib_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // Sends the deletion at once; a confirmation by the user has to come before this call.
  static void ReqBookDelete(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  // The suffix Single, Multi or View names the answer layout, and sts_type must be chosen to match
  // it.
  static void ReqDashboard_Statistics_Single(int32_t sts_type,
                                             std::function<void(const Statistics_Single_Ack&)> onResultHandler,
                                             ErrorHandler onErrorHandler = nullptr);
  static void ReqDashboard_Statistics_Multi(int32_t sts_type,
                                            std::function<void(const Statistics_Multi_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  // Takes no sts_type, because the method sets it itself.
  static void ReqDashboard_Statistics_View(std::function<void(const Statistics_View_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler = nullptr);
  static void ReqDashboard_PopularCharacter(std::function<void(const PopularCharacter_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  // sts_type comes before book_key. Both are int32_t, so the reversed order compiles and asks for
  // the wrong statistics.
  static void ReqDashboard_StoryStatistics_Single(int32_t sts_type, int32_t book_key,
                                                  std::function<void(const Statistics_Single_Ack&)> onResultHandler,
                                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqDashboard_StoryStatistics_Multi(int32_t sts_type, int32_t book_key,
                                                 std::function<void(const Statistics_Multi_Ack&)> onResultHandler,
                                                 ErrorHandler onErrorHandler = nullptr);
  // With the type fixed, the book key is the one value to supply.
  static void ReqDashboard_StoryStatistics_View(int32_t book_key,
                                                std::function<void(const Statistics_View_Ack&)> onResultHandler,
                                                ErrorHandler onErrorHandler = nullptr);
  static void ReqDashboard_StoryPopularCharacter(int32_t book_key,
                                                 std::function<void(const PopularCharacter_Ack&)> onResultHandler,
                                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqDashboard_StoryRating(int32_t book_key, std::function<void(const StoryRating_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler = nullptr);
  // The page number comes before the count here, the reverse of the binding lists. It is sent as
  // given, with no shift between counting from zero and from one.
  static void ReqDashboard_StoryRatingList(int32_t book_key, int32_t page, int32_t count,
                                           std::function<void(const StoryRatingList_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler = nullptr);
  // Shares the argument order of ReqDashboard_StoryRatingList, but its handler takes a
  // StoryMessageList_Ack.
  static void ReqDashboard_StoryMessageList(int32_t book_key, int32_t page, int32_t count,
                                            std::function<void(const StoryMessageList_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  // Needs the key of one message, so a caller normally works from an entry it already holds.
  static void ReqDashboard_StoryMessageBlock(int32_t whisper_key, int32_t c_report_type, int32_t c_report_key,
                                             const std::string& content,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             ErrorHandler onErrorHandler = nullptr);
};
