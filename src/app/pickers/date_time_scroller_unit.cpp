/*
 * Keeps the plain and the highlighted text of a wheel entry equal and switches which one is
 * active; either pointer may be null.
 */
#include "app/pickers/date_time_scroller_unit.h"

namespace UI {

const std::string& DateTimeScrollerUnit::Text() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::string kEmpty;
  return txtNormal ? txtNormal->text : kEmpty;
}

void DateTimeScrollerUnit::SetText(const std::string& text) {
  if (txtNormal) txtNormal->text = text;
  if (txtSelected) txtSelected->text = text;
}

void DateTimeScrollerUnit::SetSelected(bool selected) {
  if (txtNormal) txtNormal->gameObject().SetActive(!selected);
  if (txtSelected) txtSelected->gameObject().SetActive(selected);
}

}  // namespace UI
