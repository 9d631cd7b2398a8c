#pragma once

#include <cstdint>

#include "app/states/e_game_state.h"

enum class eRefreshType : int32_t {
  None = 0,
  Novel = 1,
  NovelReload = 2,
  WorldMembers = 3,
  WorldDetail = 4,
  WorldCachedData = 5,
  WorldCategoryDetail = 6,
  WorldCategory = 7,
  RecentNovels = 8,
  Bookmark = 9,
  FavoriteNovel = 10,
  SearchTag = 11,
  Main = 12,
  Home_JoinState = 13,
  Workroom = 14,
  MyItems = 15,
  SupportItemList = 16,
  SupportHistory = 17,
  BookEdit = 18,
  WriterRegist = 19,
  SettingLogin = 20,
  HomeModule_UpdatedWorldList = 21,
  HomeModule_StoryList_Updated = 22,
};

enum class eReloadTarget : int32_t {
  HomeModule = 0,
  WorldView = 1,
  WorldTalk = 2,
  WorldReply = 3,
  WorldCategoryComment = 4,
  NovelView = 5,
  NovelChapterComment = 6,
  NovelChapterReply = 7,
  SupportHistory = 8,
  Balance = 9,
  BalanceIncomeList = 10,
  Premium = 11,
  Mission = 12,
  AchievementDetail = 13,
  UserRank = 14,
  WorldMembers = 15,
  LevelDetail = 16,
  Mailbox = 17,
  Notification = 18,
};

// Handed down the state chain by IGameState::SendMessage to OnReceiveMessage.
class AbstractStateMessage {
 public:
  virtual ~AbstractStateMessage() = default;
};

class RefreshMessage : public AbstractStateMessage {
 public:
  explicit RefreshMessage(eRefreshType target) : target(target) {}
  eRefreshType target;
};

// A sign-in has just completed; the screens beneath the sign-in screen hear it after their refreshes.
class LoginMessage : public AbstractStateMessage {};

class ReloadMessage : public AbstractStateMessage {
 public:
  explicit ReloadMessage(eReloadTarget target) : target(target) {}
  eReloadTarget target;
  int32_t targetKey = 0;
};

// Published on the app-wide broker whenever a state becomes current.
struct StateChangedMessage {
  EGameState state;
};

// The main screen's home tabs; None until a tab is chosen.
struct UI_Main_Contents_Home {
  enum class eTabIndex : int32_t {
    None = -1,
    Home = 0,
    Live = 1,
    Original = 2,
    With = 3,
    Pick = 4,
    World = 5,
    Story = 6
  };
};

struct GoToHomeMessage {
  explicit GoToHomeMessage(int32_t tabIndex) : tabIndex(tabIndex) {}
  int32_t tabIndex;
  UI_Main_Contents_Home::eTabIndex homeTabIndex = UI_Main_Contents_Home::eTabIndex::None;
};

struct GoToWorkRoomMessage {
  explicit GoToWorkRoomMessage(int32_t tabIndex) : tabIndex(tabIndex) {}
  int32_t tabIndex;
};

// Asks the main screen to come back and open a book's page; the chapter publish flow sends it.
struct GoToNovelView_FromHome_Message {
  explicit GoToNovelView_FromHome_Message(int32_t book_key) : book_key(book_key) {}
  int32_t book_key;
};
