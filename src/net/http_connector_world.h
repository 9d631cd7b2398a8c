#pragma once

// The message types of the world home, page and comment board endpoints, for HttpConnector's declarations.
#include "net/messages/world_home_messages.h"
#include "net/messages/world_page_messages.h"
#include "net/messages/world_talk_messages.h"
