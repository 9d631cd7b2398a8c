// The reading, chapter comment and studio endpoints.
#include "net/reading_requests.h"

using Err = RequestArea::ErrorHandler;

namespace {

// The comment list knows two orders: by likes (2) and by date (0, any other sort).
constexpr int32_t kSortByLikes = 2;
// Doubles as the fallback: ReqCommentList sends it for every sort other than likes, while
// ReqComment and ReqReplyList send it fixed because their callers pass no sort.
constexpr int32_t kSortByDate = 0;

}  // namespace

// ---- reading --------------------------------------------------------------------------------

void ReadingRequests::ReqBookPage(int32_t bookKey, std::function<void(const BookPage_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  // HasToken() goes in beside Token() so that the request can choose its path: with a token the
  // call ends at bookpage, without one at bookpagenauth. Requests built from Token() alone get no
  // such flag.
  auto req = std::make_shared<BookPage_Req>(Token(), HasToken());
  req->book_key = bookKey;
  // The reply arrives after this function has returned, so the request is held by a shared pointer
  // and both handlers are handed over. They are moved from here on and must not be used below this
  // line.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Uses the same guest switch as ReqBookPage, so a call without a token goes to
// bookchapterlistnauth. Nothing is cached here: after ReqMarkReadChapter the list has to be
// requested again to show the new chapter_read_view.
void ReadingRequests::ReqChapterList(int32_t bookKey, std::function<void(const ChapterList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<ChapterList_Req>(Token(), HasToken());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes a chapter key where ReqChapterList takes a book key. The wire tests expect a non-zero
// result.err for a reader who did not write the chapter; readers go through the viewer address
// calls instead.
void ReadingRequests::ReqChapterView(int32_t chapterKey, std::function<void(const ChapterView_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<ChapterView_Req>(Token());
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqMarkReadChapter(int32_t pageKey,
                                         std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  // Guests may mark a chapter as read too, so the guest flag is passed and their call goes to
  // bookchapterreadadd_nauth.
  auto req = std::make_shared<MarkReadChapter_Req>(Token(), HasToken());
  // The argument must be a chapter key in spite of the parameter's name: 5001 leaves as
  // chapter_key=5001.
  req->chapter_key = pageKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Chapter likes use one request to add and another to remove, so the caller has to know the
// current state. Comment likes differ: ReqLikeComment flips the state with a single request.
void ReadingRequests::ReqMarkLikeChapter(int32_t pageKey, std::function<void(const LikePage_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<MarkLikeChapter_Req>(Token());
  req->chapter_key = pageKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Undoes ReqMarkLikeChapter and shares its reply type, so one handler can serve both. In the wire
// tests like_cnt goes from 51 to 52 and back to 51.
void ReadingRequests::ReqRemoveLikeChapter(int32_t pageKey, std::function<void(const LikePage_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<RemoveLikeChapter_Req>(Token());
  req->chapter_key = pageKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Replies with Common_Ack, whose err sits at the top level. Removing the same favorite answers
// with a nested result.err, so the two replies cannot share a handler.
void ReadingRequests::ReqAddFavoriteBook(int32_t bookKey, std::function<void(const Common_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<AddFavoriteBook_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Needs the same book key that ReqAddFavoriteBook was given. The favorite flag itself is seen by
// calling ReqBookPage again.
void ReadingRequests::ReqRemoveFavoriteBook(int32_t bookKey,
                                            std::function<void(const RemoveFavoriteBook_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  auto req = std::make_shared<RemoveFavoriteBook_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqRecommendBook(int32_t chapterKey,
                                       std::function<void(const RecommendBook_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<RecommendBook_Req>(Token());
  // The operation is addressed by a chapter, not by a book. Both kinds of key are int32_t, so a
  // book key passed here would compile and be sent as chapter_key.
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// device comes first in the argument list but second on the wire: the call (2, 5001) sends
// chapter_key=5001, then device=2. Swapped arguments would compile, as both are int32_t.
void ReadingRequests::ReqGetChapterViewURL(int32_t device, int32_t chapterKey,
                                           std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<GetChapterViewURL_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Has its own request type and path but the reply type of ReqGetChapterViewURL, so callers can use
// one result handler for either address.
void ReadingRequests::ReqGetGLChapterViewURL(int32_t device, int32_t chapterKey,
                                             std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  auto req = std::make_shared<GetGLChapterViewURL_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqGetFreeChapterViewURL(int32_t device, int32_t chapterKey,
                                               std::function<void(const GetChapterViewURL_Ack&)> onResultHandler,
                                               Err onErrorHandler) {
  // The token is handed to the constructor, yet the wire tests expect no Authorization header on
  // this request, whether the reader is signed in or a guest.
  auto req = std::make_shared<GetFreeChapterViewURL_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The reply's user_coin is the balance after the purchase. In the wire tests 300 coins become 295
// for chapter 5004, and paying for it a second time leaves 295.
void ReadingRequests::ReqChapterPay(int32_t chapterKey, std::function<void(const ChapterPay_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  auto req = std::make_shared<ChapterPay_Req>(Token());
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- chapter comments -------------------------------------------------------------------------

void ReadingRequests::ReqCommentAdd(int32_t chapterKey, const std::string& comment,
                                    std::function<void(const CommentAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<CommentAdd_Req>(Token());
  req->chapter_key = chapterKey;
  // The text goes out as it was given: it is not trimmed, measured or checked for being empty
  // here, so such rules belong to the caller.
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Takes the key of a top-level comment. Replies have keys of another kind and are removed through
// ReqReplyDelete.
void ReadingRequests::ReqCommentDelete(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<CommentDelete_Req>(Token());
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// One comment alone, for a link or a notification: the first page of one entry.
void ReadingRequests::ReqComment(int32_t chapterKey, int32_t commentKey,
                                 std::function<void(const CommentList_Ack&)> onResultHandler, Err onErrorHandler) {
  // Shares the request type with ReqCommentList, and so its guest path; what turns the list into a
  // lookup is the comment_key set below.
  auto req = std::make_shared<CommentList_Req>(Token(), HasToken());
  req->chapter_key = chapterKey;
  req->sort_type = kSortByDate;
  // Pages count from 1. One page of one entry is enough, since a single comment is wanted; if it
  // has been deleted, the tests expect a total of 0.
  req->page = 1;
  req->paginate = 1;
  // ReqCommentList leaves this field alone and sends 0 in it, so a real key here is what tells the
  // two uses apart.
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqCommentList(int32_t chapterKey, eListSortType sortType, int32_t page, int32_t count,
                                     std::function<void(const CommentList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<CommentList_Req>(Token(), HasToken());
  req->chapter_key = chapterKey;
  // The enum is compared by its number, so only a value equal to 2 sends 2. Like and Register both
  // end up there, while Create, Recent, 0 and -2 are all sent as 0. No other number can reach the
  // server.
  req->sort_type = static_cast<int32_t>(sortType) == kSortByLikes ? kSortByLikes : kSortByDate;
  req->page = page;
  // count is the size of one page, not a limit on the whole list: page 3 with count 20 asks for
  // the third group of twenty.
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Works as a toggle. In the wire tests a first call returns status 1 and like_cnt 1, a second
// returns 0 and 0, so sending it again after an unclear result may undo the like.
void ReadingRequests::ReqLikeComment(int32_t commentKey, std::function<void(const LikeComment_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<LikeComment_Req>(Token());
  req->comment_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqReplyList(int32_t comment_key, int32_t page, int32_t count,
                                   std::function<void(const CommentList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ReplyList_Req>(Token(), HasToken());
  // This is the parent comment's key. The entries that come back reuse CommentList_Ack, but each
  // reply is identified by its comment2_key.
  req->comment_key = comment_key;
  // Callers cannot choose an order for replies, hence no sort parameter and no mapping as in
  // ReqCommentList.
  req->sort_type = kSortByDate;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The reply to this call holds two keys: comment_key repeats the parent given here and
// comment_key2 is the new reply's own, which liking, deleting or mentioning it needs.
void ReadingRequests::ReqReplyAdd(int32_t comment_key, const std::string& comment,
                                  std::function<void(const CommentAdd_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ReplyAdd_Req>(Token());
  req->comment_key = comment_key;
  req->content = comment;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqMentionedReplyAdd(int32_t comment_key, int32_t mention_comment_key, const std::string& comment,
                                           std::function<void(const CommentAdd_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  auto req = std::make_shared<MentionedReplyAdd_Req>(Token());
  // The thread still has to be named by its parent comment, even though the text answers one
  // particular reply in it.
  req->comment_key = comment_key;
  req->content = comment;
  // Key of the mentioned reply. It is the one field that ReqReplyAdd lacks, both going to the same
  // store path. The visible @name is not added here and must already be in the text.
  req->p_comment2_key = mention_comment_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void ReadingRequests::ReqReplyDelete(int32_t commentKey, std::function<void(const Default_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<ReplyDelete_Req>(Token());
  // The argument must be a reply's key, as it leaves under comment2_key. The key of the parent
  // comment would address something else.
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Flips a like the way ReqLikeComment does and returns the same type, but through its own path and
// with a reply key.
void ReadingRequests::ReqLikeReply(int32_t commentKey, std::function<void(const LikeComment_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  auto req = std::make_shared<LikeReply_Req>(Token());
  req->comment2_key = commentKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- studio -----------------------------------------------------------------------------------

void ReadingRequests::ReqStudioWorldItemList(int32_t world_key, const std::string& list_catalog_key,
                                             const std::string& detail_catalog_key,
                                             std::function<void(const StudioWorldItemList_Ack&)> onResultHandler,
                                             Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioWorldItemList_Req>(Token());
  req->world_key = world_key;
  // Both catalog arguments are text because one field can name several catalogs: "2,3" asks for
  // two of them.
  req->list_catalog_key = list_catalog_key;
  req->detail_catalog_key = detail_catalog_key;
  // The receiver travels with the request. If it was made from a page that is disposed before the
  // reply arrives, the result handler is not called; a receiver from Other() is not tied to a
  // page.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Lists the entries below one world_list_key, a key found in the reply of ReqStudioWorldItemList,
// and not below a world_key.
void ReadingRequests::ReqStudioWorldBuildingList(
    int32_t world_list_key, const std::string& searchtitle, int32_t page, int32_t paginate,
    std::function<void(const StudioWorldBuildingList_Ack&)> onResultHandler, Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioWorldBuildingList_Req>(Token());
  req->world_list_key = world_list_key;
  req->searchtitle = searchtitle;
  // The page size precedes the page number on the wire here, the reverse of the comment lists, as
  // the wire test checks for each studio list.
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Lists what is linked to a book, whereas ReqStudioWorldBuildingList lists what a world offers for
// linking. catalog_key narrows it to one catalog.
void ReadingRequests::ReqStudioBookWorldBuildingList(
    int32_t book_key, int32_t catalog_key, const std::string& searchtitle, int32_t page, int32_t paginate,
    std::function<void(const StudioBookWorldBuildingList_Ack&)> onResultHandler, Err onErrorHandler,
    Receiver receiver) {
  auto req = std::make_shared<StudioBookWorldBuildingList_Req>(Token());
  req->book_key = book_key;
  req->catalog_key = catalog_key;
  req->searchtitle = searchtitle;
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioBookWorldBuildingInsert(
    int32_t book_key, const std::string& plot,
    std::function<void(const StudioBookWorldBuildingInsert_Ack&)> onResultHandler, Err onErrorHandler,
    Receiver receiver) {
  auto req = std::make_shared<StudioBookWorldBuildingInsert_Req>(Token());
  req->book_key = book_key;
  // Text of a JSON array of whole records, as StudioPlotText builds it. It is not parsed here and
  // goes out as one field; the reply returns the records with their new book_plot_key.
  req->plot = plot;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Counts for the same pair of book and catalog that the book list takes, without fetching the
// entries: the tests see 2 after linking two characters and 0 after unlinking them.
void ReadingRequests::ReqStudioBookWorldBuildingCount(
    int32_t book_key, int32_t catalog_key, std::function<void(const StudioBookWorldBuildingCount_Ack&)> onResultHandler,
    Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioBookWorldBuildingCount_Req>(Token());
  req->book_key = book_key;
  req->catalog_key = catalog_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioBookWorldBuildingDelete(
    int32_t book_key, const std::string& book_plot_key,
    std::function<void(const StudioWorldBuildingDelete_Ack&)> onResultHandler, Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioBookWorldBuildingDelete_Req>(Token());
  req->book_key = book_key;
  // Text rather than a number, because one call can remove several links: "41,42" names two.
  // StudioKeyText produces this form, and the reply's update tells how many were removed.
  req->book_plot_key = book_plot_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// The chapter counterpart of ReqStudioBookWorldBuildingList. Its entries are identified by
// chapter_plot_key, which is the key that voting and unlinking need.
void ReadingRequests::ReqStudioChapterWorldBuildingList(
    int32_t chapter_key, int32_t catalog_key, const std::string& searchtitle, int32_t page, int32_t paginate,
    std::function<void(const StudioChapterWorldBuildingList_Ack&)> onResultHandler, Err onErrorHandler,
    Receiver receiver) {
  auto req = std::make_shared<StudioChapterWorldBuildingList_Req>(Token());
  req->chapter_key = chapter_key;
  req->catalog_key = catalog_key;
  req->searchtitle = searchtitle;
  req->paginate = paginate;
  req->page = page;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioChapterWorldBuildingInsert(
    int32_t chapter_key, int32_t catalog_key, const std::string& plot,
    std::function<void(const StudioChapterWorldBuildingInsert_Ack&)> onResultHandler, Err onErrorHandler,
    Receiver receiver) {
  auto req = std::make_shared<StudioChapterWorldBuildingInsert_Req>(Token());
  req->chapter_key = chapter_key;
  // Linking to a chapter names the catalog separately from the records, which
  // ReqStudioBookWorldBuildingInsert does not do.
  req->catalog_key = catalog_key;
  req->plot = plot;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioChapterWorldBuildingDelete(
    int32_t chapter_key, const std::string& chapter_plot_key,
    std::function<void(const StudioWorldBuildingDelete_Ack&)> onResultHandler, Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioChapterWorldBuildingDelete_Req>(Token());
  req->chapter_key = chapter_key;
  // Expects the links' own keys, in the comma-joined form used for books. A book_plot_key belongs
  // to another kind of link.
  req->chapter_plot_key = chapter_plot_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// One reply brings two settings together: booksteps, stored per chapter by ReqStudioBookStepAdd,
// and in_chapter_no, stored by ReqStudioInChapterNo.
void ReadingRequests::ReqStudioBookStepList(int32_t chapter_key,
                                            std::function<void(const StudioBookStepList_Ack&)> onResultHandler,
                                            Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioBookStepList_Req>(Token());
  req->chapter_key = chapter_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioBookStepAdd(int32_t chapter_key, int32_t booksteps,
                                           std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler,
                                           Receiver receiver) {
  auto req = std::make_shared<StudioBookStepAdd_Req>(Token());
  req->chapter_key = chapter_key;
  // The tests store 3 for chapter 5002 and read 3 back. The value is not checked against a range
  // here.
  req->booksteps = booksteps;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Addressed by the book, although the value is later read through a chapter in
// ReqStudioBookStepList.
void ReadingRequests::ReqStudioInChapterNo(int32_t book_key, int32_t inchapterno,
                                           std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler,
                                           Receiver receiver) {
  auto req = std::make_shared<StudioInChapterNo_Req>(Token());
  req->book_key = book_key;
  req->inchapterno = inchapterno;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioCharacterVote(int32_t chapter_key, int32_t chapter_plot_key,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterVote_Req>(Token());
  req->chapter_key = chapter_key;
  // One link is voted for at a time, so this key is a number, while the unlink call takes the same
  // key as text. A second vote by the same reader is answered with err 150.
  req->chapter_plot_key = chapter_plot_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Fetches the chapter's overall rating. The reader's own stars come from
// ReqStudioCharacterStarredRateCheck.
void ReadingRequests::ReqStudioCharacterStarred(int32_t chapter_key,
                                                std::function<void(const StudioCharacterStarred_Ack&)> onResultHandler,
                                                Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterStarred_Req>(Token());
  req->chapter_key = chapter_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioCharacterStarredRate(
    int32_t chapter_key, int32_t rated, std::function<void(const StudioCharacterStarredRate_Ack&)> onResultHandler,
    Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterStarredRate_Req>(Token());
  req->chapter_key = chapter_key;
  // The number of stars is sent as given, with no range check before it leaves.
  req->rated = rated;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Needs no reader argument, because the token says whose rating is meant. The tests read 0 before
// rating and 4 after giving 4.
void ReadingRequests::ReqStudioCharacterStarredRateCheck(
    int32_t chapter_key, std::function<void(const StudioCharacterStarredRateCheck_Ack&)> onResultHandler,
    Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterStarredRateCheck_Req>(Token());
  req->chapter_key = chapter_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// The survey key comes before the chapter key, while the other two survey calls start with the
// chapter. The compiler cannot catch a mix-up, since both are int32_t.
void ReadingRequests::ReqStudioCharacterSurveyList(
    int32_t survey_key, int32_t chapter_key, std::function<void(const StudioCharacterSurveyList_Ack&)> onResultHandler,
    Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterSurveyList_Req>(Token());
  req->survey_key = survey_key;
  req->chapter_key = chapter_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqStudioCharacterSurveyAdd(
    int32_t chapter_key, int32_t survey_list_key,
    std::function<void(const StudioCharacterSurveyAdd_Ack&)> onResultHandler, Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterSurveyAdd_Req>(Token());
  req->chapter_key = chapter_key;
  // Key of the chosen answer, not of the survey: in the tests survey 2 is answered with 21, and 21
  // then appears in the list reply.
  req->survey_list_key = survey_list_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// Free text to go with a chapter; it needs no survey key, and the reply is a plain Default_Ack.
void ReadingRequests::ReqStudioCharacterSurveyWhisper(int32_t chapter_key, const std::string& content,
                                                      std::function<void(const Default_Ack&)> onResultHandler,
                                                      Err onErrorHandler, Receiver receiver) {
  auto req = std::make_shared<StudioCharacterSurveyWhisper_Req>(Token());
  req->chapter_key = chapter_key;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void ReadingRequests::ReqIllustList(int32_t illustType, int32_t illustSubType,
                                    std::function<void(const IllustList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<IllustList_Req>(Token());
  // The request fields are spelled with a single l, and so are the names on the wire, ilust_type
  // and ilust_subtype. Correcting the spelling would change what the server receives.
  req->ilust_type = illustType;
  req->ilust_subtype = illustSubType;
  // No receiver is passed, unlike in the studio calls above, so the reply is delivered even if the
  // page that asked is gone.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
