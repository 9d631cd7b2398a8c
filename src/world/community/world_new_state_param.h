#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/world_list_messages.h"

namespace platform {
struct Texture;
}

// What the make-world wizard and the edit-world steps are for.
enum class eWorldModifyType : int32_t { None = 0, MainInfo = 1, Category = 2 };

namespace UI {
// The kind of cover chosen last; UI_Contents_Writing_New_World names it SelectCoverType.
enum class eSelectCoverType : int32_t { None = 0, MyImage = 1, Offered = 2 };
}  // namespace UI

// The record the make-world wizard carries from step to step; the edit-world steps reuse it. A step copies
// it forward and writes its choices back into the records of the steps below, so going back keeps them.
class WorldNewStateParam : public AbstractGameStateParam {
 public:
  static constexpr int kHashTagSlots = 3;
  static constexpr int32_t kEmptySlot = -1;

  eWorldModifyType modifyType = eWorldModifyType::None;
  int32_t worldKey = 0;
  // The name that passed the duplicate check.
  std::string worldName;
  std::string worldIntroduce;
  // A cover picked from the gallery.
  std::shared_ptr<platform::Texture> worldImage;
  // The chosen illustration's address, or the uploaded picture's after the upload.
  std::string worldImageUrl;
  // Never a gallery path: emptied whenever an illustration is chosen.
  std::string worldImagePath;
  UI::eSelectCoverType worldImageType = UI::eSelectCoverType::None;
  // The chosen tags' keys by slot; kEmptySlot marks an empty slot.
  std::array<int32_t, kHashTagSlots> worldHashTag{kEmptySlot, kEmptySlot, kEmptySlot};
  bool isShareWorld = true;
  // The server's whole tag list, kept by the hashtag step.
  std::vector<WorldTagListStructure> tag_list;

  // Every field above; the copy starts with cmd 0 (or the given cmd) and no sender, which the wizard sets.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override;
  std::shared_ptr<WorldNewStateParam> Copy() const;

  bool HasSelectedTag() const;
};
