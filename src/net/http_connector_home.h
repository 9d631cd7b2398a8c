#pragma once

// The message types of this group's endpoints, for HttpConnector's declarations.
#include "net/messages/home_module_messages.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"
