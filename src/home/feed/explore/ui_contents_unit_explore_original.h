#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/messages/mypage_messages.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameState;
class IWorldUser;

namespace UI {

class UI_ContentsUnit_World_Mid;
class UI_ContentsUnit_Book_List_Small;

// One featured world with a few of its books in small rows, a refresh button (its owner hears the tap) and a
// see-more button to the world's book list. The unit shrinks by the rows it leaves empty.
class UI_ContentsUnit_Explore_Original : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Explore_Original";
  static constexpr int kBookRowCount = 3;
  static constexpr float kRowGap = 20;
  // The book list the see-more button opens: the world's books, with no entry tween.
  static constexpr int kSeeMoreCmd = 9;

  platform::RectTransform* rtfRoot = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textStoryTitle = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Text* textSeeMoreBtn = nullptr;
  platform::Button* btnRefresh = nullptr;
  platform::TweenRotation* tweenRotation = nullptr;
  UI_ContentsUnit_World_Mid* unitWorld = nullptr;
  std::vector<UI_ContentsUnit_Book_List_Small*> unitNovels;

  std::optional<WorldViewStructure> WorldData;
  float originHeight = 0;
  float unitHeight = 102;

  platform::Button* BtnRefresh() const { return btnRefresh; }

  void Initialize(IGame* iGame);
  void SetWorldData(const WorldViewStructure& data);
  // Shows one row per book up to the rows there are, hides the rest; returns the unit's new height.
  float SetNovelData(const std::vector<BookStructure>& datas);
  void Clear();

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Explore_Original* BuildUnder(platform::GameObject* parent);

 protected:
  void Awake() override;

 private:
  void OnClickWorld(int worldKey);
  void OnClickBook(int bookKey);
  void OnClickSeeMore();

  IGame* iGame_ = nullptr;
  IGameState* iGameState = nullptr;
  IWorldUser* iWorldUser = nullptr;
};

}  // namespace UI
