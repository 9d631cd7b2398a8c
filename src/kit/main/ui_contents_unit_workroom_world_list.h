#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/main/workroom_screens.h"
#include "net/messages/world_list_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameUI;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_ContentsUnit_World_Small;

// A row of the workroom's world cards: a title, a fixed number of cards (records beyond them are not shown), the
// empty text while there is none and the see-more button while there is one. A card opens its world; on the row of
// the worlds the user created, its edit button opens the world's editing.
class UI_ContentsUnit_Workroom_WorldList : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Workroom_WorldList";
  static constexpr int kCardCount = 5;
  // eWorldListType numbers.
  static constexpr int32_t kOwnOwner = 0;
  static constexpr int32_t kOwnJoin = 1;

  platform::ScrollRect* scrollRect = nullptr;
  std::vector<UI_ContentsUnit_World_Small*> units;
  platform::Text* textTitle = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Text* textSeeMoreBtn = nullptr;
  platform::Text* textEmpty = nullptr;

  int32_t type = kOwnOwner;
  int32_t user_key = 0;

  void Init(IGame* game, const WorkroomScreens* screens);
  void SetData(const std::vector<WorldViewStructure>& datas, const std::string& title, const std::string& empty,
               int32_t listType, int32_t userKey);
  void OnClickWorld(int32_t worldKey);
  void OnClickEdit(const WorldViewStructure& data, std::shared_ptr<platform::Texture> worldImg);
  void OnClickSeeMore();

  // The cards that show a record.
  int ShownCards() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine EditWorld(int32_t worldKey, std::shared_ptr<platform::Texture> worldImg);

  const WorkroomScreens* screens_ = nullptr;
  platform::RoutineHandle editRoutine_;
};

}  // namespace UI
