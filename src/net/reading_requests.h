/*
 * Turns each call into one HTTP request and brings the typed reply back to the caller's handler.
 * An operation builds its request from the current token and its arguments, then passes it with a
 * result and an error handler to Send. Nothing is returned and the class keeps no state of its
 * own, so results are seen only inside the handlers. Studio operations also take a Receiver that
 * ties delivery to a page. Calls build on each other through keys: one reply supplies the chapter,
 * comment or link key that a later call needs.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"

// The reading, chapter comment and studio endpoints.
class ReadingRequests : public RequestArea {
 public:
  // Request operations of the reading, chapter comment and studio endpoints, declared inside
  // HttpConnector.

  // Reading a book and its chapters. The forms with a guest path pick it by HasToken().
  static void ReqBookPage(int32_t bookKey, std::function<void(const BookPage_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler = nullptr);
  // From here to ReqGetFreeChapterViewURL the error handler has no default, so callers must pass
  // one or write nullptr out.
  static void ReqChapterList(int32_t bookKey, std::function<void(const ChapterList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);
  static void ReqChapterView(int32_t chapterKey, std::function<void(const ChapterView_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);
  // The reply repeats the chapter key and carries user_exp: above 0 for the signed-in reader in
  // the wire tests, 0 for the guest.
  static void ReqMarkReadChapter(int32_t pageKey, std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // The new total comes back in like_cnt, so a counter can be updated without another request.
  static void ReqMarkLikeChapter(int32_t pageKey, std::function<void(const LikePage_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  static void ReqRemoveLikeChapter(int32_t pageKey, std::function<void(const LikePage_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  // Check err directly on the reply; 0 means the book was added.
  static void ReqAddFavoriteBook(int32_t bookKey, std::function<void(const Common_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler);
  // Check result.err on the reply, as opposed to the plain err of ReqAddFavoriteBook.
  static void ReqRemoveFavoriteBook(int32_t bookKey, std::function<void(const RemoveFavoriteBook_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler);
  static void ReqRecommendBook(int32_t chapterKey, std::function<void(const RecommendBook_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  // Besides chapter_url the reply holds the chapter with its neighbours, e.g. prev 5003 and next
  // 5005 for 5004. A paid chapter that has not been bought gives err 120.
  static void ReqGetChapterViewURL(int32_t device, int32_t chapterKey,
                                   std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler);
  static void ReqGetGLChapterViewURL(int32_t device, int32_t chapterKey,
                                     std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler);
  // Usable without signing in: the wire tests open chapter 5001 this way as a guest, while the
  // paid chapter 5004 gives err 120.
  static void ReqGetFreeChapterViewURL(int32_t device, int32_t chapterKey,
                                       std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                       ErrorHandler onErrorHandler);
  // For a paid chapter this has to succeed before ReqGetChapterViewURL will return an address.
  static void ReqChapterPay(int32_t chapterKey, std::function<void(const ChapterPay_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);

  // Chapter comments and replies.
  static void ReqCommentAdd(int32_t chapterKey, const std::string& comment,
                            std::function<void(const CommentAdd_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  // A comment can be deleted only by its author; the tests get err 141 for someone else's.
  static void ReqCommentDelete(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // Both keys are needed, the chapter's as well as the comment's. The result has the list type, so
  // expect zero or one entry.
  static void ReqComment(int32_t chapterKey, int32_t commentKey,
                         std::function<void(const CommentList_Ack&)> onResultHandler,
                         ErrorHandler onErrorHandler = nullptr);
  // The reply's total and last_page tell when to stop: 3 comments at 20 a page give last_page 1.
  // The pinned comment comes first, ahead of newer ones.
  static void ReqCommentList(int32_t chapterKey, eListSortType sortType, int32_t page, int32_t count,
                             std::function<void(const CommentList_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqLikeComment(int32_t commentKey, std::function<void(const LikeComment_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  // Entries come oldest first in the wire tests, unlike comments by date, where the newest follows
  // the pinned one.
  static void ReqReplyList(int32_t comment_key, int32_t page, int32_t count,
                           std::function<void(const CommentList_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  static void ReqReplyAdd(int32_t comment_key, const std::string& comment,
                          std::function<void(const CommentAdd_Ack&)> onResultHandler,
                          ErrorHandler onErrorHandler = nullptr);
  // comment_key is the thread's top comment and mention_comment_key a reply inside it, such as
  // comment 7001 and reply 8001.
  static void ReqMentionedReplyAdd(int32_t comment_key, int32_t mention_comment_key, const std::string& comment,
                                   std::function<void(const CommentAdd_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // Other replies that mention the deleted one stay: the tests are left with a total of 1 out of
  // 2.
  static void ReqReplyDelete(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqLikeReply(int32_t commentKey, std::function<void(const LikeComment_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);

  // Studio: world-building links, story stages, votes, ratings and the reader survey. Each hands
  // its receiver to the queue.
  static void ReqStudioWorldItemList(int32_t world_key, const std::string& list_catalog_key,
                                     const std::string& detail_catalog_key,
                                     std::function<void(const StudioWorldItemList_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler, Receiver receiver);
  // An entry's world_list_key is wanted here, e.g. 3011, not the world_key 301 it belongs to.
  static void ReqStudioWorldBuildingList(int32_t world_list_key, const std::string& searchtitle, int32_t page,
                                         int32_t paginate,
                                         std::function<void(const StudioWorldBuildingList_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler, Receiver receiver);
  static void ReqStudioBookWorldBuildingList(
      int32_t book_key, int32_t catalog_key, const std::string& searchtitle, int32_t page, int32_t paginate,
      std::function<void(const StudioBookWorldBuildingList_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  // The records can be taken straight from a ReqStudioWorldBuildingList reply and turned into text
  // with StudioPlotText. Keep the returned book_plot_key values, which unlinking needs.
  static void ReqStudioBookWorldBuildingInsert(
      int32_t book_key, const std::string& plot,
      std::function<void(const StudioBookWorldBuildingInsert_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  static void ReqStudioBookWorldBuildingCount(
      int32_t book_key, int32_t catalog_key,
      std::function<void(const StudioBookWorldBuildingCount_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  // Replies with the type shared by both unlink calls; its update field is the number of links
  // removed.
  static void ReqStudioBookWorldBuildingDelete(
      int32_t book_key, const std::string& book_plot_key,
      std::function<void(const StudioWorldBuildingDelete_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  static void ReqStudioChapterWorldBuildingList(
      int32_t chapter_key, int32_t catalog_key, const std::string& searchtitle, int32_t page, int32_t paginate,
      std::function<void(const StudioChapterWorldBuildingList_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  // The returned chapter_plot_key identifies the link when readers vote and when it is removed.
  static void ReqStudioChapterWorldBuildingInsert(
      int32_t chapter_key, int32_t catalog_key, const std::string& plot,
      std::function<void(const StudioChapterWorldBuildingInsert_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  static void ReqStudioChapterWorldBuildingDelete(
      int32_t chapter_key, const std::string& chapter_plot_key,
      std::function<void(const StudioWorldBuildingDelete_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
      Receiver receiver);
  // Call it again after either setter below, since their replies carry only a result.
  static void ReqStudioBookStepList(int32_t chapter_key,
                                    std::function<void(const StudioBookStepList_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler, Receiver receiver);
  static void ReqStudioBookStepAdd(int32_t chapter_key, int32_t booksteps,
                                   std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                                   Receiver receiver);
  static void ReqStudioInChapterNo(int32_t book_key, int32_t inchapterno,
                                   std::function<void(const Default_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                                   Receiver receiver);
  // Each reader has one vote per linked character. The first returns err 0, a repeat 150.
  static void ReqStudioCharacterVote(int32_t chapter_key, int32_t chapter_plot_key,
                                     std::function<void(const Default_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler, Receiver receiver);
  // The average arrives as text, "4.4" for example, so it must be converted before it is used in
  // arithmetic.
  static void ReqStudioCharacterStarred(int32_t chapter_key,
                                        std::function<void(const StudioCharacterStarred_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler, Receiver receiver);
  static void ReqStudioCharacterStarredRate(int32_t chapter_key, int32_t rated,
                                            std::function<void(const StudioCharacterStarredRate_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler, Receiver receiver);
  // A result of 0 means that this reader has not rated the chapter yet.
  static void ReqStudioCharacterStarredRateCheck(
      int32_t chapter_key, std::function<void(const StudioCharacterStarredRateCheck_Ack&)> onResultHandler,
      ErrorHandler onErrorHandler, Receiver receiver);
  // The reply holds both the possible answers, in surveylist, and the reader's own, in
  // survey_list_key, which is empty until a question is answered.
  static void ReqStudioCharacterSurveyList(int32_t survey_key, int32_t chapter_key,
                                           std::function<void(const StudioCharacterSurveyList_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler, Receiver receiver);
  // Takes a key from the surveylist entries. The reply reports the reward in energy.
  static void ReqStudioCharacterSurveyAdd(int32_t chapter_key, int32_t survey_list_key,
                                          std::function<void(const StudioCharacterSurveyAdd_Ack&)> onResultHandler,
                                          ErrorHandler onErrorHandler, Receiver receiver);
  static void ReqStudioCharacterSurveyWhisper(int32_t chapter_key, const std::string& content,
                                              std::function<void(const Default_Ack&)> onResultHandler,
                                              ErrorHandler onErrorHandler, Receiver receiver);

  // Ready-made illustrations: illustType 0 profile and character images, 1 novel covers, 2 world images.
  static void ReqIllustList(int32_t illustType, int32_t illustSubType,
                            std::function<void(const IllustList_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
};
