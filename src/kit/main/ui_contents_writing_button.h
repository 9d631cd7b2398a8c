#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

// The write menu over the main page: three shortcuts (write a chapter, create a story, create a world) over a
// background that closes the menu when tapped. Opening plays its tweens forward; closing plays them back and
// hides the menu once they are done.
class UI_Contents_WritingButton : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_WritingButton";

  platform::Button* btnBg = nullptr;
  platform::GameObject* objButtons = nullptr;
  platform::Button* btnWriteChapter = nullptr;
  platform::Button* btnCreateBook = nullptr;
  platform::Button* btnCreateWorld = nullptr;
  platform::Text* txtWriteChapter = nullptr;
  platform::Text* txtCreateBook = nullptr;
  platform::Text* txtCreateWorld = nullptr;
  platform::TweenPosition* tweenButtons = nullptr;
  platform::TweenAlpha* tweenBg = nullptr;

  // Binds the three shortcuts; any may be empty.
  void SetContents(std::function<void()> onClickWriteChapter, std::function<void()> onClickCreateBook,
                   std::function<void()> onClickCreateWorld);
  // Opens (true) or closes (false) the menu.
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
  platform::Routine JobHide(int closing);

  std::function<void()> onClickWriteChapter;
  std::function<void()> onClickCreateBook;
  std::function<void()> onClickCreateWorld;
  bool isOpen = false;
  bool opening = false;
  // Counts the closings, so that a hide whose menu was opened again meanwhile leaves it shown.
  int closings = 0;
};

}  // namespace UI
