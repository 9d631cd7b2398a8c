#include "backend/server/request_cursor.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/server/backend.h"

namespace backend {
namespace {

class RequestCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = "CursorVerifyKeyCursorVerifyKeyCursorVeri";
    server_ = std::make_unique<Backend>(options);
    server_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }
  void TearDown() override {
    client_.reset();
    server_->Stop();
  }
  void Send(const std::string& path) { ASSERT_TRUE(client_->Get(path.c_str())); }

  std::unique_ptr<Backend> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(RequestCursorTest, EachTakeReadsTheRequestsSinceTheOneBefore) {
  RequestCursor cursor(*server_);
  Send("/api/a");
  Send("/api/b");
  EXPECT_EQ(cursor.TakePaths(), (std::vector<std::string>{"/api/a", "/api/b"}));
  EXPECT_TRUE(cursor.TakePaths().empty());
  Send("/api/c");
  EXPECT_EQ(cursor.TakePaths(), (std::vector<std::string>{"/api/c"}));
  // A cleared record starts the span again.
  server_->ClearRequests();
  Send("/api/d");
  EXPECT_EQ(cursor.TakePaths(), (std::vector<std::string>{"/api/d"}));
}

TEST_F(RequestCursorTest, AFullRecordIsReadWholeSoThatNoNewRequestIsMissed) {
  RequestCursor cursor(*server_);
  for (size_t i = 0; i < Backend::kMaxRecordedRequests; ++i) Send("/api/old");
  EXPECT_EQ(cursor.TakePaths().size(), Backend::kMaxRecordedRequests);
  Send("/api/new");
  const std::vector<std::string> paths = cursor.TakePaths();
  ASSERT_EQ(paths.size(), Backend::kMaxRecordedRequests);
  EXPECT_EQ(paths.back(), "/api/new");
}

}  // namespace
}  // namespace backend
