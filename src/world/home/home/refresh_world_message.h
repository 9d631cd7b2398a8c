#pragma once

// The message is shared with the world's boards, below the features that hear it.
#include "app/states/refresh_world_message.h"
