// Every edit template the component type table names is rented from the view pool as its unit class, binds a
// component made from its row, and goes back to the pool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "testing/feature_fixture.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/edit/units/ui_contents_unit_character_agen_height_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_com_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_mbti_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_name_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_slider_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_stat_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_text_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_a_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_title_text_b_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_character_word_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace {

using UI::UI_ContentsUnit_Edit;

// Runs against stored content, so the units come from the view pool by template name instead of
// being built by hand.
class EditUnitPoolTest : public testhost::StoredContentFixture {
 protected:
  void SetUp() override { BootWithContent(Who::Guest); }

  // Turns the pool's callback into a plain return value by running the host until the answer is
  // in. The callback writes to locals of this function, so Rent must not return before it has run.
  UI_ContentsUnit_Edit* Rent(const std::string& name) {
    UI_ContentsUnit_Edit* got = nullptr;
    // Kept apart from the pointer so that a null answer still ends the wait and then fails at the
    // caller's own check.
    bool answered = false;
    gm().PopUIAsync<UI_ContentsUnit_Edit>(name, &gm().PageRectTransform(), [&](UI_ContentsUnit_Edit* unit) {
      got = unit;
      answered = true;
    });
    RunUntil([&] { return answered; }, "the pool hands out " + name);
    return got;
  }
};

// Gives each class check the same plain function signature, so the case table can hold it as a
// pointer. A class derived from U passes as well.
template <class U>
bool Is(UI_ContentsUnit_Edit* unit) {
  return dynamic_cast<U*>(unit) != nullptr;
}

TEST_F(EditUnitPoolTest, EveryEditTemplateOfTheTableIsItsUnitClassAndBindsItsRowsComponent) {
  struct Case {
    eCharacterComponentType type;
    bool (*is)(UI_ContentsUnit_Edit*);
  };
  const Case cases[] = {
      {eCharacterComponentType::Chr_Cmpt_Image_Video, Is<UI::UI_ContentsUnit_Character_Image_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Name, Is<UI::UI_ContentsUnit_Character_Name_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Body_Type, Is<UI::UI_ContentsUnit_Character_AgenHeight_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Word, Is<UI::UI_ContentsUnit_Character_Word_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Mbti, Is<UI::UI_ContentsUnit_Character_Mbti_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Stat, Is<UI::UI_ContentsUnit_Character_Stat_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Line_Textfield, Is<UI::UI_ContentsUnit_Character_Text_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_A, Is<UI::UI_ContentsUnit_Character_TitleTextA_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Label_Textfield_Type_B, Is<UI::UI_ContentsUnit_Character_TitleTextB_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Slider, Is<UI::UI_ContentsUnit_Character_Slider_Edit>},
      {eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B, Is<UI::UI_ContentsUnit_Character_ImageCom_Edit>},
  };
  // One case at a time is rented, bound, checked and returned, so a template's unit is back in the
  // pool before the next case starts.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const CharacterComponentTypes::Row* row = CharacterComponentTypes::Find(static_cast<int32_t>(c.type));
    // These are assertions, not expectations, because the lines below read through the row and
    // rent by its template name; a missing row ends the whole test.
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->edit_template.empty());
    UI_ContentsUnit_Edit* unit = Rent(std::string(row->edit_template));
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(c.is(unit));
    auto component =
        std::make_shared<WorldCharacterComponent>(CharacterComponentTypes::MakeComponent(*row, 2, 0, true));
    unit->SetOrder(4);
    // Category 2 is the character sheet, where the custom title plays no part, hence the empty
    // string.
    unit->Set(component, 2, "");
    // The frames run before the comparison, so a kind that rewrites its contents shortly after
    // binding would be caught as a difference.
    host().RunFrames(2);
    // Compares the pointers: the unit must share this very record, since a copy with equal
    // contents would not carry edits back to the owner.
    EXPECT_EQ(unit->Data(), component);
    EXPECT_EQ(unit->CharacterComponentType(), static_cast<int32_t>(c.type));
    EXPECT_FALSE(unit->HasDifference()) << "a new component's defaults are its baseline";
    // The introduction's title names the category.
    const std::string title = c.type == eCharacterComponentType::Chr_Cmpt_Word
                                  ? TxtMgr::Get(row->title, {UI_ContentsUnit_Edit::CategoryText(2)})
                                  : TxtMgr::Get(row->title);
    EXPECT_EQ(unit->Title(), title) << "the title line is the row's title";
    // Unbinding comes before the return, so the unit goes back with its animation stopped; the
    // next Set clears the disposed mark again.
    unit->Dispose();
    gm().PushUI(unit);
    host().RunFrames(1);
  }
}

}  // namespace
