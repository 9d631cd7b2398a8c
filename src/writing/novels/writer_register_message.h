#pragma once

#include "app/states/state_messages.h"

// Told down the state chain once a reader has become a writer.
class WriterRegisterMessage : public AbstractStateMessage {};
