#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/service_messages.h"

namespace platform {
class AspectRatioFitter;
class Button;
class RawImage;
class Text;
}  // namespace platform

namespace UI {

class InfinityScrollView;

// The choice of one of the user's books to apply a page item to: the item above, the books two to a row below,
// paged 30 at a time until a page comes back empty.
class UI_Popup_Select_Book : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Select_Book";
  static constexpr int kPageSize = 30;
  static constexpr int kImageSize = 256;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr int kNotUsable = 71;
  static constexpr int kExpired = 70;
  static constexpr int kAlreadyOff = 1;

  platform::Text* txtTitle = nullptr;
  platform::Button* btnClose = nullptr;
  platform::RawImage* imgItem = nullptr;
  platform::AspectRatioFitter* imgItemFitter = nullptr;
  platform::Text* txtItemName = nullptr;
  platform::Text* txtItemPeriod = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;

  // The item went onto a book.
  std::function<void()> onComplete;

  void InitAfterCreation(IGameUI* ui) override;
  // The first page of the user's books, the item to apply and the user's items (which name what a book holds).
  void SetData(const std::vector<BookStructure>& books, const BuyItemStructure& item,
               std::vector<BuyItemStructure> userItems);
  void Show() override;
  // Slides out and is gone.
  void Close();
  void OnClickBook(const BookStructure& book);
  void ScrollToTop() override {}

  const std::vector<BookStructure>& Books() const { return books_; }
  int Page() const { return page_; }
  bool PagingEnded() const { return ended_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AddRows(const std::vector<BookStructure>& books);
  void OnReachEnd();
  platform::Routine NextPage();
  platform::Routine Apply(int32_t bookKey, std::string verb);
  bool IsBasic() const { return item_.itembuy_key < 1; }
  void ReturnImage();

  BuyItemStructure item_;
  std::vector<BuyItemStructure> userItems_;
  std::vector<BookStructure> books_;
  int page_ = 1;
  bool ended_ = true;
  bool requesting_ = false;
  bool closed_ = false;
  TapLatch applyLatch_;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldStorage::SpriteUnit poolUnit;
  int rental_ = 0;
};

}  // namespace UI
