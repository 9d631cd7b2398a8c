#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_ContentsUnit_Book_Horizontal;

// The novel preview of the older world view: one card per book of the world, an empty mark without any. A tapped
// book opens its page.
class UI_WorldPage_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_WorldPage_Novel";
  static constexpr int kUnitCount = 10;
  static constexpr int kSignInAgain = 419;
  static constexpr int kUnauthorized = 401;

  std::vector<UI_ContentsUnit_Book_Horizontal*> units;
  platform::Button* btnSeeMore = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::ScrollRect* scroll = nullptr;
  std::function<void()> onClickSeeMore;

  void Initialize(IGame* game);
  void SetData(const std::vector<BookMainStructure>& books);
  void OnClickUnit(int bookKey, const std::string& bookName);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine OpenBook(int bookKey);
};

}  // namespace UI
