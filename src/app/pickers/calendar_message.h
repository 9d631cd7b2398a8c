#pragma once

#include <string>

// Published by a tapped calendar cell; every live calendar hears it.
struct CalendarMessage {
  std::string date;  // the cell's day number text
};
