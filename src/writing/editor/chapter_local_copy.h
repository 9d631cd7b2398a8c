#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/prefs/preference_store.h"
#include "platform/runtime/task.h"

// A chapter's local copy: the title and body of a save the backend has not taken yet (written before it is sent,
// kept when it fails), in the preferences under saveKey + "_title" and saveKey + "_contents" until a later save or
// the resend at the next opening gets through.
// The two keys change together, in one Save, so a kill at any moment leaves the old pair or the new one.
class ChapterLocalCopy {
 public:
  struct Texts {
    std::string title;
    std::string content;
    bool operator==(const Texts&) const = default;
  };

  // nickName is the session's nickname for tracking ("guest" when there is none).
  ChapterLocalCopy(platform::PreferenceStore& prefs, const std::string& nickName, int32_t bookKey, int32_t chapterKey);

  const std::string& saveKey() const { return saveKey_; }

  // Writes both keys and saves them before returning. False when the store could not make them durable; they
  // then stay readable and go with the next Save that works.
  bool SaveAllLocal(const std::string& title, const std::string& content);
  // The kept pair; nothing unless both keys hold text (a missing key reads as no text).
  std::optional<Texts> LoadContentsFromLocal() const;
  // Deletes both keys and saves at once; true when there was nothing to delete.
  bool RemoveAllLocal();

  // Sends the kept pair again as the chapter's working copy. True when the backend took it (err 0), and the copy is
  // then gone; false for any refusal or transport failure, and the copy stays.
  platform::Task<bool> NetworkForException(const Texts& texts) const;

 private:
  platform::PreferenceStore& prefs_;
  std::string saveKey_;
  int32_t chapterKey_;
};
