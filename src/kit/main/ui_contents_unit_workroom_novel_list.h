#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/main/workroom_screens.h"
#include "net/messages/mypage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameState;
class IWorldUser;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_ContentsUnit_Book_Horizontal;

// A row of the workroom's novel cards, as the world row: a card opens the book's page (the sign-in screen without a
// session), its edit button the novel's settings, the see-more button the whole list of that kind.
class UI_ContentsUnit_Workroom_NovelList : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Workroom_NovelList";
  static constexpr int kCardCount = 5;

  platform::ScrollRect* scrollRect = nullptr;
  std::vector<UI_ContentsUnit_Book_Horizontal*> units;
  // Each card's edit button, by card.
  std::vector<platform::Button*> editButtons;
  platform::Text* textTitle = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Text* textSeeMoreBtn = nullptr;
  platform::Text* textEmpty = nullptr;
  IWorldUser* iWorldUser = nullptr;
  bool isWritingNovel = false;

  void Init(IGame* game, const WorkroomScreens* screens);
  void SetData(const std::vector<BookStructure>& datas, const std::string& title, const std::string& empty,
               bool writingNovel);
  void OnClickNovel(int32_t bookKey, const std::string& bookName);
  void OnClickEditNovel(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage);
  void OnClickSeeMore();

  int ShownCards() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine OpenNovel(int32_t bookKey);

  IGameState* iGameState_ = nullptr;
  const WorkroomScreens* screens_ = nullptr;
  platform::RoutineHandle openRoutine_;
};

}  // namespace UI
