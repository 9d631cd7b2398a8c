#pragma once

// The message is shared with the world's boards, below the features that hear it.
#include "app/states/world_join_message.h"
