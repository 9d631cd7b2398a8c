#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/math.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace UI {

// The stamp card of the ad reward: one stamp per rewarded ad watched, the count, and the watch button. An ad that
// pays out is reported and raises the count to the server's; the loading cover comes down however the ad ends,
// also when it fails or never answers.
class UI_ContentsUnit_WatchAd : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WatchAd";
  static constexpr const char* kStampColor = "#432DF1";
  static constexpr float kToastSeconds = 1.0f;

  platform::Button* btnShowAd = nullptr;
  platform::GameObject* objStamp = nullptr;
  platform::Text* textCount = nullptr;
  platform::GameObject* stampRoot = nullptr;
  bool isGoogleAdsUsed = false;
  std::vector<platform::Image*> stampList;
  platform::Color stampColor{1, 1, 1, 1};

  int MaxCount() const { return maxCount; }
  int Count() const { return count; }
  bool IsWatching() const { return watching_; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetAdData(int maxCount, int count, int itemKey);
  void Refresh();
  void OnUpdateScroll(int, const CellRow&, IGameUI* ui) override { iGameUI = ui ? ui : iGameUI; }
  // The watch button: one rewarded ad, when stamps are left to fill.
  void OnClickShowAd();

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;

 private:
  platform::Routine Watch();
  void Paint();

  int maxCount = 0;
  int count = 0;
  int itemKey = 0;
  bool watching_ = false;
};

}  // namespace UI
