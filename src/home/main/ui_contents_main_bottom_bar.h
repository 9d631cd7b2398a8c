#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameState;
class IGameUI;
class IWorldUser;
class IWorldFunction;

namespace UI {

class UI_Contents_WritingButton;

// The main page's bottom bar: four tabs (Home, Workroom, AI image, MyPage) and the Write button with its menu
// of shortcuts. Every tab but Home, and every shortcut, asks a guest to sign in first; the chapter and story
// shortcuts also ask a reader to register as a writer. The page decides what a selected tab shows.
class UI_Contents_MainBottomBar : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MainBottomBar";
  static constexpr int HOME_TAB_INDEX = 0;
  static constexpr int WORKROOM_TAB_INDEX = 1;
  static constexpr int AI_IMAGE_TAB_INDEX = 2;
  static constexpr int MYPAGE_TAB_INDEX = 3;
  static constexpr int MAX_TAB_COUNT = 4;

  struct sTab {
    platform::Button* btnTab = nullptr;
    platform::GameObject* objOn = nullptr;
    platform::GameObject* objOff = nullptr;
    platform::Text* txtNameOn = nullptr;
    platform::Text* txtNameOff = nullptr;
  };

  sTab tabHome, tabWorkroom, tabAIimage, tabMyPage;
  platform::Button* btnWrite = nullptr;
  UI_Contents_WritingButton* buttons = nullptr;
  // Called with the selected tab's index.
  std::function<void(int)> onClickTab;

  void Initialize(IGame* game);
  // Marks one tab selected and the others not; no event.
  void SetTabIndex(int index);
  // The tab's tap, with exactly its effect.
  void ForceClickTab(int index);
  // The tab shown selected; -1 when none is.
  int MarkedTabIndex() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_MainBottomBar* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClickTab(int index);
  void OnClickWriteChapter();
  void OnClickCreateBook();
  void OnClickCreateWorld();
  // Without a token opens the sign-in screen and answers false.
  bool SignedInOrLogin();
  // Asks a reader whether to register as a writer now.
  void AskWriterRegistration(const std::string& textKey);
  void ReqInvolvedWorlds();
  platform::Routine JobWriteChapter();
  // The novel wizard, once at a time.
  platform::Routine JobCreateBook();
  TapLatch createBookLatch_;

  std::array<sTab*, MAX_TAB_COUNT> tabs{};
  IGame* iGame = nullptr;
  IGameState* iGameState = nullptr;
  IGameUI* iGameUI = nullptr;
  IWorldUser* iUser = nullptr;
  IWorldFunction* iFunction = nullptr;
};

}  // namespace UI
