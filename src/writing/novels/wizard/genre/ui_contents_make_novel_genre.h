#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_item.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_MakeNovel_GenreRow;

// The whole genre list as rows of four toggles, the chosen genres marked.
class UI_Contents_MakeNovel_Genre : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_Genre";

  UI_ContentsUnit_MakeNovel_GenreRow* hashTagRowUnit = nullptr;
  platform::GameObject* rowRoot = nullptr;
  platform::Text* txtGuide = nullptr;
  std::vector<UI_ContentsUnit_MakeNovel_GenreRow*> rows;

  void InitContents(const std::vector<GenreInfo>& genres, UI_ContentsUnit_MakeNovel_GenreItem::OnClick onClick);
  // The slots by their keys.
  void InitStateParamData(std::span<const int32_t> slotKeys);
  // The item of that genre, when the grid shows it.
  UI_ContentsUnit_MakeNovel_GenreItem* ItemOf(int32_t key) const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
