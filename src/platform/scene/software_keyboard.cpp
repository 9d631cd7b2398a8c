/*
 * Tracks which input holds the keyboard and derives the visible height from that. Each change
 * takes the height before and compares it after, so listeners hear only real differences.
 */
#include "platform/scene/software_keyboard.h"

#include <algorithm>

namespace platform {

void SoftwareKeyboard::SetShownHeight(int px) {
  const int before = height();
  shownHeight_ = std::max(0, px);
  ReportIfChanged(before);
}

void SoftwareKeyboard::Show(KeyboardClient& client, OwnerRef clientRef) {
  const int before = height();
  KeyboardClient* previous = clientRef_.Alive() ? client_ : nullptr;
  client_ = &client;
  clientRef_ = std::move(clientRef);
  // The new client is already stored, so if the old one answers with Hide, that call changes
  // nothing.
  if (previous && previous != &client) previous->OnKeyboardTaken();
  ReportIfChanged(before);
}

void SoftwareKeyboard::Hide(const KeyboardClient& client) {
  if (client_ != &client) return;
  const int before = height();
  client_ = nullptr;
  clientRef_ = {};
  ReportIfChanged(before);
}

void SoftwareKeyboard::ReportIfChanged(int before) {
  if (height() != before) heightChanged_.OnNext(height());
}

}  // namespace platform
