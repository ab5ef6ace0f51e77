// The engine speaks the public vocabulary: the value types of vesk/types.h
// and the table of calendars.
#pragma once

#include "vesk/detail/calendar_table.h"
#include "vesk/types.h"
