/*
 * Keeps a chapter's unsent title and body in the preference store and sends them again on request.
 * The constructor fixes the key that saving, loading and removing share, and a resend the backend
 * accepts ends in the removal. The store is held by reference, so it must outlive this object and
 * the copy of it that waits for a reply.
 */
#include "writing/editor/chapter_local_copy.h"

#include "net/book_requests.h"
#include "net/http_connector.h"
#include "services/world/chapter_copy_keys.h"

ChapterLocalCopy::ChapterLocalCopy(platform::PreferenceStore& prefs, const std::string& nickName, int32_t bookKey,
                                   int32_t chapterKey)
    : prefs_(prefs), saveKey_(ChapterCopyKeys::SaveKey(nickName, bookKey, chapterKey)), chapterKey_(chapterKey) {}

bool ChapterLocalCopy::SaveAllLocal(const std::string& title, const std::string& content) {
  prefs_.SetString(ChapterCopyKeys::TitleKey(saveKey_), title);
  prefs_.SetString(ChapterCopyKeys::ContentsKey(saveKey_), content);
  // One Save after both writes: a Save between them could make a new title durable beside the old
  // body.
  return prefs_.Save();
}

std::optional<ChapterLocalCopy::Texts> ChapterLocalCopy::LoadContentsFromLocal() const {
  Texts texts{prefs_.GetString(ChapterCopyKeys::TitleKey(saveKey_)),
              prefs_.GetString(ChapterCopyKeys::ContentsKey(saveKey_))};
  if (texts.title.empty() || texts.content.empty()) return std::nullopt;
  return texts;
}

bool ChapterLocalCopy::RemoveAllLocal() {
  const std::string titleKey = ChapterCopyKeys::TitleKey(saveKey_);
  const std::string contentsKey = ChapterCopyKeys::ContentsKey(saveKey_);
  // With neither key present there is nothing to save; a lone key still goes through the deletion.
  if (!prefs_.HasKey(titleKey) && !prefs_.HasKey(contentsKey)) return true;
  prefs_.DeleteKey(titleKey);
  prefs_.DeleteKey(contentsKey);
  return prefs_.Save();
}

platform::Task<bool> ChapterLocalCopy::NetworkForException(const Texts& texts) const {
  platform::TaskSource<bool> done;
  // The reply may come after the caller's copy object is gone: the continuation keeps its own.
  HttpConnector::Instance()
      .Await(&BookRequests::ReqStoreTemporaryPage_V2, chapterKey_, texts.title, texts.content)
      .Then([done, copy = *this](const RequestAnswer<Default_Ack>& answer) mutable {
        // ok() comes first, because the reply is read only when there is one.
        const bool taken = answer.ok() && answer.reply->result.err == 0;
        // Removed before the result is set, so whoever awaits the task finds the copy already
        // gone.
        if (taken) copy.RemoveAllLocal();
        done.SetResult(taken);
      });
  return done.GetTask();
}
