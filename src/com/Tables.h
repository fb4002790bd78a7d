#pragma once
// The one-based table helpers live with the platform, below the shell and the state records.
#include "platform/tables.h"
