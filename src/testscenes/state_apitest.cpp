#include "testscenes/state_apitest.h"

namespace Test {

// No page of its own.
platform::Routine StateAPITest::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

void StateAPITest::Resume() {}

}  // namespace Test
