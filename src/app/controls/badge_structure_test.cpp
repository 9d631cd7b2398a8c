/*
 * Fills one slot from different record lists and checks its label, matched record, picture and
 * error log. The fixture provides a one-entry text table, a slot for mission 8 and a grade table
 * with two entries, one with a usable icon and one without. The slot is shared by all cases, so
 * each pass first puts it into a known state.
 */
#include "app/controls/badge_structure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "testing/test_host.h"

namespace {

using platform::GameObject;

// Only the mission and the grade steer the filling; the book fields just complete the record.
AchievementStructure Record(int mission, int grade) {
  AchievementStructure r;
  r.book_key = 7;
  r.book_nm = "별의 노래";
  r.mission_key = mission;
  r.mission_grade_key = grade;
  return r;
}

class BadgeStructureTest : public ::testing::Test {
 protected:
  BadgeStructureTest() {
    TxtMgr::SetTable({{"Achievement_View", "조회수"}});
    GameObject* cell = GameObject::Create("Cell", &host_.runtime().scene().root());
    slot_.mission_key = 8;
    slot_.imgBadge = GameObject::Create("Badge", cell)->AddComponent<platform::Image>();
    slot_.txtName = GameObject::Create("Name", cell)->AddComponent<platform::Text>();
    slot_.sprDefault = std::make_shared<platform::Sprite>(platform::Sprite{"badge_none"});
    slot_.nameDefault = "Achievement_View";
    auto grade = std::make_shared<ACHIEVEMENT_DATA>();
    grade->mission_key = 8;
    grade->icon = "userlevel_3";  // a sprite of the common atlas
    grades_.TryAdd(803, grade);
    // This grade is found in the table but its icon is not, unlike 805, which has no entry at all.
    auto noPicture = std::make_shared<ACHIEVEMENT_DATA>();
    noPicture->icon = "no_such_sprite";
    grades_.TryAdd(804, noPicture);
  }

  testhost::TestHost host_;
  BadgeStructure slot_;
  DataTable<ACHIEVEMENT_DATA> grades_;
};

TEST_F(BadgeStructureTest, FillMatchesTheSlotsMissionAndShowsItsGrade) {
  struct Case {
    const char* name;
    std::vector<AchievementStructure> records;
    bool hasData;
    std::string sprite;
    // In the first case a record of another mission comes first. Taking it by position would look
    // up grade 901, which the table lacks, and leave the default picture.
    bool logsMissingGrade;
  } cases[] = {
      {"earned grade", {Record(9, 901), Record(8, 803)}, true, "userlevel_3", false},
      {"no grade yet", {Record(8, 0)}, true, "badge_none", false},
      {"negative grade", {Record(8, -1)}, true, "badge_none", false},
      {"grade missing from the table", {Record(8, 805)}, true, "badge_none", true},
      {"grade without a picture", {Record(8, 804)}, true, "badge_none", false},
      {"no record for the mission", {Record(9, 901)}, false, "badge_none", false},
      {"no records", {}, false, "badge_none", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    host_.log().Clear();
    // Emptied so that the label seen below must come from this fill.
    slot_.txtName->text.clear();
    slot_.data = Record(8, 803);  // left from an earlier fill
    slot_.Fill(k.records, grades_, &host_.host());
    EXPECT_EQ(slot_.txtName->text, "조회수");
    ASSERT_EQ(slot_.data.has_value(), k.hasData);
    if (k.hasData) {
      // In each case with a match, the matching record is the last in the list.
      EXPECT_EQ(slot_.data->mission_grade_key, k.records.back().mission_grade_key);
    }
    ASSERT_TRUE(slot_.imgBadge->sprite);
    EXPECT_EQ(slot_.imgBadge->sprite->name, k.sprite);
    // Just the absent table entry is logged; a grade with an unknown icon falls back to the
    // default picture without this error.
    EXPECT_EQ(host_.log().ContainsError("cannot find data! - mission_grade_key:805"), k.logsMissingGrade);
  }
}

}  // namespace
