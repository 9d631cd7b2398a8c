#pragma once

// The review result lives with the world services, where the review list of submitted pages reads it too.
#include "services/world/worl_category_result_message.h"
