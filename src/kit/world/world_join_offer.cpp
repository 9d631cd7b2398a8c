/*
 * Asks the user whether to join a world and, on Yes, sends the join request and passes its outcome
 * to the states as a WorldJoinMessage. Any other popup result ends the flow without a request or a
 * message.
 */
#include "kit/world/world_join_offer.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/world_join_message.h"
#include "content/texts/txt_mgr.h"

namespace {

// The member check's answer when the user is in the world already.
constexpr int kAlreadyMember = 1;

// includeCurrent decides whether the current state gets the message too; here only Joined asks for
// that.
void Tell(IGameState* states, WorldJoinMessage::eResult result, int32_t worldKey, bool includeCurrent) {
  if (states) states->SendMessage(WorldJoinMessage(result, worldKey), includeCurrent);
}

}  // namespace

void OfferWorldJoin(IGameUI* ui, IGameState* states, IWorldFunction* function, platform::OwnerRef owner,
                    int32_t worldKey, bool isOriginalWorld, const std::string& worldTitle,
                    std::function<void()> onJoined) {
  if (!ui) return;
  using Result = WorldJoinMessage::eResult;
  // Captured by value because the popup answers after this function has returned. states and
  // function are plain pointers, so they must still exist by then.
  auto onYes = [states, function, owner, worldKey, isOriginalWorld, worldTitle, onJoined] {
    if (!function) return;
    function->RequestWorldJoin(
        worldKey, isOriginalWorld, worldTitle,
        platform::BindToOwner<>(owner,
                                [states, worldKey, onJoined] {
                                  // onJoined runs before the message goes out, so the caller's own
                                  // update is done when the states react.
                                  if (onJoined) onJoined();
                                  Tell(states, Result::Joined, worldKey, true);
                                }),
        [states, worldKey] { Tell(states, Result::Requested, worldKey, false); },
        [states, worldKey](int err, int allow) {
          // An err of 1 reports AlreadyJoined, and err 0 with allow 0 reports Requested. Other
          // answers, such as err 0 with allow 1, send no message from here.
          if (err == kAlreadyMember)
            Tell(states, Result::AlreadyJoined, worldKey, false);
          else if (err == 0 && allow == 0)
            Tell(states, Result::Requested, worldKey, false);
        });
  };
  ui->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Join_World_Title"), TxtMgr::Get("Alert_Join_World_Button_Yes"),
                       TxtMgr::Get("Popup_Select_Later"),
                       platform::BindToOwner<UI::ePopupResult>(owner, [onYes](UI::ePopupResult result) {
                         if (result == UI::ePopupResult::Yes) onYes();
                       }));
}
