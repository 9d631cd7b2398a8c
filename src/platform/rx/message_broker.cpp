#include "platform/rx/message_broker.h"

namespace platform {

MessageBroker& MessageBroker::Default() {
  // Built on the first call; C++ makes that initialization thread-safe.
  static MessageBroker broker;
  return broker;
}

}  // namespace platform
