/*
 * Checks the exact text that reaches standard error and the lines a capture keeps. The fixture
 * fixes the process-wide time source at 09:05:03.007, so whole lines can be compared.
 */
#include "platform/log/debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class DebugTest : public ::testing::Test {
 protected:
  DebugTest() {
    Debug::SetTimeSource([] { return Debug::TimeOfDay{9, 5, 3, 7}; });
  }
  // An empty source brings back the wall clock, so the fixed time does not outlast the test.
  ~DebugTest() override { Debug::SetTimeSource(nullptr); }

  // What reaches standard error while fn runs.
  template <class F>
  static std::string Stderr(F fn) {
    ::testing::internal::CaptureStderr();
    fn();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(DebugTest, ErrorsCarryTheLocalTimeInFront) {
  EXPECT_EQ(Stderr([] { Debug::LogError("연결 실패"); }), "09:05:03.007, 연결 실패\n");
  Debug::SetTimeSource([] { return Debug::TimeOfDay{23, 59, 59, 999}; });
  EXPECT_EQ(Stderr([] { Debug::LogError("x"); }), "23:59:59.999, x\n");
}

TEST_F(DebugTest, FormattedErrorsFillTheirPlaceholders) {
  EXPECT_EQ(Stderr([] { Debug::LogErrorFormat("{0}/{1}", 1, 2); }), "09:05:03.007, 1/2\n");
  Debug::Capture capture;
  // N0 groups 1234567 as 1,234,567, while the argument "{0}" goes in as plain text and is not
  // filled again.
  Debug::LogErrorFormat("{0}님 {1:N0}코인 {2}", "홍길동", 1234567, "{0}");
  // With no arguments the placeholder stays as written.
  Debug::LogErrorFormat("인자 없음 {0}");
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "홍길동님 1,234,567코인 {0}");
  EXPECT_EQ(lines[0].level, Debug::Level::Error);
  EXPECT_EQ(lines[1].text, "인자 없음 {0}");
}

TEST_F(DebugTest, ExceptionsPassUnchangedAndAssertDoesNothing) {
  Debug::Capture capture;
  Debug::LogException(std::runtime_error("파일 없음"));
  Debug::Assert(false);
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "파일 없음");
}

TEST_F(DebugTest, ExceptionLinesLeaveOutTheTimeThatErrorLinesCarry) {
  std::string written = Stderr([] {
    Debug::LogError("저장 실패");
    Debug::LogException(std::runtime_error("저장 실패"));
    Debug::LogException(std::make_exception_ptr(std::out_of_range("범위 밖")));
    // An int is no std::exception, so it takes the catch-all branch and logs the fixed text
    // "unknown exception".
    Debug::LogException(std::make_exception_ptr(42));
  });
  EXPECT_EQ(written, "09:05:03.007, 저장 실패\n저장 실패\n범위 밖\nunknown exception\n");
}

}  // namespace
