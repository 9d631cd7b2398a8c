/*
 * Answers the editor's questions about votes with fixed values: no end time, no multiple choice
 * and no valid vote data. Saving reports failure through its callback, and the hooks for toggles,
 * pickers and the D-day editor leave the editor's state unchanged.
 */
#include "world/home/ui_popup_widget.h"

// The editor's vote and D-day tools; until they come the vote tools offer nothing and a vote is never created.

namespace UI {

// A default-constructed value, not the current time; IsVoteEndTimeOn is false to match.
platform::text::LocalDateTime UI_Popup_Widget::GetVoteEndTime() const { return {}; }
bool UI_Popup_Widget::IsVoteEndTimeOn() const { return false; }
bool UI_Popup_Widget::IsVoteMultipleOn() const { return false; }
bool UI_Popup_Widget::CheckValidVoteData() { return false; }

platform::Routine UI_Popup_Widget::SaveVoteWidgetImpl(UI_Widget_Vote*, std::function<void(bool)> onComplete) {
  // The result has to be reported even though nothing is saved, since a caller may be waiting for
  // it. The check is needed because calling an empty std::function throws.
  if (onComplete) onComplete(false);
  co_return;
}

void UI_Popup_Widget::AddVoteToolParts(platform::GameObject&, UI_Popup_Widget&) {}
void UI_Popup_Widget::InitVoteTools() {}
void UI_Popup_Widget::PrepareVoteTools() {}
void UI_Popup_Widget::ApplyVoteToolsToPreview(UI_Widget_Vote&) {}
void UI_Popup_Widget::HookVotePreview(UI_Widget_Vote&) {}
void UI_Popup_Widget::WriteVoteText(const std::string&) {}
void UI_Popup_Widget::OnToggleEndTime(bool) {}
void UI_Popup_Widget::OnToggleMultiple(bool) {}
void UI_Popup_Widget::OnClickVoteDate() {}
void UI_Popup_Widget::OnClickVoteTime() {}
void UI_Popup_Widget::OnPickVoteDateTime(const std::string&, bool) {}
void UI_Popup_Widget::ResetVoteToggles() {}
void UI_Popup_Widget::ShowDdayEditor(UI_Widget_Dday&) {}
void UI_Popup_Widget::OnDdayTitleChanged(const std::string&) {}
void UI_Popup_Widget::OnClickDdayDate() {}
void UI_Popup_Widget::OnToggleDdayOption(bool) {}
void UI_Popup_Widget::OnShowDdayEditor(bool) {}
bool UI_Popup_Widget::IsDdayEditorShown() const { return false; }

}  // namespace UI
