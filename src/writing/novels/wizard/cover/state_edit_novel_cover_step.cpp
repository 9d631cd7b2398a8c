/*
 * Carries out the completion of a cover edit as one routine: an optional picture upload, the
 * request that sets the book's cover address, then the update of the local copies. Each stage can
 * end the routine with a refusal shown, and the local book data changes only after the last reply
 * has been accepted.
 */
#include "writing/novels/wizard/cover/state_edit_novel_cover_step.h"

#include "kit/upload/picture_upload.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "writing/novels/settings/novel_edit_flow.h"

namespace GameState {

platform::Routine StateEditNovelCoverStep::SendCover(std::shared_ptr<platform::Texture> picture, std::string address) {
  std::shared_ptr<NovelEditStateParam> param = EditParam();
  if (!param || (!picture && address.empty())) co_return;
  const int32_t bookKey = param->novelInfo.book.book_key;
  if (picture) {
    // Compares texture objects, not their pixels. If the upload succeeded but the address request
    // was refused, a retry with the same texture skips the upload and reuses uploadedUrl.
    if (picture != uploadedImage) {
      const std::shared_ptr<const platform::Texture> sent = picture;
      const auto upload = co_await UploadPicture(kUploadType, sent);
      if (!upload.ok()) {
        NovelEditFlow::ShowRefusal(*this, *upload.error);
        co_return;
      }
      if (upload.reply->result.err != 0) {
        NovelEditFlow::ShowRefusal(*this, *upload.reply);
        co_return;
      }
      // Remembered only after an accepted upload, so a failed one is sent again on the next try.
      uploadedImage = picture;
      uploadedUrl = upload.reply->img_url;
    }
    // A given picture takes precedence: whatever address the caller passed is replaced by the
    // uploaded one.
    address = uploadedUrl;
  }
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookImageEdit, bookKey, address);
  if (!answer.ok()) {
    NovelEditFlow::ShowRefusal(*this, *answer.error);
    co_return;
  }
  if (answer.reply->result.err != 0) {
    NovelEditFlow::ShowRefusal(*this, *answer.reply);
    co_return;
  }
  // Taken: the settings screen's book shows the stored address, never a local path.
  param->novelInfo.book.illust_img_url = address;
  if (std::shared_ptr<NovelEditStateParam> settings = SettingsParam()) {
    settings->novelInfo.book.illust_img_url = address;
    if (picture) settings->coverImage = picture;
  }
  saveLatch.Close();
  NovelEditFlow::FinishEdit(*this, STOP_TWEENING | FIRST_SIBLING);
}

}  // namespace GameState
