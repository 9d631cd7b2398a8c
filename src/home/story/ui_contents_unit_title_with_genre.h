#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/custom_scroll_rect.h"
#include "app/lists/loop_cell_base.h"
#include "home/ui_contents_unit_tag.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A title over a strip of genre chips, placed as a fixed cell before a list's rows. A chip tap selects that chip
// and reports its genre, also when it was selected already.
class UI_ContentsUnit_TitleWithGenre : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_TitleWithGenre";
  static constexpr int kChipSlotCount = 8;

  platform::Text* txtTitle = nullptr;
  CustomScrollRect* scrollGenre = nullptr;
  std::vector<UI_ContentsUnit_Tag*> unitGenre;

  std::function<void(int genre_key)> onClickGenre;

  // Sets the title and fills the chips from the story genres; the key of the genre selected first, 0 without
  // genres.
  int SetData(const std::string& title);
  void SetSelectGenre(int genre_key);
  platform::GameObject* scrollGenreContent() const { return scrollGenre ? scrollGenre->content() : nullptr; }

  // A fixed cell: its content does not follow the rows.
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_TitleWithGenre* BuildUnder(platform::GameObject* parent,
                                                    std::string name = std::string(kTypeName));

 private:
  void OnClickGenre(int genre_key);
};

}  // namespace UI
