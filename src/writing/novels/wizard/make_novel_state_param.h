#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/studio_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/image/texture.h"

// Which kind of cover the writer chose for a new novel.
enum class SelectCoverType : int32_t { None = 0, MyImage = 1, Offered = 2 };

// The record the novel wizard hands from step to step. Each step holds its own copy: its texts, flags and
// containers are its own, while the records in those containers, the cover texture and the two character lists
// are shared by every step, so that a change to one of them is seen by all steps at once.
class MakeNovelStateParam : public AbstractGameStateParam {
 public:
  // The same list type as the link picker's and the world setting list's (UI::WorldEntryListPtr).
  using CharacterList = std::shared_ptr<std::vector<std::shared_ptr<StudioWorldBuildingData>>>;
  static constexpr size_t kGenreSlots = 3;

  MakeNovelStateParam() {
    for (auto& slot : genre) slot = std::make_shared<GenreInfo>();
  }

  // The worlds offered in the world step: the first page the opener asked for.
  std::vector<std::shared_ptr<WorldViewStructure>> worldList;
  // The offered cover illustrations.
  std::vector<std::shared_ptr<IllustUrlStructure>> illustUrls;
  // Every genre the server offers.
  std::vector<std::shared_ptr<GenreInfo>> genreInfos;
  // The characters linked to the new novel, and the character step's working list. Made with the record, so
  // that every copy refers to the same two lists.
  CharacterList characters = std::make_shared<CharacterList::element_type>();
  CharacterList originalCharacters = std::make_shared<CharacterList::element_type>();
  // 0 until a world is chosen.
  int32_t worldKey = 0;
  std::string worldName;
  bool isWith = false;
  std::string withUrl;
  // Set only by a successful duplicate check.
  std::string novelTitle;
  std::shared_ptr<platform::Texture> coverImage;
  // The chosen illustration's address; after the upload, the uploaded picture's.
  std::string strCoverImageUrl;
  // The chosen genres, one slot each; an empty slot has key -1.
  std::array<std::shared_ptr<GenreInfo>, kGenreSlots> genre;
  std::string introduce;
  bool isTitleTipClosed = false;
  bool isIntroduceTipClosed = false;
  bool isCheckedWithSelect = false;
  SelectCoverType coverImageType = SelectCoverType::None;
  // Opened for one known world: the world step is skipped and a cancel returns to the world's home.
  bool isFromWorldView = false;
  bool isAdult = false;

  // A member-wise copy is exactly the sharing the steps rely on: new containers of the same records.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override { return Copy(cmd); }
  std::shared_ptr<MakeNovelStateParam> Copy(int cmd = -1) const {
    auto copy = std::make_shared<MakeNovelStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }

  void SetWorldList(const std::vector<WorldViewStructure>& worlds) {
    worldList.clear();
    for (const WorldViewStructure& world : worlds) worldList.push_back(std::make_shared<WorldViewStructure>(world));
  }
  // The listed world of that key; null when it is not listed.
  std::shared_ptr<WorldViewStructure> FindWorld(int32_t key) const {
    for (const auto& world : worldList)
      if (world && world->world_key == key) return world;
    return nullptr;
  }
  // The slots as values, in slot order, for the book's `tag`.
  std::vector<GenreInfo> GenreSlots() const {
    std::vector<GenreInfo> slots;
    for (const auto& slot : genre) slots.push_back(slot ? *slot : GenreInfo{});
    return slots;
  }
};
