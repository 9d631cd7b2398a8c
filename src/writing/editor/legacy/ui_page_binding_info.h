#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/book_editing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Binding_BookInfo;
class UI_Content_Binding;
class UI_Content_Binding_ChapterPageInfo;
class UI_ContentsUnit_Binding_BindedChapterEmnt;
class UI_ContentsUnit_Binding_TargetPageEmnt;

// One book's pages waiting to be bound and its chapters already bound. Bind opens the binding form for the waiting
// pages; a chapter row opens the list of its pages.
class UI_Page_Binding_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Binding_Info";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Page_Binding_Info;
  static constexpr int kPageListPaginate = 20;
  static constexpr int kPageListPage = 1;

  UI_Contents_MainMenuBar* topBar = nullptr;
  platform::GameObject* scrollPageContent = nullptr;
  platform::GameObject* scrollPage = nullptr;
  UI_Contents_Binding_BookInfo* bookInfo = nullptr;
  platform::GameObject* objBindTargetPageRoot = nullptr;
  platform::GameObject* objBindButtonOff = nullptr;
  platform::GameObject* objBindButtonOn = nullptr;
  platform::Button* btnBind = nullptr;
  platform::GameObject* bindTargetPageEmnt = nullptr;
  platform::GameObject* bindedChapterEmnt = nullptr;
  UI_Content_Binding* contentBinding = nullptr;
  UI_Content_Binding_ChapterPageInfo* bindChapterPageInfo = nullptr;
  std::vector<UI_ContentsUnit_Binding_BindedChapterEmnt*> bindedChapterPool;
  std::vector<UI_ContentsUnit_Binding_TargetPageEmnt*> bindTargetPool;
  std::string bookTitle;
  std::vector<BindPageInfo> targetPages;

  void InitPage(const std::string& bookName, const PageListToBind_Ack& bindTargetPages,
                const ChapterInfoList_Ack& bindedChapters);
  void SetBindTargetPages(const PageListToBind_Ack& pages);
  void SetBindedChapters(const ChapterInfoList_Ack& chapters);
  void ShowChapterPageInfo(const ChapterInfo& chapter);
  // A chapter's page list is on its way.
  bool IsAskingPages() const { return pagesLatch_.IsHeld(); }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnBack();
  void OnClickBind();
  // The book of the page list: the main screen's current book while it is the current screen, else none.
  int32_t CurBookKey() const;
  platform::Routine JobShowChapterPageInfo(ChapterInfo chapter, int32_t bookKey);

  TapLatch pagesLatch_;
};

}  // namespace UI
