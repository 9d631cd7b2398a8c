#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_MyItems_Comment;

// The user's items: comment colours (the basic one first) to apply on the first tab, the support items not yet
// spent on the second.
class UI_Page_MyItems : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MyItems";
  static constexpr int kNotUsable = 71;

  // From the template.
  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  platform::Button* btnShop = nullptr;
  platform::Text* txtShopBtn = nullptr;
  platform::GameObject* objComment = nullptr;
  InfinityScrollView* scrollViewComment = nullptr;
  platform::GameObject* objPage = nullptr;
  InfinityScrollView* scrollViewSupport = nullptr;
  platform::Text* txtSupportGuide = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return mainTopBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  // Asks the comment colours (bought and got by ads) and the support items, and shows each list a taken answer
  // brings; a refused one leaves its list as it was.
  platform::Routine LoadLists();
  void SetCommentItemData(std::vector<BuyItemStructure> items);
  void SetSupportItemData(const std::vector<BuyItemStructure>& items);
  void Focuse1stTab() { OnClickTab(0, -1, nullptr); }
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void ScrollToTop() override;
  void OnClickCommentItem(UI_ContentsUnit_MyItems_Comment* unit);
  // A page item, to apply to one of the user's books: the book choice opens over the page.
  void OnClickPageItem(int index, const BuyItemStructure& item);

  // The comment rows' items, in order.
  std::vector<BuyItemStructure> CommentItems() const;
  bool IsApplying() const { return isApplying_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Apply(int row, int32_t itemBuyKey, bool unuse);
  platform::Routine OpenSelectBook(BuyItemStructure item);
  platform::Routine ReloadSupportItems();
  TapLatch pageItemLatch_;
  void MarkApplied(int row);
  int tabIndex_ = -1;
  bool isApplying_ = false;
};

}  // namespace UI
