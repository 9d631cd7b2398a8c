#include "testing/wire_check.h"

#include <gtest/gtest.h>

namespace testhost {

void ExpectOnlyRequest(const backend::Backend& server, const ExpectedRequest& expected) {
  std::vector<backend::RecordedRequest> got = server.Requests();
  ASSERT_EQ(got.size(), 1u);
  const backend::RecordedRequest& r = got[0];
  EXPECT_EQ(r.method, expected.method);
  EXPECT_EQ(r.path, expected.path);
  EXPECT_EQ(r.authorization, expected.authorization);
  EXPECT_EQ(r.fields, expected.fields);
}

}  // namespace testhost
