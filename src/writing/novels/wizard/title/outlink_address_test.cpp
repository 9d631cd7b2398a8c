/*
 * Checks IsListed against a table of addresses and then against unusual lists. The table runs on
 * one list of two domains; the second test brings its own lists.
 */
#include "writing/novels/wizard/title/outlink_address.h"

#include <gtest/gtest.h>

namespace {

const std::vector<BookWhiteDomain_Ack> kListed = {{"네이버 블로그", "blog.naver.com"}, {"유튜브", "youtube.com"}};

TEST(OutlinkAddressTest, OnlyAnHttpAddressOnAListedHostPasses) {
  struct Case {
    const char* address;
    bool listed;
  } cases[] = {
      {"https://blog.naver.com/lumen/223", true},
      {"http://youtube.com", true},
      {"https://youtube.com:443/watch?v=1", true},
      {"https://m.blog.naver.com/lumen", true},
      {"https://www.youtube.com/@lumen", true},
      {"HTTPS://BLOG.NAVER.COM/Lumen", true},
      {"https://Blog.Naver.Com", true},
      {"https://evil.example/?next=blog.naver.com", false},
      {"https://evil.example/blog.naver.com", false},
      {"https://evil.example#youtube.com", false},
      {"https://blog.naver.com.evil.example/", false},
      {"https://youtube.community/", false},
      {"https://notyoutube.com/", false},
      {"https://blog.naver.com@evil.example/", false},
      {"https://user@blog.naver.com/", false},
      {"javascript:alert('blog.naver.com')", false},
      {"javascript://blog.naver.com/%0aalert(1)", false},
      {"ftp://blog.naver.com/", false},
      {"blog.naver.com/lumen", false},
      {" https://blog.naver.com/", false},
      {"https:///blog.naver.com", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Every case fails on the same line, so the trace tells which address it was.
    SCOPED_TRACE(c.address);
    EXPECT_EQ(OutlinkAddress::IsListed(c.address, kListed), c.listed);
  }
}

TEST(OutlinkAddressTest, NoListNoAddressAndAListedDomainInAnyCase) {
  EXPECT_FALSE(OutlinkAddress::IsListed("https://blog.naver.com/", {}));
  // An entry with an empty domain is skipped, so this list admits no address.
  EXPECT_FALSE(OutlinkAddress::IsListed("https://blog.naver.com/", {{"빈 도메인", ""}}));
  EXPECT_TRUE(OutlinkAddress::IsListed("https://page.kakao.com/x", {{"카카오페이지", "Page.Kakao.COM"}}));
}

}  // namespace
