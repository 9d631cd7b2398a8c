// Book creation, chapter writing, book editing, the editor's address, page binding, the writing
// assistant's energy, book deletion and the creator dashboard.
#include "net/book_requests.h"

using Err = RequestArea::ErrorHandler;

// ---- book creation and chapter writing ----------------------------------------------------------

void BookRequests::ReqBookInsert(int32_t worldKey, int32_t bookType, const std::string& linkUrl,
                                 const std::string& bookName, const std::string& bookOneIntro,
                                 const std::string& bookSummary, const std::string& illustImgUrl,
                                 const std::string& genre, bool isAdult,
                                 std::function<void(const BookInsert_Ack&)> onResultHandler, Err onErrorHandler,
                                 Receiver receiver) {
  // The request lives in a shared object and is filled before Send receives it, so its lifetime
  // does not depend on this function still running. The methods below that take plain values
  // follow the same order: build with Token(), fill, send.
  auto req = std::make_shared<BookInsert_Req>(Token());
  req->world_key = worldKey;
  req->book_type = bookType;
  req->book_nm = bookName;
  req->book_one_intro = bookOneIntro;
  req->book_summary = bookSummary;
  req->illust_img_url = illustImgUrl;
  // linkUrl stands before bookName in the parameter list although it is stored after the other
  // texts here. Six strings follow one another there, so a swapped pair still compiles and lands
  // in the wrong fields.
  req->link_url = linkUrl;
  // The genre travels in the field named tag, the name ReqBookTagEdit also fills when it changes
  // an existing book.
  req->tag = genre;
  // The flag is sent as a number: true becomes 1 and false becomes 0.
  req->adult_type = isAdult ? 1 : 0;
  // The receiver goes along as a fourth argument. Apart from this method, only BookReqGenreList
  // passes one; the others call Send with three.
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

void BookRequests::ReqBookInsert(BookInsert_Req req, std::function<void(const BookInsert_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  // Token() is not called here, so the request keeps whatever token the caller built it with. The
  // parameter is already the function's own object and is moved into the shared one, which spares
  // a second copy.
  Send(std::make_shared<BookInsert_Req>(std::move(req)), std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqPageList(int32_t bookKey, std::function<void(const PageListInfo_Ack&)> onResultHandler,
                               Err onErrorHandler) {
  // The book key is the whole query. No page number or size is sent, unlike in ReqPageListToBind,
  // so the request itself sets no limit on the length of the list.
  auto req = std::make_shared<PageList_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqChapterListRegistered(int32_t bookKey,
                                            std::function<void(const PageListInfo_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  // Sends the same key and expects the same answer type as ReqPageList. The request type alone
  // selects the other list, so it must not be exchanged when this code is copied.
  auto req = std::make_shared<ChapterListRegistered_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqEmptyChapter(int32_t bookKey, std::function<void(const EmptyChapter_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  // No chapter key is sent, since the caller names just the book. What comes back reaches the
  // handler as an EmptyChapter_Ack.
  auto req = std::make_shared<EmptyChapter_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqStoreChapter(int32_t bookKey, int32_t chapterKey, const std::string& title,
                                   const std::string& content, std::function<void(const Default_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  // The two keys are both int32_t and adjacent in the parameter list, so the compiler does not
  // notice a swap. Check the order at the call when changing either.
  auto req = std::make_shared<StoreChapter_Req>(Token());
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  req->chapter_title = title;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqStoreChapter_V2(int32_t bookKey, int32_t chapterKey, const std::string& title,
                                      const std::string& content,
                                      std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // Fills the same four fields as ReqStoreChapter and differs in the request type. The two bodies
  // share no code, so a field that both requests need must be added in both places.
  auto req = std::make_shared<StoreChapterV2_Req>(Token());
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  req->chapter_title = title;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqStorePageList(int32_t bookKey, const std::string& pageKeys,
                                    std::function<void(const Common_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<StorePageList_Req>(Token());
  req->book_key = bookKey;
  // The keys leave as one ready-made string. Nothing here joins, splits or checks them, and an
  // empty string is sent like any other.
  req->page_keys = pageKeys;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqStoreTemporaryPage(int32_t chapter_key, const std::string& chapter_title,
                                         const std::string& content,
                                         std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // The text is tied to its chapter by chapter_key alone; ReqStoreChapter sends the book key as
  // well.
  auto req = std::make_shared<WriteTmp_Req>(Token());
  req->chapter_key = chapter_key;
  req->chapter_title = chapter_title;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqStoreTemporaryPage_V2(int32_t chapter_key, const std::string& chapter_title,
                                            const std::string& content,
                                            std::function<void(const Default_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  // The same three fields as ReqStoreTemporaryPage, carried by WriteTmpV2_Req. As with the two
  // ReqStoreChapter methods, a change to the fields of one does not reach the other.
  auto req = std::make_shared<WriteTmpV2_Req>(Token());
  req->chapter_key = chapter_key;
  req->chapter_title = chapter_title;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqPublishChapter(int32_t bookKey, int32_t chapterKey, const std::string& writerWord,
                                     std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // Neither the title nor the content is part of this request. Text that the caller still holds is
  // therefore not sent by publishing and needs a call such as ReqStoreChapter.
  auto req = std::make_shared<PublishChapter_Req>(Token());
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  req->writer_word = writerWord;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqChapterMediaUpload(int32_t bookKey, int32_t chapterKey, int32_t chapterNo, int32_t type,
                                         std::string file,
                                         std::function<void(const ChapterMediaUpload_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  // The file string is taken by value and moved into the request's constructor, so a large one is
  // not copied again. The parameter must not be read after this line.
  auto req = std::make_shared<ChapterMediaUpload_Req>(Token(), std::move(file));
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  req->chapter_no = chapterNo;
  // The type is forwarded without a range check, so its meaning is settled between the caller and
  // the server.
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqChapterMediaeDelete(int32_t bookKey, int32_t chapterKey, int32_t chapterNo,
                                          const std::string& urls,
                                          std::function<void(const ChapterMediaeDelete_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<ChapterMediaeDelete_Req>(Token());
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  req->chapter_no = chapterNo;
  // Despite the plural parameter name, urls is stored as a single string in mediaUrl. Several
  // addresses have to be put into that string by the caller, since no list is built here.
  req->mediaUrl = urls;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqChapterMediae_Req(int32_t chapterKey,
                                        std::function<void(const ChapterMediae_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  // The chapter key is enough to ask for the media. The book key and chapter number that the
  // upload and the deletion send are not part of this request.
  auto req = std::make_shared<ChapterMediae_Req>(Token());
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqVoteReg(VoteReg_Req req, std::function<void(const Default_With_EXP_Ack&)> onResultHandler,
                              Err onErrorHandler) {
  // As in the second ReqBookInsert, no token is added and no field is touched. The caller must
  // have built the request with its token and filled it before the call.
  Send(std::make_shared<VoteReg_Req>(std::move(req)), std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqVote(int32_t chapterKey, int32_t voteListKey,
                           std::function<void(const Vote_Ack&)> onResultHandler, Err onErrorHandler) {
  // Both keys come from the caller and are sent unchecked. They share one integer type, so their
  // order at the call matters: chapter first, vote list second.
  auto req = std::make_shared<Vote_Req>(Token());
  req->chapter_key = chapterKey;
  req->vote_list_key = voteListKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqGetVote(int32_t chapterKey, std::function<void(const GetVote_Ack&)> onResultHandler,
                              Err onErrorHandler) {
  // The chapter key is the whole query, so a caller can ask without knowing a vote list key, which
  // ReqVote requires.
  auto req = std::make_shared<GetVote_Req>(Token());
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqEmptyPage(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  // Has the shape of ReqEmptyChapter but builds another request and gets the general Default_Ack.
  // A handler that reads an EmptyChapter_Ack does not fit here.
  auto req = std::make_shared<EmptyPage_Req>(Token());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqGenreList(std::function<void(const GenreList_Ack&)> onResultHandler, Err onErrorHandler) {
  // There is nothing to fill in beyond the token, so the request is built directly in the call to
  // Send.
  Send(std::make_shared<GenreList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::BookReqGenreList(int32_t book_key, std::function<void(const BookGenreList_Ack&)> onResultHandler,
                                    Err onErrorHandler, Receiver receiver) {
  // The book key makes this the query for one book, while ReqGenreList sends no key. The answer
  // types differ too, so the two handlers cannot be exchanged.
  auto req = std::make_shared<BookGenreList_Req>(Token());
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler), std::move(receiver));
}

// ---- book editing, the editor's address and page binding ----------------------------------------

void BookRequests::ReqBookCoverUpdate(int32_t bookKey, const std::string& illustImgUrl,
                                      std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // Uses illust_img_url, the field name that ReqBookInsert fills at creation. ReqBookImageEdit
  // sends a different request whose field is img_url, so the two methods are not interchangeable.
  auto req = std::make_shared<BookCoverUpdate_Req>(Token());
  req->book_key = bookKey;
  req->illust_img_url = illustImgUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookNmCheck(const std::string& bookName, std::function<void(const Default_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  // No book key is sent, so the request cannot tell for which book the name is meant. A caller
  // that renames a book has to treat its unchanged name itself if that matters.
  auto req = std::make_shared<BookNmCheck_Req>(Token());
  req->book_nm = bookName;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqEdiotrUrl(int32_t chapterKey, int32_t device, int32_t autoSave, int32_t version,
                                std::function<void(const EdiotrUrl_Ack&)> onResultHandler, Err onErrorHandler) {
  // Of the three methods for the editor's address, this one alone sends a version number; the
  // later two have no such parameter.
  auto req = std::make_shared<EdiotrUrl_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  req->auto_save = autoSave;
  req->version = version;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqEdiotrUrl_V2(int32_t chapterKey, int32_t device, int32_t autoSave,
                                   std::function<void(const EdiotrUrl_Ack&)> onResultHandler, Err onErrorHandler) {
  // Device and autoSave go out as the numbers given. The answer type is that of ReqEdiotrUrl, so
  // one handler can serve both.
  auto req = std::make_shared<EdiotrUrl_V2_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  req->auto_save = autoSave;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqEdiotrUrl_V3(int32_t chapterKey, int32_t device, int32_t autoSave,
                                   std::function<void(const EdiotrUrl_Ack&)> onResultHandler, Err onErrorHandler) {
  // Field for field the same as ReqEdiotrUrl_V2. EdiotrUrl_V3_Req is the whole difference, which
  // is easily lost when one body is copied over the other.
  auto req = std::make_shared<EdiotrUrl_V3_Req>(Token());
  req->chapter_key = chapterKey;
  req->device = device;
  req->auto_save = autoSave;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookNameEdit(int32_t bookKey, const std::string& bookName,
                                   std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // Carries one changed value, as the tag, intro and image edits do. Changing both name and tag
  // takes two requests with separate handlers, so one can succeed while the other fails.
  auto req = std::make_shared<BookNameEdit_Req>(Token());
  req->book_key = bookKey;
  req->book_nm = bookName;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookTagEdit(int32_t bookKey, const std::string& tag,
                                  std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // The tag is one string, passed on without splitting or a check of its format.
  auto req = std::make_shared<BookTagEdit_Req>(Token());
  req->book_key = bookKey;
  req->tag = tag;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookIntroEdit(int32_t bookKey, const std::string& intro,
                                    std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // The field is called intro here, while creation sends book_one_intro. Code copied between the
  // two requests has to change the name.
  auto req = std::make_shared<BookIntroEdit_Req>(Token());
  req->book_key = bookKey;
  req->intro = intro;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookImageEdit(int32_t bookKey, const std::string& imageUrl,
                                    std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // Just the address of the image is sent; no image data is read or uploaded on this path.
  auto req = std::make_shared<BookImageEdit_Req>(Token());
  req->book_key = bookKey;
  req->img_url = imageUrl;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDeleteTemporaryChapter(int32_t book_key, int32_t chapter_key,
                                             std::function<void(const Default_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  // Unlike the calls that store temporary text, this one sends the book key together with the
  // chapter key.
  auto req = std::make_shared<DeleteTemporaryChapter_Req>(Token());
  req->book_key = book_key;
  req->chapter_key = chapter_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookWhiteDomain(std::function<void(const BookWhiteDomainList_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  // The list is asked for without a book or chapter key, so the request holds nothing from the
  // caller apart from the handlers.
  Send(std::make_shared<BookWhiteDomain_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqPageListToBind(int32_t paginate, int32_t page, int32_t bookKey,
                                     std::function<void(const PageListToBind_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<PageListToBind_Req>(Token());
  // This request takes its paging values as text, so they are converted: a page size of 20 and
  // page 1 become "20" and "1". The book key stays a number.
  req->paginate = std::to_string(paginate);
  req->page = std::to_string(page);
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqPageListBound(int32_t paginate, int32_t page, int32_t bookKey, int32_t chapterKey,
                                    std::function<void(const PageListToBind_Ack&)> onResultHandler,
                                    Err onErrorHandler) {
  // Adds the chapter key to what ReqPageListToBind sends and returns the same answer type, so one
  // handler can read both lists. The paging values are again converted to text.
  auto req = std::make_shared<PageListBound_Req>(Token());
  req->paginate = std::to_string(paginate);
  req->page = std::to_string(page);
  req->book_key = bookKey;
  req->chapter_key = chapterKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqChapterListBound(int32_t paginate, int32_t page, int32_t bookKey,
                                       std::function<void(const ChapterInfoList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  // Pages through one book as ReqPageListToBind does, but the entries arrive as a
  // ChapterInfoList_Ack. Negative or zero paging values are converted and sent as they are.
  auto req = std::make_shared<ChapterListBound_Req>(Token());
  req->paginate = std::to_string(paginate);
  req->page = std::to_string(page);
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBind(int32_t chapterKey, const std::string& chapterTitle, const std::string& writerWord,
                           const std::string& pageList, std::function<void(const Bind_Ack&)> onResultHandler,
                           Err onErrorHandler) {
  // The chapter key identifies the target, and no book key is sent. Title, writer's word and page
  // list are three strings in a row, so a swap between them compiles.
  auto req = std::make_shared<Bind_Req>(Token());
  req->chapter_key = chapterKey;
  req->chapter_title = chapterTitle;
  req->writer_word = writerWord;
  // The caller supplies the page list as finished text; its format and the existence of its pages
  // are not checked here.
  req->page_list = pageList;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- the writing assistant's energy, book deletion and the creator dashboard -------------------

namespace {
// The View operations always ask for reads by story stage.
constexpr int32_t kReadsByStoryStage = 4;
}  // namespace

void BookRequests::ReqQuibCheck(int32_t type, std::function<void(const Quib_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  // The type is sent unchecked. Checking and using are separate requests, so the state seen by
  // this call may have changed by the time ReqQuibUse is handled.
  auto req = std::make_shared<QuibCheck_Req>(Token());
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqQuibUse(int32_t type, std::function<void(const Quib_Ack&)> onResultHandler, Err onErrorHandler) {
  // Does not call ReqQuibCheck first. A caller that wants to check before using has to wait for
  // that answer and then make this call from its handler.
  auto req = std::make_shared<QuibUse_Req>(Token());
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqQuibRestore(int32_t energyUseKey, std::function<void(const Quib_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  // Works from an energy_use_key instead of a type, so the caller must still have that key when it
  // wants to restore.
  auto req = std::make_shared<QuibRestore_Req>(Token());
  req->energy_use_key = energyUseKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqBookDelete(int32_t bookKey, std::function<void(const Default_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  // The constructor also receives HasToken(), which no other request in these methods does. Both
  // values are read when the request is built, so they describe the state at the time of this
  // call.
  auto req = std::make_shared<BookDelete_Req>(Token(), HasToken());
  req->book_key = bookKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_Statistics_Single(int32_t sts_type,
                                                  std::function<void(const Statistics_Single_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  // ReplyAs pairs the AllStatistics_Req fields with the answer type this handler reads. The
  // Single, Multi and View methods share that request and differ in the type of the answer.
  auto req = std::make_shared<ReplyAs<AllStatistics_Req, Statistics_Single_Ack>>(Token());
  // Nothing here checks that sts_type fits a Statistics_Single_Ack. The caller must pick a type
  // whose answer has that layout.
  req->sts_type = sts_type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_Statistics_Multi(int32_t sts_type,
                                                 std::function<void(const Statistics_Multi_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  // The second template argument has to match the handler's parameter type; change the two
  // together.
  auto req = std::make_shared<ReplyAs<AllStatistics_Req, Statistics_Multi_Ack>>(Token());
  req->sts_type = sts_type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_Statistics_View(std::function<void(const Statistics_View_Ack&)> onResultHandler,
                                                Err onErrorHandler) {
  auto req = std::make_shared<ReplyAs<AllStatistics_Req, Statistics_View_Ack>>(Token());
  // The type is fixed at 4, so the method has no sts_type parameter. ReqDashboard_Statistics_Multi
  // called with 4 would fill the request alike but read the answer as another type.
  req->sts_type = kReadsByStoryStage;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_PopularCharacter(std::function<void(const PopularCharacter_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  // Sends neither a type nor a book key; ReqDashboard_StoryPopularCharacter is the variant for one
  // book, with the same answer type.
  Send(std::make_shared<PopularCharacter_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryStatistics_Single(
    int32_t sts_type, int32_t book_key, std::function<void(const Statistics_Single_Ack&)> onResultHandler,
    Err onErrorHandler) {
  // The counterpart of ReqDashboard_Statistics_Single for one book: another base request with a
  // book_key, but the same answer type, so the same handler can show both.
  auto req = std::make_shared<ReplyAs<StoryStatistics_Req, Statistics_Single_Ack>>(Token());
  req->sts_type = sts_type;
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryStatistics_Multi(int32_t sts_type, int32_t book_key,
                                                      std::function<void(const Statistics_Multi_Ack&)> onResultHandler,
                                                      Err onErrorHandler) {
  // Here too sts_type must suit the Multi layout, since the answer type is chosen by the method
  // and not by the value.
  auto req = std::make_shared<ReplyAs<StoryStatistics_Req, Statistics_Multi_Ack>>(Token());
  req->sts_type = sts_type;
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryStatistics_View(int32_t book_key,
                                                     std::function<void(const Statistics_View_Ack&)> onResultHandler,
                                                     Err onErrorHandler) {
  auto req = std::make_shared<ReplyAs<StoryStatistics_Req, Statistics_View_Ack>>(Token());
  // Uses the same fixed type 4 as the view over all books, so a change to the constant affects
  // both methods.
  req->sts_type = kReadsByStoryStage;
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryPopularCharacter(int32_t book_key,
                                                      std::function<void(const PopularCharacter_Ack&)> onResultHandler,
                                                      Err onErrorHandler) {
  // Shares its answer type with ReqDashboard_PopularCharacter, although the two requests are
  // separate types and not ReplyAs variants of one.
  auto req = std::make_shared<StoryPopularCharacter_Req>(Token());
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryRating(int32_t book_key,
                                            std::function<void(const StoryRating_Ack&)> onResultHandler,
                                            Err onErrorHandler) {
  // The book key is the whole query and no paging is sent; ReqDashboard_StoryRatingList is the
  // paged call.
  auto req = std::make_shared<StoryRating_Req>(Token());
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryRatingList(int32_t book_key, int32_t page, int32_t count,
                                                std::function<void(const StoryRatingList_Ack&)> onResultHandler,
                                                Err onErrorHandler) {
  auto req = std::make_shared<StoryRatingList_Req>(Token());
  req->book_key = book_key;
  req->page = page;
  // The count is sent as paginate, the page size. Page and size are assigned as integers here,
  // without the conversion to text in the binding lists.
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryMessageList(int32_t book_key, int32_t page, int32_t count,
                                                 std::function<void(const StoryMessageList_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  // Filled exactly like ReqDashboard_StoryRatingList: for book 7, page 2 and count 20 it sends
  // book_key 7, page 2 and paginate 20. The request type and the answer type differ.
  auto req = std::make_shared<StoryMessageList_Req>(Token());
  req->book_key = book_key;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void BookRequests::ReqDashboard_StoryMessageBlock(int32_t whisper_key, int32_t c_report_type, int32_t c_report_key,
                                                  const std::string& content,
                                                  std::function<void(const Default_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  // The message is identified by whisper_key, with no book key. The three leading integers are
  // easy to swap at a call, and the content is sent even when empty.
  auto req = std::make_shared<StoryMessageBlock_Req>(Token());
  req->whisper_key = whisper_key;
  req->c_report_type = c_report_type;
  req->c_report_key = c_report_key;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
