#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/routine.h"

class IChapterViewerHost;

// The stars of the chapter shown: after each opening the page learns whether the reader rated it and, when it
// should show it, the average; the page's "asterion" asks the reader for a rating. The routines run on the
// viewer's behalf, so a viewer that is gone ends them; one whose chapter is no longer shown ends without
// running anything in the page.
class ChapterStarRating {
 public:
  explicit ChapterStarRating(IChapterViewerHost& host) : host_(host) {}

  // Starts the check of that chapter on the host, once the chapter has opened.
  void StartRateCheck(int32_t chapterKey);
  // The check: waits for the page's answer to the readiness probe, then tells the page the reader's mark.
  platform::Routine JobChapterStarredRateCheckNetwork(int32_t chapterKey);
  // Fetches and shows the average of the chapter shown; onComplete (may be empty) hears whether it came.
  platform::Routine JobChapterStarredNetwork(std::function<void(bool)> onComplete);
  // Sends the rating (its whole part, at least one star) and then shows the new average.
  platform::Routine JobChapterStarredRateNetwork(float rate, std::function<void(bool)> onComplete);
  // The page's "asterion": the rating popup, guarded by the viewer's busy flag.
  void OnClickStar();

 private:
  platform::Routine JobAverage(int32_t chapterKey, std::function<void(bool)> onComplete);
  void StartOnViewer(const std::function<platform::Routine()>& make);
  // Runs a call of the page with one number.
  void RunScript(const char* function, const std::string& value);

  IChapterViewerHost& host_;
};
