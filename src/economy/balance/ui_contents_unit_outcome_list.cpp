/*
 * Makes and fills one row of the withdrawal history: BuildTemplate creates the cell and wires its
 * labels, and OnUpdateScroll writes a request's day and price into them.
 */
#include "economy/balance/ui_contents_unit_outcome_list.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/writer_income_messages.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 120};
// The century of the year is left out.
constexpr size_t kYearDigitsDropped = 2;
}  // namespace

std::string UI_ContentsUnit_OutcomeList::DateText(const std::string& createDt) {
  // Cuts at the first space: "2024-05-01 13:20:00" becomes "2024-05-01" and then "24-05-01".
  // Without a space, find gives npos and substr keeps the whole text.
  const std::string day = createDt.substr(0, createDt.find(' '));
  return day.size() > kYearDigitsDropped ? day.substr(kYearDigitsDropped) : std::string();
}

void UI_ContentsUnit_OutcomeList::OnUpdateScroll(int, const CellRow& data, IGameUI*) {
  std::shared_ptr<WithdrawRequestStruct> record = data ? data->Data<WithdrawRequestStruct>() : nullptr;
  // A row without a record leaves the cell's texts as they were.
  if (!record) return;
  if (textDate) textDate->text = DateText(record->create_dt);
  // The category is one fixed text for all rows; nothing in the record is read for it.
  if (textCategory) textCategory->text = TxtMgr::Get("Balance_Outcome_Category_Chapter");
  if (textAmount) textAmount->text = TxtMgr::Get("Balance_Outcome_PriceAmount", record->price);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_OutcomeList::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_OutcomeList>();
  view->textDate = parts::Label("TextDate", root.get(), {-380, 20});
  view->textCategory = parts::Label("TextCategory", root.get(), {-380, -20});
  view->textAmount = parts::Label("TextAmount", root.get(), {380, 0});
  return root;
}

}  // namespace UI
