#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/writing/ui_on_off_chip.h"

namespace UI {

// One tag chip of the hashtag picker. A tap asks the handler, which answers true to refuse it; an accepted
// tap toggles the chip's on and off looks.
class UI_ContentsUnit_MakeWorld_HashTagItem : public UI_OnOffChip {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MakeWorld_HashTagItem";
  static constexpr float kWidthPadding = 23;

  // A tag key in; true when the tap is refused.
  using OnClick = std::function<bool(int32_t key)>;

  void InitContentsUnit(int32_t hashtagIdx, const std::string& hashtag, OnClick onClick);
  void ForceActiveTrue();
  int32_t HashTagIdx() const { return hashtagIdx; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickChip();

  int32_t hashtagIdx = -1;
  OnClick onClick_;
};

}  // namespace UI
