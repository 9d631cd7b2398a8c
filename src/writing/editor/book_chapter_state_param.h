#pragma once

// The chapter flow's record lives in the kit, so that a screen that opens the flow (the chapter viewer's edit)
// can fill one without a dependency on the flow's screens.
#include "kit/writing/book_chapter_state_param.h"
