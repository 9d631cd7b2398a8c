#pragma once

#include "platform/scene/game_object.h"

// A screen's own page, read only while its object lives: the page may go before the screen does.
template <class Page>
class HeldPage {
 public:
  void Take(Page* page) {
    page_ = page;
    object_ = page ? &page->gameObject() : nullptr;
  }
  Page* get() const { return object_ ? page_ : nullptr; }

 private:
  Page* page_ = nullptr;
  platform::ObjectRef object_;
};
