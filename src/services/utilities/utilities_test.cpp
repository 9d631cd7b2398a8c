/*
 * Checks the Utilities operations apart from the gallery picks, largely by tables of inputs and
 * expected results. Tests that need a date, texts, preferences, memory figures or a scene run on a
 * fixture with a bare platform::Runtime, while the pure checks are plain tests without one. The
 * text table and the cipher key are static, so the fixture sets them before each test and resets
 * them after it. Time moves in two steps: a test advances the manual clock and then calls Tick,
 * which runs the frame that measures the time and does the deferred layout.
 */
#include "services/utilities/utilities.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/states/e_game_state.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "platform/crypto/base64.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

namespace fs = std::filesystem;
using platform::text::LocalDateTime;

// 32 characters are 256 bits, the key length of AES-256. The ciphered texts written out in the
// tests below belong to this key and have to be made anew when it changes.
const std::string kKey = "0123456789abcdef0123456789abcdef";

LocalDateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

// A bare runtime on a manual clock, its date fixed at 2026-12-26 10:00, with the texts these operations use.
class UtilitiesTest : public ::testing::Test {
 protected:
  // The runtime takes ownership of the clock; tests reach it again through runtime_.clock() and a
  // cast.
  UtilitiesTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    // The date does not come from the manual clock: advancing that clock moves frame times and
    // leaves the date at 10:00.
    runtime_.SetDateSource([] { return At(2026, 12, 26, 10, 0); });
    // The numbers in braces are the positions of the arguments, so {0} is the largest unit of a
    // text. A changed text here changes the expected results of the tables below.
    TxtMgr::SetTable({{"Currency", "원"},
                      {"Remaining_D_H_M", "{0}일 {1}시간 {2}분 남음"},
                      {"Remaining_H_M", "{0}시간 {1}분 남음"},
                      {"Remaining_M", "{0}분 남음"},
                      {"Remaining_1_M", "1분 남음"},
                      {"Expired_Useage", "기간 만료"},
                      {"Item_Period", "{0}일"},
                      {"Prev_Y", "{0}년 전"},
                      {"Prev_M", "{0}개월 전"},
                      {"Prev_W", "{0}주 전"},
                      {"Prev_D", "{0}일 전"},
                      {"Prev_H", "{0}시간 전"},
                      {"Prev_Min", "{0}분 전"},
                      {"Prev_Just_Now", "방금 전"},
                      {"dynamic_link_prefix", "lumendeck.page.link"},
                      {"home_page_url", "https://www.lumendeck.example"},
                      {"app_identifier", "com.brindlecove.lumendeck"},
                      {"isi_number", "1612345678"}});
    Utilities::SetCipherKey(kKey);
  }
  ~UtilitiesTest() override {
    // The body runs before runtime_ is destroyed, so the static state is reset while the runtime
    // is still there.
    TxtMgr::Clear();
    Utilities::SetCipherKey("");
  }

  platform::Runtime runtime_;
};

// ---- texts ---------------------------------------------------------------------------------------------------

TEST_F(UtilitiesTest, MoneyAndCountTexts) {
  EXPECT_EQ(Utilities::ToWon(0), "0원");
  // A negative amount is shown as zero, not with a sign.
  EXPECT_EQ(Utilities::ToWon(-5), "0원");
  EXPECT_EQ(Utilities::ToWon(999), "999원");
  EXPECT_EQ(Utilities::ToWon(1'234'567), "1,234,567원");
  EXPECT_EQ(Utilities::ToWon(1'234'567, true), "1,234,567");
  EXPECT_EQ(Utilities::ToWon(0, true), "0");
  // Too large for 32 bits, so the amount must stay in 64 bits all the way to the text.
  EXPECT_EQ(Utilities::ToWon(12'345'678'901), "12,345,678,901원");

  // Counts are cut, not rounded: 1999 / 1000 gives 1 and so "1K", and 999,999 stays "999K" and
  // does not become "1M". The largest int32_t ends in "2B". The small negative number passes
  // through without a suffix.
  const std::pair<int32_t, const char*> counts[] = {
      {-5, "-5"},   {0, "0"},          {999, "999"},      {1000, "1K"},
      {1999, "1K"}, {999'999, "999K"}, {2'500'000, "2M"}, {2'147'483'647, "2B"},
  };
  for (const auto& [n, text] : counts) EXPECT_EQ(Utilities::ToSuffixNumber(n), text) << n;
}

TEST_F(UtilitiesTest, ItemStatusCountsDownToTheEndTime) {
  struct Case {
    int32_t status, period;
    LocalDateTime end;
    const char* expected;
  };
  // The fixed date is 10:00, so 11:30 leaves 90 minutes, that is 1 hour and 30. Seconds are cut:
  // 10:02:59 leaves 2 minutes, and 10:00:30 leaves no whole minute and already counts as expired.
  // From the 26th at 10:00 to January 2 at 9:59 is one minute short of 7 days. Status 99 is
  // expired in spite of an end in 2030, and the rows with status 0 and 2 follow the period alone,
  // with an empty text when it is zero or negative.
  const Case cases[] = {
      {1, 0, At(2026, 12, 26, 11, 30), "1시간 30분 남음"},
      {1, 0, At(2026, 12, 26, 11, 0), "1시간 0분 남음"},
      {1, 0, At(2026, 12, 26, 10, 2, 59), "2분 남음"},
      {1, 0, At(2026, 12, 26, 10, 1, 40), "1분 남음"},
      {1, 0, At(2026, 12, 26, 10, 0, 30), "기간 만료"},
      {1, 0, At(2026, 12, 26, 9, 0), "기간 만료"},
      {1, 0, At(2026, 12, 28, 10, 5), "2일 0시간 5분 남음"},
      {1, 0, At(2027, 1, 2, 9, 59), "6일 23시간 59분 남음"},
      {99, 30, At(2030, 1, 1, 0, 0), "기간 만료"},
      {0, 0, At(2030, 1, 1, 0, 0), ""},
      {0, -3, At(2030, 1, 1, 0, 0), ""},
      {0, 7, At(2000, 1, 1, 0, 0), "7일"},
      {2, 30, At(2000, 1, 1, 0, 0), "30일"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Utilities::GetItemStatus(c.status, c.period, c.end), c.expected);
  }
}

TEST_F(UtilitiesTest, ElapsedTimeTextsOfPastDates) {
  // Each row sits at a change of unit. 4 minutes are "just now" and 5 are counted; 121 minutes
  // give 2 hours. 29 days give 29 / 7 = 4 weeks and 30 days the first month. 364 days give 364 /
  // 30 = 12 months, where the calendar would say 11, and 365 days the first year. A date without a
  // time counts from midnight, so 2026-12-25 is 34 hours ago, 1 day. Impossible dates, hour 24, a
  // trailing "Z" and a missing day give an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-26 09:56:00", "방금 전"},
      {"2026-12-26 09:55:00", "5분 전"},
      {"2026-12-26 10:30:00", "방금 전"},  // in the future
      {"2026-12-26T08:00:00.1234567", "1시간 전"},
      {"2026-12-26 07:59", "2시간 전"},
      {"2026-12-25", "1일 전"},
      {"2026/12/19 10:00:00", "1주 전"},
      {"2026-11-27 10:00:00", "4주 전"},
      {"2026-11-26 10:00:00", "1개월 전"},
      {"2025-12-27 10:00:00", "12개월 전"},
      {"2025-12-26 10:00:00", "1년 전"},
      {"2016-12-26", "10년 전"},
      {"", ""},
      {"어제", ""},
      {"2026-02-30 10:00:00", ""},
      {"2026-12-26 24:00:00", ""},
      {"2026-12-26 10:00:00Z", ""},
      {"2026-12", ""},
  };
  for (const auto& [date, expected] : cases) {
    SCOPED_TRACE(date);
    EXPECT_EQ(Utilities::GetPrevTimeFormat(date), expected);
  }
}

TEST_F(UtilitiesTest, OverlayFiguresOfFrameRateAndMemory) {
  EXPECT_EQ(Utilities::GetFPS(), "0 FPS");  // no frame has run yet
  // The cast holds because the fixture built the runtime with a ManualClock.
  auto& clock = static_cast<platform::ManualClock&>(runtime_.clock());
  // Advancing alone changes no figure; the frame time is taken when Tick runs.
  clock.Advance(1.0 / 60);
  runtime_.Tick();
  EXPECT_EQ(Utilities::GetFPS(), "60 FPS");
  // 1 / 0.0168 is about 59.5 and is rounded to 60, not cut to 59.
  clock.Advance(0.0168);
  runtime_.Tick();
  EXPECT_EQ(Utilities::GetFPS(), "60 FPS");
  clock.Advance(0.02);
  runtime_.Tick();
  // 1 / 0.02 = 50 is the rate of the last frame alone; averaged over the three frames it would be
  // about 56.
  EXPECT_EQ(Utilities::GetFPS(), "50 FPS");

  // Reserved comes first, then allocated. A megabyte is 1,048,576 bytes here: 2,097,414,144 /
  // 1,048,576 = 2000.25 and 536,870,912 / 1,048,576 = 512. The unused part is their difference,
  // 1488.25.
  runtime_.memory().Fix(int64_t{2'097'414'144}, int64_t{536'870'912});
  std::string text;
  EXPECT_DOUBLE_EQ(Utilities::GetReservedMemory(text), 2000.25);
  EXPECT_EQ(text, "RM: 2,000.25MB");
  EXPECT_DOUBLE_EQ(Utilities::GetAllocMemory(text), 512);
  EXPECT_EQ(text, "AM: 512.00MB");
  EXPECT_DOUBLE_EQ(Utilities::GetUnusedReservedMemory(text), 1488.25);
  EXPECT_EQ(text, "URM: 1,488.25MB");
}

// ---- checks --------------------------------------------------------------------------------------------------

TEST(UtilitiesChecks, ResidentRegistrationNumbers) {
  // The first twelve digits are weighted 2 to 9 and then 2 to 5. For the first row the sum is 124,
  // the remainder by 11 is 3, and 11 - 3 = 8 is the last digit, so 7 in its place fails. The row
  // with fourteen digits begins with a valid number and is still refused for its length. The last
  // row has full-width digits, which are not ASCII digits.
  const std::pair<const char*, bool> cases[] = {
      {"9001011234568", true},
      {"0204053123456", true},
      {"9001011234567", false},  // wrong check digit
      {"900101123456", false},
      {"90010112345680", false},
      {"900101123456A", false},
      {"900101-123456", false},
      {"", false},
      {"９００１０１１２３４５６８", false},
  };
  for (const auto& [number, valid] : cases)
    EXPECT_EQ(Utilities::IsValidResidentRegistrationNumber(number), valid) << number;
}

TEST(UtilitiesChecks, ForeignRegistrationNumbers) {
  // Same weights as for a resident's number, with 2 added at the end. For the first row the sum is
  // 133, the remainder by 11 is 1, 11 - 1 = 10 keeps its last digit 0, and 0 + 2 = 2. The row
  // ending in 4562 has a matching check digit too, so it is the odd 23 in places 8 and 9 that
  // refuses it.
  const std::pair<const char*, bool> cases[] = {
      {"9001015123452", true},  {"9201015123409", true},  {"9001015123453", false},  // wrong check digit
      {"8503156234562", false},  // digits 8 and 9 form an odd number
      {"9001011234568", false},  // a citizen's number: other check digit
      {"900101512345", false},  {"900101512345X", false},
  };
  for (const auto& [number, valid] : cases)
    EXPECT_EQ(Utilities::IsValidForeignRegistrationNumber(number), valid) << number;
}

TEST(UtilitiesChecks, ResidentKindByTheSeventhCharacter) {
  // Collects the log from here on; the table must leave it empty, and the call after it must not.
  Debug::Capture log;
  // The numbers need not pass a check digit here: among those of 13 characters, 5 and 8 in seventh
  // place mean a foreigner and 0, 3 and 9 a resident.
  const std::pair<const char*, bool> cases[] = {
      {"9001013234568", true}, {"9001015123452", false}, {"9001018123452", false},  {"9001019123452", true},
      {"9001010123452", true}, {"900101512345", false},  {"90010151234520", false},
  };
  for (const auto& [number, local] : cases) EXPECT_EQ(Utilities::IsLocalResidents(number), local) << number;
  EXPECT_TRUE(log.Lines().empty());

  // A character that is no digit falls to the resident side, so the result alone does not tell it
  // from a valid number; the logged error does.
  EXPECT_TRUE(Utilities::IsLocalResidents("900101X123452"));
  EXPECT_TRUE(log.ContainsError("Invalide number type"));
  // The number is personal data: it never reaches the log.
  EXPECT_FALSE(log.Contains("900101"));
}

TEST(UtilitiesChecks, EmailAddresses) {
  // The last label may have two or three letters, as in "kr", "한국" and "com"; one letter and four
  // letters are refused. Letters outside ASCII are accepted, but a lone 0xff byte is not valid
  // UTF-8. The row with a line break guards against a match that stops just before a final
  // newline.
  const std::pair<const char*, bool> cases[] = {
      {"user@example.com", true},      {"a.b-c_d@mail-host.co.kr", true},
      {"홍길동@example.com", true},    {"user@도메인.한국", true},
      {"user@example.info", false},    {"user@example", false},
      {"user@@example.com", false},    {"user example@example.com", false},
      {"user+tag@example.com", false}, {"user@example.com\n", false},
      {"@example.com", false},         {"", false},
      {"user@example.c", false},       {"\xff@example.com", false},
  };
  for (const auto& [email, valid] : cases) EXPECT_EQ(Utilities::IsValidEmailString(email), valid) << email;
}

// ---- others --------------------------------------------------------------------------------------------------

TEST_F(UtilitiesTest, ShareLinksCarryTheirOwnData) {
  // The data is already percent-encoded and goes in unchanged; encoding it again would turn %7C
  // into %257C. Inside the link, "=" and "&" are written %3D and %26, so that they stay part of
  // the inner address and do not start new parameters of the outer one.
  const std::string world12 = Utilities::GetShareLink("world_key%7C12");
  EXPECT_EQ(world12,
            "https://lumendeck.page.link/?link=https://www.lumendeck.example/?fm_from%3Dshare%26data%3Dworld_key%7C12"
            "&apn=com.brindlecove.lumendeck&isi=1612345678&ibi=com.brindlecove.lumendeck");
  const std::string world13 = Utilities::GetShareLink("world_key%7C13");
  EXPECT_NE(world12, world13);
  // The closing "&" shows that the data ends right after 13, where the next parameter begins.
  EXPECT_NE(world13.find("data%3Dworld_key%7C13&"), std::string::npos);
}

TEST(UtilitiesOthers, EnumsByNameOrNumber) {
  // "7" is the number of Main. " 7" fails because from_chars skips no leading space, and "7x"
  // because the whole text must be used up. 99999999999 fits the int64_t it is parsed into and is
  // then refused by the range of the enum's underlying type.
  const std::pair<const char*, EGameState> cases[] = {
      {"Main", EGameState::Main}, {"7", EGameState::Main},           {"", EGameState::None},
      {"main", EGameState::None}, {"NotAScreen", EGameState::None},  {"7x", EGameState::None},
      {" 7", EGameState::None},   {"99999999999", EGameState::None}, {"APITest", EGameState::APITest},
  };
  for (const auto& [text, state] : cases) EXPECT_EQ(Utilities::ToEnum<EGameState>(text), state) << text;
}

TEST(UtilitiesOthers, ScrollPositionOfAPage) {
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 1, 100), 0);
  // Items before the page over all items: 30 × (2 - 1) / 100 = 0.3.
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 2, 100), 0.3f);
  // 30 × 3 / 60 = 1.5: a page beyond the end of the list is not clamped to 1.
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 4, 60), 1.5f);
  // Page 0 gives 0 and not the -0.3 that the formula alone would yield.
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 0, 100), 0);
  // With no items there is nothing to divide by, so an empty list and a negative count both answer
  // 0.
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 3, 0), 0);
  EXPECT_FLOAT_EQ(Utilities::GetScrollPagingNormalizedPosition(30, 3, -10), 0);
  // The product is taken in 64 bits, so a huge page number cannot wrap round to a negative position.
  EXPECT_GT(Utilities::GetScrollPagingNormalizedPosition(30, INT32_MAX, 1), 6e10f);
}

TEST(UtilitiesOthers, ResizedTexturesRoundHalfToEven) {
  auto source = std::make_shared<platform::Texture>();
  source->width = 101;
  source->height = 51;
  // Four bytes a pixel, for a texture whose format is left at its default.
  source->pixels.assign(101 * 51 * 4, 200);
  auto half = Utilities::ResizeTexture(source, 0.5f);
  ASSERT_TRUE(half);
  // Half of 101 is 50.5 and goes down to the even 50; half of 51 is 25.5 and goes up to the even
  // 26. Plain rounding up would make the width 51.
  EXPECT_EQ(half->width, 50);
  EXPECT_EQ(half->height, 26);
  EXPECT_EQ(source->width, 101);

  // Factor 1 hands back the same object, not an equal copy, so a caller may hold the source
  // itself.
  EXPECT_EQ(Utilities::ResizeTexture(source, 1), source);
  auto black = Utilities::ResizeTexture(source, 0);
  ASSERT_TRUE(black);
  // Two calls with factor 0 yield one and the same texture, which callers therefore share.
  EXPECT_EQ(black, Utilities::ResizeTexture(source, 0));
  EXPECT_EQ(black->pixels[0], 0);
  EXPECT_EQ(Utilities::ResizeTexture(nullptr, 0.5f), nullptr);
}

// ---- preferences and the cipher ------------------------------------------------------------------------------

TEST_F(UtilitiesTest, ARawImageTakesItsTexturesShapeAtTheGivenSide) {
  using Mode = platform::AspectRatioFitter::AspectMode;
  platform::GameObject* frame = platform::GameObject::Create("Frame", &runtime_.scene().root());
  // FitInParent needs a parent of known size: at a ratio of 2, a 1000 × 1000 frame holds 1000 ×
  // 500. That mode and None ignore v.
  frame->transform().sizeDelta = {1000, 1000};
  struct Case {
    Mode mode;
    float v;
    platform::Vector2 size;
  };
  // An 800 × 400 texture.
  const Case cases[] = {
      {Mode::WidthControlsHeight, 300, {300, 150}},
      {Mode::HeightControlsWidth, 100, {200, 100}},
      {Mode::FitInParent, 123, {1000, 500}},
      {Mode::None, 123, {800, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    platform::GameObject* go = platform::GameObject::Create("Image", frame);
    // Starts stretched over the frame, where the size would follow the parent and the expected
    // sizes would not come out.
    go->transform().anchorMin = {0, 0};
    go->transform().anchorMax = {1, 1};  // native size anchors it at one point
    auto* img = go->AddComponent<platform::RawImage>();
    img->texture = std::make_shared<platform::Texture>();
    img->texture->width = 800;
    img->texture->height = 400;
    Utilities::SetAspectRatioFitter(img, c.mode, c.v);
    // No frame has run and no layout was forced, so the size must already be right when the call
    // returns.
    EXPECT_EQ(go->transform().rect().size(), c.size);
    auto* fitter = go->GetComponent<platform::AspectRatioFitter>();
    ASSERT_NE(fitter, nullptr) << "added when missing";
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2);
  }

  // A fitter handed in is the one used; an image without a texture is left alone.
  platform::GameObject* go = platform::GameObject::Create("Given", frame);
  auto* img = go->AddComponent<platform::RawImage>();
  auto* given = go->AddComponent<platform::AspectRatioFitter>();
  Utilities::SetAspectRatioFitter(img, Mode::WidthControlsHeight, 300, given);
  // Still the size a new element starts with: without a texture neither the native size nor the
  // fitter is applied.
  EXPECT_EQ(go->transform().rect().size(), (platform::Vector2{100, 100}));
  img->texture = std::make_shared<platform::Texture>();
  img->texture->width = 100;
  img->texture->height = 400;
  Utilities::SetAspectRatioFitter(img, Mode::WidthControlsHeight, 50, given);
  // The ratio is 100 / 400 = 0.25, so a width of 50 gives a height of 50 / 0.25 = 200.
  EXPECT_EQ(go->transform().rect().size(), (platform::Vector2{50, 200}));
  // The raw image and the fitter handed in; a third component would mean that another fitter had
  // been added.
  EXPECT_EQ(go->componentCount(), 2u);
  Utilities::SetAspectRatioFitter(nullptr, Mode::WidthControlsHeight, 50);
}

TEST_F(UtilitiesTest, PicturesArrivingInAListLayItOutOnceAtTheEndOfTheFrame) {
  using Mode = platform::AspectRatioFitter::AspectMode;
  platform::GameObject* list = platform::GameObject::Create("List", &runtime_.scene().root());
  list->transform().sizeDelta = {300, 6000};
  list->AddComponent<platform::VerticalLayoutGroup>();
  std::vector<platform::GameObject*> rows;
  for (int i = 0; i < 20; ++i) {
    platform::GameObject* row = platform::GameObject::Create("Row" + std::to_string(i), list);
    row->transform().sizeDelta = {300, 10};
    rows.push_back(row);
  }
  // Settles the list with its 10-high rows first, so that firstTop is measured on a placed row and
  // no earlier mark is left to be counted below.
  platform::LayoutRebuilder::ForceUpdateCanvases();
  const float firstTop = rows[0]->transform().worldRect().max().y;
  // Every picture of the list arrives in the same frame: an 800 × 400 texture shown 300 wide.
  for (platform::GameObject* row : rows) {
    auto* img = row->AddComponent<platform::RawImage>();
    img->texture = std::make_shared<platform::Texture>();
    img->texture->width = 800;
    img->texture->height = 400;
    Utilities::SetAspectRatioFitter(img, Mode::WidthControlsHeight, 300);
    EXPECT_EQ(row->transform().rect().size(), (platform::Vector2{300, 150})) << "its own element at once";
  }
  // All 20 pictures mark the same list, and repeated marks of one layout count once.
  EXPECT_EQ(platform::LayoutRebuilder::MarkedLayoutCount(), 1u) << "the list is laid out once, not per picture";

  static_cast<platform::ManualClock&>(runtime_.clock()).Advance(1.0 / 60);
  // The deferred layout runs within this frame and uses up the mark.
  runtime_.Tick();
  EXPECT_EQ(platform::LayoutRebuilder::MarkedLayoutCount(), 0u);
  // Each row is now 150 high and the list has no spacing set, so row 3 begins 450 below the first.
  // Tops are compared because the rows stack downwards from there.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_FLOAT_EQ(firstTop - rows[i]->transform().worldRect().max().y, 150.0f * static_cast<float>(i)) << i;
}

TEST_F(UtilitiesTest, RebuildingALayoutPlacesItsRowsAtOnce) {
  platform::GameObject* list = platform::GameObject::Create("List", &runtime_.scene().root());
  list->transform().sizeDelta = {300, 600};
  auto* column = list->AddComponent<platform::VerticalLayoutGroup>();
  column->spacing = 10;
  platform::GameObject* first = platform::GameObject::Create("First", list);
  platform::GameObject* second = platform::GameObject::Create("Second", list);
  first->transform().sizeDelta = second->transform().sizeDelta = {300, 50};
  // Taken before any layout has run, to show that the call itself moves the row.
  const float before = second->transform().anchoredPosition.y;
  Utilities::RebuildUILayout(&list->transform());
  EXPECT_NE(second->transform().anchoredPosition.y, before);
  // The height of the first row plus the spacing: 50 + 10 = 60. The y axis points up, so the first
  // row has the larger value.
  EXPECT_FLOAT_EQ(first->transform().anchoredPosition.y - second->transform().anchoredPosition.y, 60);
  // Null must be accepted and do nothing; the test just has to get past it.
  Utilities::RebuildUILayout(nullptr);
}

TEST_F(UtilitiesTest, CipherMatchesKnownTextsAndRoundTrips) {
  // The cipher takes no random start value, so a text gives the same result each time and can be
  // written out here. The 5 bytes are padded with 11 to one block of 16, which makes 24 characters
  // of Base64.
  EXPECT_EQ(Utilities::Encrypt("hello"), "pZwJZBLuy3mDACEQT4YTBw==");
  EXPECT_EQ(Utilities::Decrypt("57YTfIdb5mAxJQtDqZgwyg=="), "안녕하세요");
  // Even an empty text has a ciphered form, since PKCS#7 then adds a whole block of padding.
  EXPECT_EQ(Utilities::Decrypt("iqNiQf3o3wVNwyXGxpW4ng=="), "");
  // 38 bytes, padded to three blocks of 16, so the round trip covers more than a single block.
  const std::string record = R"({"nickName":"홍길동","token":"abc"})";
  EXPECT_EQ(Utilities::Decrypt(*Utilities::Encrypt(record)), record);
}

TEST_F(UtilitiesTest, DecipheringFailsWithAReasonForBadTexts) {
  // The first block of a whole-block text alone: its last byte is no padding.
  const std::string firstBlock = platform::crypto::Base64::Encode(
      platform::crypto::Base64::Decode(*Utilities::Encrypt(std::string(16, 'a')))->substr(0, 16));
  // Encrypt accepts bytes that are not UTF-8; it is Decrypt that turns them down, as the last of
  // its checks.
  const std::string notUtf8 = *Utilities::Encrypt("\xff\xfe");
  // The rows follow the order in which a text is taken apart: Base64, whole blocks, padding,
  // UTF-8. The second is a valid ciphered text without its "==", so unpadded Base64 is refused as
  // well. The single block deciphers to 16 times "a", whose value 97 is no padding length, as
  // those run from 1 to 16.
  const std::pair<std::string, const char*> cases[] = {
      {"not base64!", "Base64"},   {"pZwJZBLuy3mDACEQT4YTBw", "Base64"},
      {"YWJj", "blocks"},  // three bytes
      {firstBlock, "bad padding"}, {notUtf8, "UTF-8"},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    auto plain = Utilities::Decrypt(text);
    ASSERT_FALSE(plain);
    // Looks for a word of the reason, so that a text failing at another step than the intended one
    // is noticed.
    EXPECT_NE(plain.error().find(why), std::string::npos) << plain.error();
  }
}

TEST_F(UtilitiesTest, WithoutAKeyNothingIsCipheredAndNothingStored) {
  Utilities::SetCipherKey("");
  auto ciphered = Utilities::Encrypt("hello");
  ASSERT_FALSE(ciphered);
  EXPECT_FALSE(ciphered.error().empty());
  EXPECT_FALSE(Utilities::WritePrefs("secret", "hello", true));
  // A failed write must leave no entry behind, neither the clear text nor an empty one.
  EXPECT_FALSE(Utilities::HasPrefs("secret"));
  // Five characters are no AES-256 key, so even a text ciphered under the right key cannot be
  // read.
  Utilities::SetCipherKey("short");
  EXPECT_FALSE(Utilities::Decrypt("pZwJZBLuy3mDACEQT4YTBw=="));
}

TEST_F(UtilitiesTest, PreferencesOfTextsIntsAndFlags) {
  EXPECT_FALSE(Utilities::LoadPrefs("absent", false));
  EXPECT_FALSE(Utilities::LoadPrefs("absent", true));
  // Unlike a text, an absent number is no error: it reads as 0, and as a flag it is false.
  EXPECT_EQ(Utilities::LoadPrefsInt("absent"), 0);
  EXPECT_FALSE(Utilities::GetEditorPrefsBool("absent"));

  ASSERT_TRUE(Utilities::WritePrefs("plain", "평문", false));
  EXPECT_EQ(Utilities::LoadPrefs("plain", false), "평문");
  // Reads the store itself, past Utilities, to show that the key and the text are kept unchanged.
  EXPECT_EQ(runtime_.prefs().GetString("plain"), "평문");

  ASSERT_TRUE(Utilities::WritePrefs("secret", "비밀", true));
  EXPECT_NE(runtime_.prefs().GetString("secret"), "비밀");
  EXPECT_EQ(Utilities::LoadPrefs("secret", true), "비밀");
  // A text stored in clear cannot be read as a ciphered one.
  auto misread = Utilities::LoadPrefs("plain", true);
  ASSERT_FALSE(misread);
  EXPECT_FALSE(misread.error().empty());

  Utilities::WritePrefsInt("count", 42);
  EXPECT_EQ(Utilities::LoadPrefsInt("count"), 42);
  EXPECT_EQ(Utilities::GetEditorPrefsInt("count"), 42);
  // Flags and numbers share one store and one key. A flag is true for a number above 0, so 2 reads
  // as true and the -1 further down as false.
  Utilities::SetEditorPrefsInt("flag", 2);
  EXPECT_TRUE(Utilities::GetEditorPrefsBool("flag"));
  Utilities::SetEditorPrefsBool("flag", false);
  EXPECT_EQ(Utilities::LoadPrefsInt("flag"), 0);
  EXPECT_FALSE(Utilities::GetEditorPrefsBool("flag"));
  Utilities::SetEditorPrefsBool("flag", true);
  EXPECT_EQ(Utilities::LoadPrefsInt("flag"), 1);
  Utilities::SetEditorPrefsInt("flag", -1);
  EXPECT_FALSE(Utilities::GetEditorPrefsBool("flag"));

  EXPECT_TRUE(Utilities::HasEditorPrefs("flag"));
  Utilities::DeleteEditorPrefs("flag");
  Utilities::ClearPrefs("count");
  // Removing a key that was never stored has to pass quietly.
  Utilities::ClearPrefs("absent");
  EXPECT_FALSE(Utilities::HasPrefs("flag"));
  EXPECT_FALSE(Utilities::HasPrefs("count"));
  // The two removals must leave the other keys alone.
  EXPECT_TRUE(Utilities::HasPrefs("plain"));
}

TEST_F(UtilitiesTest, PreferencesOfRecords) {
  UserPrefs user;
  user.nickName = "홍길동";
  user.level = 3;
  user.writerType = eWriterType::With;
  // Both passes use the same key, so the second also shows that a ciphered record replaces the
  // clear one.
  for (bool cipher : {false, true}) {
    SCOPED_TRACE(cipher);
    ASSERT_TRUE(Utilities::WritePrefs("user", user, cipher));
    auto back = Utilities::LoadPrefs<UserPrefs>("user", cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nickName, "홍길동");
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->writerType, eWriterType::With);
  }
  EXPECT_FALSE(Utilities::LoadPrefs<UserPrefs>("absent", false));
  // The store takes a text as it is, broken JSON included, so the failure appears when the record
  // is read.
  ASSERT_TRUE(Utilities::WritePrefs("broken", "{\"level\":", false));
  auto broken = Utilities::LoadPrefs<UserPrefs>("broken", false);
  ASSERT_FALSE(broken);
  EXPECT_FALSE(broken.error().empty());
}

// ---- files ---------------------------------------------------------------------------------------------------

TEST_F(UtilitiesTest, FilesAreWrittenInTheDataFolderAndOnlyThere) {
  const fs::path folder = fs::temp_directory_path() / ("lumendeck-utilities-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // The runtime has no persistent data path so far, and the write must report that instead of
  // falling back on another place.
  auto early = Utilities::WriteByteToFile("x", "a.bin");  // no data folder yet
  ASSERT_FALSE(early);
  EXPECT_FALSE(early.error().empty());

  runtime_.SetPersistentDataPath(folder);
  // The length is needed because the first byte is NUL: 3 control bytes, 2 spaces and 3 Hangul
  // letters of 3 bytes each make 14.
  ASSERT_TRUE(Utilities::WriteByteToFile(std::string("\0\1\2 긴 내용", 14), "a.bin"));
  // Shorter than the first content, so bytes left over from it would show up when the file is read
  // back.
  ASSERT_TRUE(Utilities::WriteByteToFile("짧음", "a.bin"));
  std::ifstream in(folder / "a.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "짧음");
  EXPECT_EQ(Utilities::PathForDocumentsFile("표지.png"), folder / "표지.png");

  // "a..b" could not leave the folder but is refused too, since two dots anywhere in the name are
  // enough. The last name is built with its length, or it would end at the NUL and arrive as a
  // plain "a".
  const std::string refused[] = {"",           "..",          "../escape", "sub/a.bin",
                                 "sub\\a.bin", "/etc/passwd", "a..b",      std::string("a\0b", 3)};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Utilities::PathForDocumentsFile(name));
    auto written = Utilities::WriteByteToFile("x", name);
    ASSERT_FALSE(written);
    // The wording shows that the name was turned down, and not that writing failed for some other
    // reason.
    EXPECT_NE(written.error().find("refused"), std::string::npos);
  }
  // The place where "../escape" would have landed, beside the data folder.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
  fs::remove_all(folder);
}

}  // namespace
