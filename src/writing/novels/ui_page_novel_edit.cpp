/*
 * Runs a novel settings page whose status block is driven by a NovelPaidStatus helper.
 * BuildTemplate makes the block hidden, SetStatusData hands its data on to the helper, and
 * ShowStatusBlock turns the block on or off.
 */
#include "writing/novels/ui_page_novel_edit.h"

#include "platform/scene/widgets.h"
#include "writing/novels/settings/ui_contents_my_status.h"

namespace UI {

void UI_Page_NovelEdit::SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                                      const MyBookPaidStatusStructure& statusData,
                                      const std::vector<ChapterStructure>* chapterData) {
  // Made on the first call and kept for later ones, so myStatus has to be set before that call, as
  // BuildTemplate does.
  if (!paidStatus_) paidStatus_ = std::make_unique<NovelPaidStatus>(*this, myStatus);
  paidStatus_->SetStatusData(bookKey, bookName, bookCoverUrl, statusData, chapterData);
}

void UI_Page_NovelEdit::ShowStatusBlock(bool shown) {
  if (myStatus) myStatus->gameObject().SetActive(shown);
}

std::unique_ptr<platform::GameObject> UI_Page_NovelEdit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_NovelEdit>();
  view->myStatus = UI_Contents_MyStatus::BuildUnder(root.get(), "MyStatus");
  view->myStatus->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
