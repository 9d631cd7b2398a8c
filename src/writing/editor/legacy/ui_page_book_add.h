#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_Writing_New_Book;

// The cover page of a book being put together: it hosts the cover chooser and, on Next, writes the choice into
// the user's new-book draft and hands the picture on.
class UI_Page_Book_Add : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Book_Add";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Page_Book_Add;
  static constexpr const char* kBookIllustPath = "illust/book";

  using OnNext = std::function<void(std::shared_ptr<platform::Texture>)>;

  UI_Contents_TotalDepthMenu* uiTopBar = nullptr;
  UI_Contents_Writing_New_Book* uiWritingNew1 = nullptr;
  platform::Button* btnNext = nullptr;
  std::function<void()> onClickClose;

  void InitPage(IGameUI* iUI, IWorldUser* user, const std::vector<IllustUrlStructure>& illustUrls, OnNext onNext,
                std::function<void()> onClosePage);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickNext();

  IGameUI* iUI_ = nullptr;
  IWorldUser* user_ = nullptr;
  OnNext onNext_;
  // Set once the choice is handed over: the page is on its way out.
  bool handedOver_ = false;
};

}  // namespace UI
