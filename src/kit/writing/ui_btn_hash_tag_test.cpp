/*
 * Builds one genre chip from its template and checks its label, its width and the exact list of
 * changes its owner hears.
 */
#include "kit/writing/ui_btn_hash_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UI_Btn_HashTag, ShowsTheGenreAsATagAndTellsEveryChange) {
  auto tree = UI::UI_Btn_HashTag::BuildTemplate();
  auto* tag = tree->GetComponent<UI::UI_Btn_HashTag>();
  GenreInfo genre;
  genre.tag_genre_key = 7;
  genre.genre_nm = "미스터리";
  std::vector<std::string> heard;
  tag->SetData(genre, [&](const std::string& text, int32_t key, bool on) {
    heard.push_back(text + "/" + std::to_string(key) + "/" + (on ? "on" : "off"));
  });
  EXPECT_EQ(tag->txtOn->text, "#미스터리");
  EXPECT_EQ(tag->txtOff->text, "#미스터리");
  EXPECT_FLOAT_EQ(tag->rtRoot->sizeDelta.x, tag->txtOn->preferredWidth() + UI::UI_Btn_HashTag::kWidthPadding);
  EXPECT_TRUE(tag->EqualTagKey(7));

  // Two taps go on and then off, and SetActive turns the chip on again, so three changes are
  // heard. The reset then turns it off without adding a fourth.
  tag->btn->OnPointerClick();
  EXPECT_TRUE(tag->IsOn());
  tag->btn->OnPointerClick();
  EXPECT_FALSE(tag->IsOn());
  tag->SetActive(true);
  EXPECT_TRUE(tag->IsOn());
  tag->ResetHashTag();
  EXPECT_FALSE(tag->IsOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"미스터리/7/on", "미스터리/7/off", "미스터리/7/on"}))
      << "the reset is not told";
}

}  // namespace
