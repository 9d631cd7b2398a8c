#pragma once

#include "net/messages/service_messages.h"

// One question of the list and whether its card is open.
struct FaqDataElement {
  FaqStructure data;
  bool isOpened = false;
};
