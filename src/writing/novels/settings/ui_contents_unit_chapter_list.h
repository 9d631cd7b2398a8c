#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One chapter of a novel's settings list: its number and title in the part for its state (completed, in writing,
// blocked automatically or by an administrator), with the button that opens it; a chapter in writing has a delete
// button too. A row without a chapter shows its empty part.
class UI_ContentsUnit_ChapterList : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_ChapterList";
  static constexpr int kBlockNone = 0;
  static constexpr int kBlockAuto = 1;
  static constexpr int kBlockAdmin = 2;
  static constexpr int kFinished = 1;
  static constexpr float kHeight = 180;

  platform::GameObject* objComplete = nullptr;
  platform::Text* txtCompleteNo = nullptr;
  platform::Text* txtCompleteTitle = nullptr;
  platform::Button* btnCompleteEdit = nullptr;
  platform::GameObject* objWriting = nullptr;
  platform::Text* txtWritingNo = nullptr;
  platform::Text* txtWritingTitle = nullptr;
  platform::Button* btnContinue = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::GameObject* objAutoBlock = nullptr;
  platform::Text* txtAutoBlock = nullptr;
  platform::Button* btnAutoBlockEdit = nullptr;
  platform::GameObject* objAdminBlock = nullptr;
  platform::Text* txtAdminBlock = nullptr;
  platform::Button* btnAdminBlockEdit = nullptr;
  platform::GameObject* objDeletedOrWarning = nullptr;
  platform::Button* btnDelete = nullptr;

  std::function<void(const ChapterStructure&)> onClick;
  std::function<void(int32_t chapterKey)> onClickDelete;

  // The chapter shown, or none.
  void SetData(const std::shared_ptr<ChapterStructure>& chapterData);
  // Wires the buttons to onClick and onClickDelete, once.
  void SetButtonCallback();
  // 0 without a chapter.
  int32_t chapterKey() const { return chapter_ ? chapter_->chapter_key : 0; }
  const std::shared_ptr<ChapterStructure>& Chapter() const { return chapter_; }

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override { chapter_.reset(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Open();
  std::shared_ptr<ChapterStructure> chapter_;
  bool buttonsBound_ = false;
};

}  // namespace UI
