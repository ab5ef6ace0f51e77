// The month numbers the screens show beside a month's name (Hebrew Nisan is
// 7, Ve-Adar 13; Persian Andarjah 13 where it follows Aban), and back. The
// public interface has the positions only.
#pragma once

#include "vesk/vesk.h"

namespace vesk::convert {

int shownMonthNumber(Variant v, int month);
int monthFromShownNumber(Variant v, int number);

}  // namespace vesk::convert
