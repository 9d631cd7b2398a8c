/*
 * Turns a click on the cell's button into a broadcast message carrying the day text shown at that
 * moment.
 */
#include "app/pickers/calendar_date_item.h"

#include "app/pickers/calendar_message.h"
#include "platform/rx/message_broker.h"

void CalendarDateItem::Awake() {
  if (auto* button = gameObject().GetComponent<platform::Button>())
    button->onClick().Subscribe(lifetime(), [this] { OnClick(); });
}

void CalendarDateItem::OnClick() {
  if (!textDay) return;
  platform::MessageBroker::Default().Publish(CalendarMessage{textDay->text});
}
