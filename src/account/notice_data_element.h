#pragma once

#include "net/messages/service_messages.h"

// One notice of the list and whether its card is open; the card's state lives here, so a card that scrolls away
// and comes back keeps it.
struct NoticeDataElement {
  InquiryStructure data;
  bool isOpened = false;
};
