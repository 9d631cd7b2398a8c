/*
 * Makes and fills one row of the income history: BuildTemplate creates the cell and wires its
 * labels, and OnUpdateScroll later writes a record into them.
 */
#include "economy/balance/ui_contents_unit_income_list.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/writer_income_messages.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 160};
// The century of the year is left out.
constexpr size_t kYearDigitsDropped = 2;
}  // namespace

// Keeps the time of day, unlike the outcome row. A text of two characters or fewer gives an empty
// string, so substr is not asked to start past the end.
std::string UI_ContentsUnit_IncomeList::DateText(const std::string& createDt) {
  return createDt.size() > kYearDigitsDropped ? createDt.substr(kYearDigitsDropped) : std::string();
}

void UI_ContentsUnit_IncomeList::OnUpdateScroll(int, const CellRow& data, IGameUI*) {
  std::shared_ptr<IncomeStructure> record = data ? data->Data<IncomeStructure>() : nullptr;
  // A row without a record leaves the cell's texts as they were.
  if (!record) return;
  if (textDate) textDate->text = DateText(record->create_dt);
  if (textCategory) textCategory->text = record->title;
  if (textDesc) textDesc->text = record->content;
  if (textAmount) textAmount->text = TxtMgr::Get("Balance_Income_PriceAmount", record->price);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_IncomeList::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_IncomeList>();
  // Date, category and description stack on the left at 40, 0 and -40; the amount stands alone on
  // the right.
  view->textDate = parts::Label("TextDate", root.get(), {-380, 40});
  view->textCategory = parts::Label("TextCategory", root.get(), {-380, 0});
  view->textDesc = parts::Label("TextDesc", root.get(), {-380, -40});
  view->textAmount = parts::Label("TextAmount", root.get(), {380, 0});
  return root;
}

}  // namespace UI
