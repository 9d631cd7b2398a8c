/*
 * Records the cover chosen in the new-novel wizard and fetches the genre list before moving on.
 * The Choose methods write through WriteBack, so the earlier steps' records change together with
 * this step's. OnClickNext starts RequestGenres, which pushes the genre step only after a usable
 * list arrives.
 */
#include "writing/novels/wizard/cover/state_make_novel_cover_step.h"

#include "net/book_requests.h"
#include "net/http_connector.h"
#include "writing/novels/wizard/genre/state_make_novel_genre.h"

namespace GameState {

void StateMakeNovelCoverStep::ChooseOfferedCover(const std::string& url) {
  WriteBack([&url](MakeNovelStateParam& record) {
    record.strCoverImageUrl = url;
    record.coverImageType = SelectCoverType::Offered;
  });
}

void StateMakeNovelCoverStep::ChooseOwnCover(const std::string&, std::shared_ptr<platform::Texture> texture, bool) {
  if (!texture) return;
  // The offered address is left alone here, so switching back to it later needs no new tap on a
  // tile.
  WriteBack([&texture](MakeNovelStateParam& record) {
    record.coverImage = texture;
    record.coverImageType = SelectCoverType::MyImage;
  });
}

void StateMakeNovelCoverStep::OpenCoverOption(SelectCoverType type) {
  if (!cachedStateParam) return;
  // Opening an option makes its choice the cover only when there is one.
  const bool held = type == SelectCoverType::Offered ? !cachedStateParam->strCoverImageUrl.empty()
                                                     : cachedStateParam->coverImage != nullptr;
  if (held) WriteBack([type](MakeNovelStateParam& record) { record.coverImageType = type; });
}

void StateMakeNovelCoverStep::OpenNormalPopup(const std::string& title, const std::string& content) {
  if (iUI) iUI->OpenPopupNormal(title, content);
}

void StateMakeNovelCoverStep::OnClickNext() {
  UI::Base* page = uiOwn();
  if (!page) return;
  // While the latch is held Guard gives nothing to start, so a second tap sends no second request.
  if (auto send = nextLatch.Guard(RequestGenres())) page->StartRoutine(std::move(*send));
}

platform::Routine StateMakeNovelCoverStep::RequestGenres() {
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqGenreList);
  // The record is checked after the wait, and its old genre list stays in place when the answer is
  // unusable.
  if (!answer.ok() || answer.reply->result.err != 0 || answer.reply->genrelist.empty() || !cachedStateParam) co_return;
  cachedStateParam->genreInfos.clear();
  for (const GenreInfo& genre : answer.reply->genrelist)
    cachedStateParam->genreInfos.push_back(std::make_shared<GenreInfo>(genre));
  PushNext<StateMakeNovel_Genre>();
}

}  // namespace GameState
