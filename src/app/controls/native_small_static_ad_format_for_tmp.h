#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/ads/ads.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

// A list cell that shows one native ad of the first network and replaces it with the next unit's ad now and then.
// It shows no row data. Ads arrive from the network at any time; the cell only keeps them then and puts them on
// its views in its own frame.
class Native_Small_Static_Ad_Format_ForTmp : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "Native_Small_Static_Ad_Format_ForTmp";
  // Seconds before the first load; each list may set its own.
  static constexpr float kDefaultDelay = 0.5f;
  // While the network is not initialised the cell asks again this often.
  static constexpr double kRetrySeconds = 1;
  static constexpr float kCellWidth = 1000;
  static constexpr float kCellHeight = 220;
  static constexpr float kIconSize = 160;

  float delay = kDefaultDelay;
  platform::GameObject* Ad_Title = nullptr;
  platform::GameObject* Ad_Description = nullptr;
  platform::GameObject* Ad_Calltoactiontext = nullptr;
  platform::GameObject* Ad_Icon = nullptr;
  platform::GameObject* Ad_Choices = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDescription = nullptr;
  platform::Text* txtCalltoactiontext = nullptr;
  platform::RawImage* imgIcon = nullptr;
  platform::RawImage* imgchoices = nullptr;
  // The unit the cell took from the rotation.
  std::string key;
  std::shared_ptr<platform::NativeAd> curNativeAd;
  std::shared_ptr<platform::NativeAd> preNativeAd;
  // A new ad waits to be shown.
  bool IsNativeAdLoaded = false;

  void OnUpdateScroll(int, const UI::CellRow&, IGameUI*) override {}

  // The cell's tree: the icon, title, description, call to action and ad-choices views.
  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Pending { None, Init, Request };

  void Init();
  void RequestNativeAd();
  void StoreNativeAd(std::shared_ptr<platform::NativeAd> ad);
  void Schedule(Pending what, double seconds);
  void ShowLoadedAd();

  // What the cell does next and when (game time); like a timer it waits while the cell is not active.
  Pending pending_ = Pending::None;
  double pendingAt_ = 0;
};
