#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "platform/runtime/routine.h"

namespace UI {

class Base;
class UI_Contents_MyStatus;

// The novel settings page's paid-serialisation status: fills the status block from the status and the chapters,
// shows the accepted or rejected notice once per novel on the device, and runs the request that the block's
// button leads to (the request page, "mybookpaid", then the status again). Its routines run on the page.
class NovelPaidStatus {
 public:
  NovelPaidStatus(Base& page, UI_Contents_MyStatus* block) : page_(page), block_(block) {}

  // chapterData is none when the screen has no chapter list. bookCoverUrl is not shown.
  void SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                     const MyBookPaidStatusStructure& statusData, const std::vector<ChapterStructure>* chapterData);

  // The preference that marks the notice of that novel as shown.
  static std::string AppliedKey(int bookKey);
  static std::string RejectedKey(int bookKey);

 private:
  void ShowNotices(int bookKey, const std::string& bookName, const MyBookPaidStatusStructure& statusData);
  void ShowRequestPage(int bookKey);
  platform::Routine JobRequest(int bookKey);

  Base& page_;
  UI_Contents_MyStatus* block_;
  std::string bookName_;
  std::string bookCoverUrl_;
  // The chapters the block was last filled with, for the refill after a request.
  std::optional<std::vector<ChapterStructure>> chapters_;
};

}  // namespace UI
