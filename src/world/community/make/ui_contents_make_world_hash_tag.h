#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"

namespace UI {

class UI_ContentsUnit_MakeWorld_HashTagRow;

// The hashtag picker: the server's tags as rows of three toggle chips. Each tap goes to the screen's
// handler, which decides whether it is taken.
class UI_Contents_MakeWorld_HashTag : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeWorld_HashTag";

  // The row template, hidden once the picker is filled.
  UI_ContentsUnit_MakeWorld_HashTagRow* hashTagRowUnit = nullptr;
  platform::GameObject* rowRoot = nullptr;
  platform::Text* txtGuide = nullptr;
  std::vector<UI_ContentsUnit_MakeWorld_HashTagRow*> rows;

  void InitContents(const std::vector<WorldTagListStructure>& tagData,
                    UI_ContentsUnit_MakeWorld_HashTagItem::OnClick onClick);
  void InitStateParamData(std::span<const int32_t> selectedData);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
