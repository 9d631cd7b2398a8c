#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/i_world.h"
#include "app/views/ui_base.h"
#include "economy/shop/temp_shop_item_data.h"
#include "net/messages/shop_messages.h"

class UserPrefs;

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace UI {

// The comment block of the purchase popup, and the base of the two support blocks: a preview, a description and
// the period options of a comment colour, each with its price and its discount against the first option.
class UI_Contents_Shop_Comment_Buy : public Base {
 public:
  static constexpr size_t kOptionCount = 4;
  static constexpr int kImageSize = 256;

  // One period option.
  struct sOption {
    platform::GameObject* objSelected = nullptr;
    platform::GameObject* objNotSelected = nullptr;
    std::vector<platform::Text*> txtPeriod;
    std::vector<platform::Text*> txtCoin;
    std::vector<platform::GameObject*> objDiscount;
    std::vector<platform::Text*> txtDiscount;
    platform::Button* btnSelect = nullptr;
    int32_t itemKey = 0;
    int32_t itemCoin = 0;
    int32_t itemPeriod = 0;
  };

  platform::Image* imgCommentPreviewBg = nullptr;
  platform::RawImage* imgSupportPreviewBG = nullptr;
  platform::Text* txtDesc = nullptr;
  std::array<sOption, kOptionCount> options;
  platform::RawImage* imgUser = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Text* txtUser = nullptr;
  platform::Text* txtPreviewTitle = nullptr;
  platform::Text* txtPreviewTime = nullptr;
  platform::Text* txtPreviewDesc = nullptr;

  // The chosen option: its item key, its price and its period text.
  std::function<void(int32_t, int32_t, const std::string&)> onSelect;
  int32_t selectedIndex = -1;
  int32_t selectedPrice = -1;

  void SetCommentData(IGameUI* ui, const UserPrefs* user, const platform::Color& colour,
                      const std::vector<SubItemStructure>& items);
  void SetData(const platform::Color& colour, const std::vector<SubItemStructure>& items);
  virtual void OnClickOption(int32_t key);
  void ScrollToTop() override {}

  // The discount label of an option against the first one: "-{0}%", or nothing when there is none to tell.
  static std::optional<int> Discount(int firstCoin, int firstPeriod, int coin, int period);

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The support blocks: the picture of the item instead of the comment preview.
  void ShowSupportPicture(IGameUI* ui, const std::string& textureURL);
  void BuildPreviewParts(platform::GameObject* root);

 private:
  void ReturnImage();
  void RentUserPicture(const std::string& profileUrl);
  void ReturnUserPicture();

  IWorldStorage* iWorldStorage = nullptr;
  IWorldStorage::SpriteUnit poolUnit;
  int rental_ = 0;
  // The preview author's picture, rented apart from the item's.
  IWorldStorage::SpriteUnit userUnit_;
  int userRental_ = 0;
};

}  // namespace UI
