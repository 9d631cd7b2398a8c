#pragma once

// The message types of this group's endpoints, for HttpConnector's declarations.
#include "net/messages/world_manage_messages.h"
#include "net/messages/world_widget_messages.h"
