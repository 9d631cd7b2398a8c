#pragma once

#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/item_store.h"

namespace backend {

// Books and their writing: creation, chapters and drafts, publishing, a chapter's media and vote,
// genres, book settings, the editor's address, page binding, the writing assistant's energy,
// and book deletion (the creator dashboard is DashboardApi). Every route but the genre lists needs a signed-in user.
class BookApi {
 public:
  BookApi(AccountStore& accounts, BookStore& books, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  // Energy one run of the writing assistant costs.
  static constexpr int kQuibCost = 1;
  // Media a chapter may hold, in bytes.
  static constexpr int kMediaCapacity = 20 * 1024 * 1024;

 private:
  // Book creation and chapter writing.
  Reply BookInsert(const RecordedRequest& request, const Account& account);
  Reply PageListInfo(const RecordedRequest& request, const Account& account);
  Reply EmptyChapter(const RecordedRequest& request, const Account& account);
  Reply StoreChapter(const RecordedRequest& request, const Account& account);
  Reply StorePageList(const RecordedRequest& request, const Account& account);
  Reply StoreDraft(const RecordedRequest& request, const Account& account);
  Reply Publish(const RecordedRequest& request, const Account& account);
  Reply UploadMedia(const RecordedRequest& request, const Account& account);
  Reply RemoveMediae(const RecordedRequest& request, const Account& account);
  Reply GetMediae(const RecordedRequest& request, const Account& account);
  Reply VoteReg(const RecordedRequest& request, const Account& account);
  Reply Vote(const RecordedRequest& request, const Account& account);
  Reply GetVote(const RecordedRequest& request, const Account& account);
  Reply EmptyPage(const RecordedRequest& request, const Account& account);
  Reply GenreList(const RecordedRequest& request, const Account& account);
  Reply BookGenreList(const RecordedRequest& request, const Account& account);

  // Book editing, the editor's address and page binding.
  Reply BookCoverUpdate(const RecordedRequest& request, const Account& account);
  Reply BookNameCheck(const RecordedRequest& request, const Account& account);
  Reply EditorUrl(const RecordedRequest& request, const Account& account);
  Reply BookNameEdit(const RecordedRequest& request, const Account& account);
  Reply BookTagEdit(const RecordedRequest& request, const Account& account);
  Reply BookIntroEdit(const RecordedRequest& request, const Account& account);
  Reply BookImageEdit(const RecordedRequest& request, const Account& account);
  Reply DeleteDraft(const RecordedRequest& request, const Account& account);
  Reply WhiteDomains(const RecordedRequest& request, const Account& account);
  Reply PagesToBind(const RecordedRequest& request, const Account& account);
  Reply PagesBound(const RecordedRequest& request, const Account& account);
  Reply ChaptersBound(const RecordedRequest& request, const Account& account);
  Reply Bind(const RecordedRequest& request, const Account& account);

  // The writing assistant's energy and book deletion.
  Reply QuibCheck(const RecordedRequest& request, const Account& account);
  Reply QuibUse(const RecordedRequest& request, const Account& account);
  Reply QuibRestore(const RecordedRequest& request, const Account& account);
  Reply BookDelete(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
  const Deployment& deployment_;
  BookStore& books_;
  ItemStore& items_;
};

}  // namespace backend
