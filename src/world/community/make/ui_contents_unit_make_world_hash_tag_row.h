#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"

namespace UI {

// One row of the hashtag picker: up to three chips; the chips past the tags given are hidden.
class UI_ContentsUnit_MakeWorld_HashTagRow : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MakeWorld_HashTagRow";
  static constexpr int kItemsPerRow = 3;

  std::array<UI_ContentsUnit_MakeWorld_HashTagItem*, kItemsPerRow> items{};

  void InitContentsUnit(std::span<const WorldTagListStructure> tagData,
                        UI_ContentsUnit_MakeWorld_HashTagItem::OnClick onClick);
  void InitStateParamData(std::span<const int32_t> selectedData);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
