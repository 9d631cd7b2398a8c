#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "writing/novels/novel_edit_state_param.h"
#include "writing/novels/settings/novel_paid_status.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Contents_MyStatus;
class UI_Contents_Edit_Novel_V2;

// A novel's settings: one scrolling list whose fixed leading blocks are the settings and the paid-serialisation
// status, then the chapter heading and a row per chapter. Its actions are set by the screen.
class UI_Page_NovelEdit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelEdit";
  static constexpr float kScrollToTopSpeed = 100;

  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_Contents_Edit_Novel_V2* editNovel = nullptr;
  UI_Contents_MyStatus* myStatus = nullptr;
  platform::GameObject* objChapterHeading = nullptr;
  platform::Text* txtChapterHeading = nullptr;

  std::function<void()> onClickBack;
  std::function<void()> onClickEditName;
  std::function<void()> onClickEditImage;
  std::function<void()> onClickEditHashTag;
  std::function<void()> onClickEditCharacter;
  std::function<void()> onClickEditIntro;
  // A chapter row's open button, with the book the list was built for.
  std::function<void(const ChapterStructure&, int32_t bookKey, const std::string& bookName)> onClickChapter;
  std::function<void(int32_t chapterKey)> onClickDelete;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The whole page from the screen's record.
  void InitPage(const NovelEditStateParam& state, const MyBookPaidStatusStructure& bookPaidStatus,
                const std::vector<ChapterStructure>& chapterData);
  // Fills the status block and shows its one-time notices; chapterData is none when the screen has no chapter list.
  void SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                     const MyBookPaidStatusStructure& statusData, const std::vector<ChapterStructure>* chapterData);
  // The rows: the fixed blocks, then, for a novel of its own chapters, the heading and a row per titled chapter.
  void SetChapterData(const std::vector<ChapterStructure>& datas, int32_t bookKey, const std::string& bookName,
                      bool ownChapters);
  void RefreshContentMyStats(const NovelEditStateParam& state, const MyBookPaidStatusStructure& bookPaidStatus,
                             const std::vector<ChapterStructure>& chapterData);
  void RefreshContentEdit(const NovelEditStateParam& state);
  void SetCharacterCount(int count);
  // Outside-link novels show no status block.
  void ShowStatusBlock(bool shown);

  // The chapters the rows show, in order.
  std::vector<std::shared_ptr<ChapterStructure>> ListedChapters() const;

  void ScrollToTop() override;
  void Dispose(bool disposing) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnAddItem(platform::GameObject& cell);
  static bool OwnChapters(const NovelEditStateParam& state);

  std::unique_ptr<NovelPaidStatus> paidStatus_;
  int32_t listBookKey_ = 0;
  std::string listBookName_;
  int unitIdx_ = 0;
};

}  // namespace UI
