// The present tests' session: the shared factory's.
#pragma once

#include "tests/support/sessions.h"
