#pragma once

// The message types of the search, coin, shop, history, ad, world list and writer income
// endpoints, for HttpConnector's declarations.
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/messages/writer_income_messages.h"
