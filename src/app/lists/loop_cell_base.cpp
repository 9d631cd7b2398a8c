/*
 * Logs an error and leaves the cell as it is.
 */
#include "app/lists/loop_cell_base.h"

#include "platform/log/debug.h"

void LoopCellBase::ScrollToTop() {
  Debug::LogError("LoopCellBase.ScrollToTop is not implemented: a list cell does not scroll");
}
