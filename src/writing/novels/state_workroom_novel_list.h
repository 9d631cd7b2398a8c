#pragma once

#include <cstdint>
#include <memory>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "platform/image/texture.h"
#include "writing/novels/workroom_novel_list_state_param.h"

namespace UI {
class UI_Page_Workroom_Novel_List;
}

namespace GameState {

// The workroom's full list of the user's novels, opened with a WorkroomNovelListStateParam. A book opens its page;
// its edit button gathers the book and opens its settings. A saved edit over it (RefreshMessage BookEdit) brings
// the list back from page 1 when it is current again.
class StateWorkroomNovelList : public AbstractGameState {
 public:
  static constexpr int kPopCmd = 1;

  EGameState GameState() const override { return EGameState::WorkroomNovelList; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Resume() override;
  void Back() override;
  platform::Routine OnLoad(IGame& game) override;

  void OnClickBack();
  void OnClickBook(int32_t bookKey);
  void OnClickEdit(int32_t bookKey, std::shared_ptr<platform::Texture> coverImage);

  UI::UI_Page_Workroom_Novel_List* uiNovelList() const;
  bool NeedRefresh() const { return needReload; }

 private:
  platform::Routine JobOpenBook(int32_t bookKey);

  IGame* host_ = nullptr;
  UI::TapLatch bookLatch_;
  UI::TapLatch editLatch_;
};

}  // namespace GameState
