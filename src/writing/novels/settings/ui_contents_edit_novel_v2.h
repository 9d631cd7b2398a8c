#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A novel's settings, a fixed block of its settings list: title, cover kind, genres, the number of linked
// characters and the introduction, each with its edit button. The list's fill leaves it alone; InitContent fills it.
class UI_Contents_Edit_Novel_V2 : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Edit_Novel_V2";
  static constexpr int kGenreSlots = 3;

  platform::Text* txtBlockTitle = nullptr;
  platform::Text* txtTitleLabel = nullptr;
  platform::Text* txtCoverLabel = nullptr;
  platform::Text* txtGenreLabel = nullptr;
  platform::Text* txtCharacterLabel = nullptr;
  platform::Text* txtIntroLabel = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtCover = nullptr;
  // The genre row: one shown chip per filled slot, in slot order.
  std::array<platform::GameObject*, kGenreSlots> objGenres{};
  std::array<platform::Text*, kGenreSlots> txtGenres{};
  platform::Text* txtCharacterCount = nullptr;
  platform::Text* txtNoCharacter = nullptr;
  platform::Text* txtIntro = nullptr;
  platform::Button* btnEditName = nullptr;
  platform::Button* btnEditImage = nullptr;
  platform::Button* btnEditHashTag = nullptr;
  platform::Button* btnEditCharacter = nullptr;
  platform::Button* btnEditIntro = nullptr;

  std::function<void()> onClickEditName;
  std::function<void()> onClickEditImage;
  std::function<void()> onClickEditHashTag;
  std::function<void()> onClickEditCharacter;
  std::function<void()> onClickEditIntro;

  UI_Contents_Edit_Novel_V2() { isLoopCell = false; }

  void InitContent(const BookPageStructure& data, const std::vector<GenreInfo>& tagData);
  void SetCharacterCount(int count);
  // Whether the cover path names one of the service's illustrations.
  static bool IsOfferedCover(const std::string& coverUrl);

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
