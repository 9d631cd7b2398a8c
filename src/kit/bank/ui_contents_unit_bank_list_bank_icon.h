/*
 * Holds the widgets and the state of one bank icon: BuildUnder sets the widget pointers, SetIcon
 * the record's data, and a single tap handler uses both.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
struct BankListStructure;

namespace UI {

// One bank in the picker: its icon and name; a tap reports its key.
class UI_ContentsUnit_BankList_BankIcon : public Base {
 public:
  static constexpr int kMaxImageSize = 256;

  platform::GameObject* objIconRoot = nullptr;
  platform::RawImage* imgIcon = nullptr;
  platform::Text* txtName = nullptr;
  platform::Button* btnIcon = nullptr;

  int32_t BankKey() const { return bankKey_; }
  void SetActive(bool active);
  void SetIcon(IWorldStorage* storage, const BankListStructure& record);
  void SetImage(const std::string& url);
  void SetButtonCallback(std::function<void(int32_t)> onClick);
  void ScrollToTop() override {}

  static UI_ContentsUnit_BankList_BankIcon* BuildUnder(platform::GameObject* parent, const char* name,
                                                       platform::Vector2 pos);

 protected:
  void OnDestroy() override;

 private:
  // Not owned; kept from the last SetIcon because SetImage takes only a url.
  IWorldStorage* storage_ = nullptr;
  // -1 means no bank yet; the tap handler passes on keys from 0 up.
  int32_t bankKey_ = -1;
  // Set once the tap handler is subscribed, and not cleared afterwards.
  bool bound_ = false;
  PooledWebImage icon_;
  std::function<void(int32_t)> onClick_;
};

}  // namespace UI
