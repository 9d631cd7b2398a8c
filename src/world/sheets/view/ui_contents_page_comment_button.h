#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/states/abstract_game_state.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ManageWorldCategoryDetailStateParam;

namespace UI {

// The comment button of a world page viewer: it shows the page's comment count and opens the page's comments
// with the page's writer as their owner; the count follows the comments added and deleted there.
class UI_Contents_PageCommentButton : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_PageCommentButton";

  platform::Button* btnComment = nullptr;
  platform::Text* textCommentCount = nullptr;

  // The viewer's page and the screen that opens the comments.
  void Bind(const ManageWorldCategoryDetailStateParam& page, GameState::AbstractGameState& viewer, IGameState* states);
  // Mirrors a change of the comment count of this page.
  void OnReceiveMessage(const AbstractStateMessage& message);
  int32_t CommentCount() const { return commentCount_; }

  static UI_Contents_PageCommentButton* BuildUnder(platform::GameObject* parent);

 protected:
  void Awake() override;

 private:
  void OnClick();
  void ShowCount();

  int32_t pageKey_ = 0;
  int32_t commentCount_ = 0;
  std::string writerName_;
  std::weak_ptr<GameState::AbstractGameState> viewer_;
  IGameState* states_ = nullptr;
};

}  // namespace UI
