#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Popup_Use_SupportItem;

// The support items not yet spent, two a row; choosing one opens the popup that spends it on the writer.
class UI_Page_SupportItem_List : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_SupportItem_List";

  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  platform::Button* btnShop = nullptr;
  platform::Text* txtShop = nullptr;
  int32_t writerUserKey = 0;
  std::string writerName;
  UI_Popup_Use_SupportItem* uiPopupUse = nullptr;

  UI_Contents_MainMenuBar* TopBar() const { return mainTopBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const std::vector<BuyItemStructure>& items, int32_t writerUserKey, const std::string& writerName);
  // Asks the support items and shows them for the writer; a refused or failed answer leaves the list as it was.
  platform::Routine LoadItems(int32_t writerUserKey, std::string writerName);
  void OnClickItem(const BuyItemStructure& item);
  platform::Routine ShowUsePopupImpl(BuyItemStructure item);
  platform::Routine HideUsePopupImpl();
  void ScrollToTop() override;

  // The items the rows show, in order.
  std::vector<BuyItemStructure> Items() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool popupOpening_ = false;
  bool popupClosing_ = false;
};

}  // namespace UI
