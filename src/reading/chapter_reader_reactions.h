#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/messages/studio_messages.h"
#include "platform/runtime/routine.h"

class IChapterViewerHost;

// What the chapter page's reader actions do: likes, bookmarks, the poll, the character vote, the survey, and
// the hand-offs to the comments, the report screen, the editor and another book's page. The guarded ones do
// nothing while the viewer's busy flag is set and release it when they end, whatever the answer. Requests go
// out on the viewer's behalf, so nothing comes back to a viewer that is gone.
class ChapterReaderReactions {
 public:
  explicit ChapterReaderReactions(IChapterViewerHost& host) : host_(host) {}

  void OnClickLike();
  // words: the message split at "-"; the second is "delete" or the position to mark.
  void ProcessBookmark(const std::vector<std::string>& words);
  // vote: the poll option's key as text.
  void OnClickVote(const std::string& vote);
  void ProcessCharacterVote(const StudioWorldBuildingData& data);
  void OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal);
  // chapter: the key of the book to open, as text.
  void ProcessChangeChapter(const std::string& chapter);
  void OnClickModify();
  // Not guarded: they only push a screen.
  void OnClickComment();
  void OnClickReport();

 private:
  // Sets the busy flag; false when an action is already under way.
  bool Begin();
  void End();
  // Makes and runs the routine on the host on the viewer's behalf, so that it ends with the viewer.
  void Run(const std::function<platform::Routine()>& make);
  // The sign-in prompt for a guest over the frozen page; true when it was shown.
  bool AskGuestToSignIn();
  void PushSignIn();

  platform::Routine JobLike();
  platform::Routine JobBookmarkAdd(std::string position);
  platform::Routine JobBookmarkDelete(int32_t bookmarkKey);
  platform::Routine JobVote(int32_t voteListKey);
  platform::Routine JobCharacterVote(int32_t chapterKey, int32_t chapterPlotKey);
  platform::Routine JobBookPage(int32_t bookKey);
  platform::Routine JobModify();

  IChapterViewerHost& host_;
};
