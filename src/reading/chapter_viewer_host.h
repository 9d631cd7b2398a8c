#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/popup_types.h"
#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"
#include "platform/runtime/routine.h"

namespace GameState {
class AbstractGameState;
}

// What the chapter page's messages ask of the viewer; the bridge reads a message and calls one of
// these, so the reading of messages can be checked without a web view.
class IChapterViewerActions {
 public:
  virtual ~IChapterViewerActions() = default;
  virtual void OnChangePage(int32_t chapter) = 0;  // "next" and "prev" pass the neighbour's key
  virtual void OnClickBack() = 0;
  virtual void OnLoadChecked() = 0;  // the page answered the readiness probe
  virtual void OnClickLike() = 0;
  virtual void OnClickReport() = 0;
  virtual void OnClickComment() = 0;
  virtual void OnClickModify() = 0;
  virtual void OnClickStar() = 0;
  virtual void ProcessBookmark(const std::vector<std::string>& words) = 0;
  virtual void OnClickVote(const std::string& vote) = 0;
  virtual void ProcessCharacterVote(const StudioWorldBuildingData& data) = 0;
  virtual void OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal) = 0;
  virtual void ProcessChangeChapter(const std::string& chapter) = 0;
  // A message that would start a guarded action but cannot be read: only the busy flag is released.
  virtual void ReleaseRunning() = 0;
};

// What the reader's reactions and the star rating need of the viewer that runs them.
class IChapterViewerHost {
 public:
  virtual ~IChapterViewerHost() = default;
  // The viewer's state: services, pushes, messages, and the guard that keeps replies from a gone viewer.
  virtual GameState::AbstractGameState& ViewerState() = 0;
  virtual int32_t ChapterKey() const = 0;
  virtual int32_t BookKey() const = 0;
  virtual const std::string& BookName() const = 0;
  virtual ChapterURLStructure& ChapterData() = 0;
  // A reader action is under way; further ones are ignored until it ends.
  virtual bool IsRunning() const = 0;
  virtual void SetRunning(bool running) = 0;
  // The reader rated the chapter shown during this visit.
  virtual bool IsStarEnd() const = 0;
  virtual void SetStarEnd(bool rated) = 0;
  // Runs a script text in the chapter page (texts built with WebScript).
  virtual void EvaluateJavaScript(const std::string& script) = 0;
  // A still image stands in for the page while a popup is over it, and the live page comes back.
  virtual void FreezeWebView() = 0;
  virtual void RestoreWebView() = 0;
  virtual void ShowLoginPopup(std::function<void(UI::ePopupResult)> onComplete) = 0;
  virtual void ShowErrorPopup(const std::string& title) = 0;
  // Ends once the page has answered the readiness probe.
  virtual platform::Routine JobLoadCheck() = 0;
};
