#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class ChapterPageCellData;

// A chapter's row in a book's list: number, title, date, and the marks of a read, paid, illustrated, voted or
// blocked chapter. The writer sees why a chapter of theirs is blocked; other readers see only that it is.
class UI_ContentsUnit_Novel_Chapter : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Novel_Chapter";
  static constexpr float kRowHeight = 160;

  platform::Button* btnView = nullptr;
  platform::GameObject* objRead = nullptr;
  platform::GameObject* objHasImage = nullptr;
  platform::Text* txtChapterNum = nullptr;
  platform::Text* txtChapterTitle = nullptr;
  platform::Text* txtChapterDate = nullptr;
  platform::GameObject* objPay = nullptr;
  platform::GameObject* objPayOn = nullptr;
  platform::GameObject* objPayOff = nullptr;
  platform::GameObject* objVote = nullptr;
  platform::GameObject* objVoteOn = nullptr;
  platform::GameObject* objVoteOff = nullptr;
  platform::GameObject* objRestrictAuto = nullptr;
  platform::GameObject* objRestrictAdmin = nullptr;
  platform::Text* textRestrictAuto = nullptr;
  platform::Text* textRestrictAdmin = nullptr;

  // The row's tap, with the row.
  std::function<void(UI_ContentsUnit_Novel_Chapter&)> onClickView;

  platform::Color COLOR_DISABLE{0.765f, 0.765f, 0.765f, 1};

  int32_t ChapterKey() const { return chapterKey_; }
  int32_t ChapterNo() const { return chapterNo_; }
  bool IsRestricted() const { return isRestricted_; }
  std::string ChapterTitle() const { return txtChapterTitle ? txtChapterTitle->text : std::string(); }
  // The pay mark shows its to-pay face.
  bool ShouldPaid() const;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void SetData(const ChapterPageCellData& row);
  // The chapter was bought: the pay mark shows its paid face.
  void SetPaid();
  void SetRead(bool isRead);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  int32_t chapterKey_ = 0;
  int32_t chapterNo_ = 0;
  bool isRestricted_ = false;
};

}  // namespace UI
