#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

// The write panel over the main page: three shortcuts (write a chapter, create a novel, create a world) over a
// background that closes the panel when tapped. Opening plays its tweens forward; closing plays them back and
// hides the panel once the last one has had its delay and duration, in real time.
class UI_Contents_WritingButton : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_WritingButton";
  // The panel stays up this much longer than its last tween, so that the tween is seen to its end.
  static constexpr double kHideMarginSeconds = 0.1;

  platform::Button* btnBackground = nullptr;
  platform::GameObject* objButtonGroup = nullptr;
  platform::Button* btnWriteChapter = nullptr;
  platform::Text* txtWriteChapterBtn = nullptr;
  platform::Button* btnCreateBook = nullptr;
  platform::Text* txtCreateBookBtn = nullptr;
  platform::Button* btnCreateWorld = nullptr;
  platform::Text* txtCreateWorldBtn = nullptr;
  // Played forward to open and in reverse to close; the last one times the closing.
  std::vector<platform::Tweener*> tweens;

  // Binds the three shortcuts; any may be empty.
  void SetContents(std::function<void()> onClickWriteChapter, std::function<void()> onClickCreateBook,
                   std::function<void()> onClickCreateWorld);
  // Opens (true) or closes (false) the panel.
  void ActiveButtons(bool isActive);
  // True from an opening until the next closing starts.
  bool IsOpen() const { return isOpen; }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_WritingButton* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Close();
  platform::Routine JobHide(int closing, double wait);

  std::function<void()> onClickWriteChapter;
  std::function<void()> onClickCreateBook;
  std::function<void()> onClickCreateWorld;
  bool isOpen = false;
  bool opening = false;
  // Counts openings and closings, so that a hide whose panel was opened again meanwhile leaves it shown.
  int closings = 0;
};

}  // namespace UI
