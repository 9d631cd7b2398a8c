/*
 * Maps a stage of the chapter flow and the screen that opened the flow to a way out, then carries
 * it out as a pop of the state stack. WayFor only chooses and touches no state, and Leave acts on
 * its answer. Where the way ends at the main screen, a routine that selects a workroom tab takes
 * the place of the caller's callback.
 */
#include "writing/editor/chapter_flow_leave.h"

#include <memory>

#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "reading/state_chapter_viewer.h"
#include "services/world/screen_routes.h"
#include "writing/editor/state_book_list.h"

namespace GameState {

namespace {

// Runs after the pop has finished, when the main screen is current: it selects its workroom tab then.
platform::Routine OpenWorkroomWorldBuilding() {
  co_await platform::NextFrame();
  platform::MessageBroker::Default().Publish(GoToWorkRoomMessage(ChapterFlowLeave::kWorkroomWorldBuildingTab));
}

}  // namespace

ChapterFlowLeave::eWay ChapterFlowLeave::WayFor(EGameState stage, EGameState sender) {
  const bool isStage = stage == EGameState::BookChapterWorldBuilding || stage == EGameState::BookChapterSituation;
  // Has to come before the next check, which would send the world-building stage back by one state
  // whoever opened the flow.
  if (sender == EGameState::NewBookNotice && isStage) return eWay::ToWorkroomWorldBuilding;
  if (stage == EGameState::BookChapterWorldBuilding) return eWay::OneState;
  // Reached by the stages other than world-building: BookChapterSituation opened from BookList
  // goes to the list, while BookChapterWorldBuilding from the same sender has already returned
  // OneState.
  if (sender == EGameState::BookList) return eWay::ToBookList;
  if (sender == EGameState::ChapterViewer && stage == EGameState::BookChapterEdit) return eWay::ToChapterViewer;
  return eWay::OneState;
}

void ChapterFlowLeave::Leave(IGameState& states, EGameState stage, EGameState sender, ChangeStateCallback onEndLoad) {
  switch (WayFor(stage, sender)) {
    case eWay::ToBookList:
      states.PopAllStateAsync<StateBookList>(std::make_shared<LoadStateParam>(kLeaveCmd), std::move(onEndLoad),
                                             nullptr);
      return;
    case eWay::ToChapterViewer:
      states.PopAllStateAsync<StateChapterViewer>(std::make_shared<LoadStateParam>(kLeaveCmd), std::move(onEndLoad),
                                                  nullptr);
      return;
    case eWay::ToWorkroomWorldBuilding: {
      auto* routing = states.GetWorld<IWorldRouting>();
      const StateType* main = routing ? routing->Routes().Target(eScreenTarget::Main) : nullptr;
      // Without routing or a main screen among the routes nothing is popped, and the stage stays
      // current.
      if (!main) return;
      // The lambda delays the coroutine: it is created when the pop calls it, not while these
      // arguments are built.
      states.PopAllStateAsync(*main, std::make_shared<LoadStateParam>(kMainCmd), nullptr,
                              [] { return OpenWorkroomWorldBuilding(); });
      return;
    }
    case eWay::OneState:
      states.PopStateAsync(std::make_shared<LoadStateParam>(kLeaveCmd), std::move(onEndLoad));
      return;
  }
}

}  // namespace GameState
