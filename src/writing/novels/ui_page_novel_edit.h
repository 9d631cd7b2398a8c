#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "writing/novels/settings/novel_paid_status.h"

namespace UI {

class UI_Contents_MyStatus;

// A novel's settings: for now the paid-serialisation status block at its top.
class UI_Page_NovelEdit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelEdit";

  UI_Contents_MyStatus* myStatus = nullptr;

  // Fills the status block and shows its one-time notices; chapterData is none when the screen has no chapter list.
  void SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                     const MyBookPaidStatusStructure& statusData, const std::vector<ChapterStructure>* chapterData);
  // Outside-link novels and a screen without a chapter list show no status block.
  void ShowStatusBlock(bool shown);

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  std::unique_ptr<NovelPaidStatus> paidStatus_;
};

}  // namespace UI
