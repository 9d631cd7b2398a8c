#pragma once

// The message types of this group's endpoints, for HttpConnector's declarations.
