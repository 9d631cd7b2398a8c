/*
 * Wires one input to pair 0 of the bound record. Creation subscribes to the input once, so each
 * change refreshes the counters and rewrites the pair; each binding then shows the stored text or
 * seeds an empty pair.
 */
#include "world/sheets/edit/units/single_text_edit_unit.h"

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

void SingleTextEditUnit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get(keys_.sub1);
  text_.Init(Input(), Counters(), TxtMgr::Get(keys_.placeholder));
  if (ZRInputField* input = Input())
    input->OnValueChanged().Subscribe(Wiring(), [this](const std::string& value) {
      text_.Count(value);
      AddValue(0, keys_.pair, value);
    });
}

std::string SingleTextEditUnit::Title() const { return txtTitle ? txtTitle->text : std::string(); }

void SingleTextEditUnit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                             const std::string& title) {
  // Binding comes first: the title, the emptiness test and GetValue below read what it sets.
  SetDefault(std::move(record), categoryKey, title);
  if (keys_.sub2) SetSubLine(txtSub, keys_.sub2, keys_.particles);
  if (txtTitle) txtTitle->text = RecordTitle();
  if (data->contentList.empty()) {
    AddValue(0, keys_.pair, std::string());
    // Takes the seeded pair as the starting state, so that opening an empty record is no edit.
    SynchronizeData();
    text_.Clear();
  } else {
    text_.Show(GetValue(0));
  }
}

void SingleTextEditUnit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  text_.Clear();
}

}  // namespace UI
