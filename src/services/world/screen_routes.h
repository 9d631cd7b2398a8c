#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host/e_home_module_action_type.h"
#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/states/e_game_state.h"
#include "platform/runtime/owner.h"

class ScreenRoutes;
struct WorldCategoryDetailStructure;
namespace UI {
class Base;
}

// The routing facet of World as a feature's opener sees it: the host, the lifetime its requests and
// replies belong to (World's own: a reply after World is gone reaches nobody), and the other routes.
class IWorldRouting {
 public:
  virtual ~IWorldRouting() = default;
  virtual IGame& RoutingGame() = 0;
  virtual platform::OwnerRef RoutingOwner() = 0;
  virtual const ScreenRoutes& Routes() const = 0;
};

// What a home-module action carries besides its kind.
struct HomeModuleAction {
  std::string link;
  int path_key = 0;
  int world_key = 0;
  std::string strParam0;
};

// Where a world page shown in its viewer comes from.
struct WorldPageContext {
  int worldKey = 0;
  int role = 0;
  std::string worldTitle;
  std::string worldImgUrl;
  int pageKey = 0;
  int categoryKey = 0;
  bool isShowWorldShortcut = false;
  bool isAutoAdd = false;
};

// Screens that code below the features opens by their part rather than by their class.
enum class eScreenTarget {
  Main,
  AIimageIntro,
  WriterRegister,
  SettingWebView,
  OtherUserInfo,
  Report,
  Novel,
  WorldCategoryDetailList,
  // The first step of writing a chapter, with a BookChapterStateParam.
  ChapterWriting,
  // The user's bought items.
  MyItems,
  // The missions screen on its first tab, and the user's level page.
  Mission,
  LevelDetail,
};

// The openers of the screens the user did not reach by tapping through: by routing id, by home-module
// action, and the targets other folders push. Each feature folder fills in the routes it serves at start-up;
// World decides when a route runs and what it does around it.
class ScreenRoutes {
 public:
  using Opener = std::function<void(IWorldRouting&, const std::vector<int32_t>& keys)>;
  using ActionOpener = std::function<void(IWorldRouting&, const HomeModuleAction&)>;
  using PageViewerOpener =
      std::function<void(IWorldRouting&, const WorldCategoryDetailStructure&, const WorldPageContext&)>;
  // Shows the application popup of a world; onClose(isRequested) when it closes. Null when none could be shown.
  using ApplyPopupOpener = std::function<UI::Base*(IWorldRouting&, int worldKey, const std::string& worldTitle,
                                                   std::function<void(bool isRequested)> onClose)>;
  // Asks for the world level list and shows the world level sheet for a world of `level`; an answer after owner
  // is gone shows nothing.
  // onAnswered runs once the list's request has its answer, whatever it is, so that a button can wait for it.
  using WorldLevelInfoOpener =
      std::function<void(IWorldRouting&, int32_t level, platform::OwnerRef owner, std::function<void()> onAnswered)>;
  // Opens the support of a writer for the signed-in user.
  using SupportWriterOpener = std::function<void(IWorldRouting&, int32_t writerUserKey, const std::string& writerName)>;
  // The current tab of the main screen's state.
  using TabReader = std::function<int(const GameState::AbstractGameState&)>;

  void AddRoute(EGameState id, Opener opener) { routes_[id] = std::move(opener); }
  void AddAction(eHomeModuleActionType type, ActionOpener opener) { actions_[type] = std::move(opener); }
  void AddTarget(eScreenTarget target, StateType type) { targets_.insert_or_assign(target, std::move(type)); }
  void SetPageViewer(PageViewerOpener opener) { pageViewer_ = std::move(opener); }
  void SetApplyPopup(ApplyPopupOpener opener) { applyPopup_ = std::move(opener); }
  void SetWorldLevelInfo(WorldLevelInfoOpener opener) { worldLevelInfo_ = std::move(opener); }
  void SetSupportWriter(SupportWriterOpener opener) { supportWriter_ = std::move(opener); }
  // How the AI image maker is entered (it may ask the backend and the user first).
  void SetAIimageEntry(std::function<void(IWorldRouting&)> entry) { aiImageEntry_ = std::move(entry); }
  const std::function<void(IWorldRouting&)>& AIimageEntry() const { return aiImageEntry_; }
  void SetMainScreen(int returnCmd, TabReader currentTab) {
    mainReturnCmd_ = returnCmd;
    mainTab_ = std::move(currentTab);
  }

  // Each opener runs when registered and answers whether it was; a missing one logs why nothing opens.
  bool OpenRoute(EGameState id, IWorldRouting& world, const std::vector<int32_t>& keys) const;
  bool OpenAction(eHomeModuleActionType type, IWorldRouting& world, const HomeModuleAction& action) const;
  bool OpenPageViewer(IWorldRouting& world, const WorldCategoryDetailStructure& page,
                      const WorldPageContext& context) const;
  UI::Base* OpenApplyPopup(IWorldRouting& world, int worldKey, const std::string& worldTitle,
                           std::function<void(bool isRequested)> onClose) const;
  bool OpenWorldLevelInfo(IWorldRouting& world, int32_t level, platform::OwnerRef owner,
                          std::function<void()> onAnswered = {}) const;
  bool OpenSupportWriter(IWorldRouting& world, int32_t writerUserKey, const std::string& writerName) const;
  bool HasAction(eHomeModuleActionType type) const { return actions_.count(type) != 0; }

  // The state class of a target; none (logged) when its folder did not register it.
  const StateType* Target(eScreenTarget target) const;
  int MainReturnCmd() const { return mainReturnCmd_; }
  // The main screen's tab, or nothing when the state is no main screen or none was registered.
  std::optional<int> MainTab(const GameState::AbstractGameState& state) const;

 private:
  std::map<EGameState, Opener> routes_;
  std::map<eHomeModuleActionType, ActionOpener> actions_;
  std::map<eScreenTarget, StateType> targets_;
  PageViewerOpener pageViewer_;
  ApplyPopupOpener applyPopup_;
  WorldLevelInfoOpener worldLevelInfo_;
  SupportWriterOpener supportWriter_;
  std::function<void(IWorldRouting&)> aiImageEntry_;
  int mainReturnCmd_ = 0;
  TabReader mainTab_;
};

// Pushes the state over the current screen, which becomes the parameter's sender.
template <class State, class Param>
void PushOverCurrent(IGame& game, std::shared_ptr<Param> param) {
  auto* states = dynamic_cast<IGameState*>(&game);
  if (!states) return;
  if (GameState::AbstractGameState* current = states->CurrentState()) param->senderState = current->weak_from_this();
  states->PushStateAsync<State>(std::move(param));
}

// The same for a state class known by its registered type.
void PushOverCurrent(IGame& game, const StateType& type, StateParamPtr param);

// The same for the screen a feature registered for a target; false (logged) when none is registered.
bool PushOverCurrent(IGame& game, eScreenTarget target, StateParamPtr param);
