#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

// The loading cover of a screen's load: up with touches blocked while the load runs, down when it ends, also when
// the screen goes before its load ended.
class LoadCover {
 public:
  explicit LoadCover(IGameUI* ui);
  ~LoadCover();
  LoadCover(const LoadCover&) = delete;
  LoadCover& operator=(const LoadCover&) = delete;

 private:
  IGameUI* ui_;
  platform::OwnerRef alive_;
};

// A close or back button's action: the screen goes back while it lives.
std::function<void()> BackOf(std::weak_ptr<GameState::AbstractGameState> state);

// A screen's own page, asked for when the screen loads and read only while its object lives.
template <class Page>
class OwnedPage {
 public:
  Page* get() const { return object_ ? page_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  // Asks the view manager for the page and waits until it is handed over; a page that came is placed at the start
  // of its entry slide and given to onArrived. Nothing comes without a view manager. Keep onArrived's captures
  // trivial (a raw this): GCC 12 can destroy a coroutine's by-value argument twice, and a captured weak_ptr then
  // releases its count twice.
  platform::Routine Acquire(IGameUI* ui, UI::ETweenDirection entry, std::function<void(Page&)> onArrived) {
    if (!ui) co_return;
    Page* page = co_await ui->GetUIAsyc<Page>();
    if (!page) co_return;
    page_ = page;
    object_ = &page->gameObject();
    page->SetToTweenStartPosition(entry);
    if (onArrived) onArrived(*page);
  }

 private:
  Page* page_ = nullptr;
  platform::ObjectRef object_;
};
