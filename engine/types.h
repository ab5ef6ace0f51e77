// The engine speaks the public vocabulary (vesk/types.h); what it adds here
// is only what the public header has no name for.
#pragma once

#include <cstdint>

#include "vesk/detail/calendar_table.h"
#include "vesk/types.h"

namespace vesk {

// A calendar as an index into the per-calendar tables.
constexpr int calendarIndex(Calendar c) {
    return static_cast<int>(c);
}

}  // namespace vesk
