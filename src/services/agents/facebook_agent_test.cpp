/*
 * Checks that fetching sets the flag and answers once, before the call returns.
 */
#include "services/agents/facebook_agent.h"

#include <gtest/gtest.h>

namespace {

TEST(FacebookAgentTest, FetchingSetsUpTheAgentWithOrWithoutACallback) {
  FacebookAgent quiet;
  EXPECT_FALSE(quiet.IsInitFinished);
  quiet.FetchDeferredAppLinkData(nullptr);
  EXPECT_TRUE(quiet.IsInitFinished);

  // A new agent, because the flag is already set on the first one.
  FacebookAgent told;
  int calls = 0;
  bool answer = false;
  told.FetchDeferredAppLinkData([&](bool ok) {
    ++calls;
    answer = ok;
    EXPECT_TRUE(told.IsInitFinished);  // set before the answer
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(answer);
}

}  // namespace
