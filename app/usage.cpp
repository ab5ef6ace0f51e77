#include "app/usage.h"

#include <cstdint>
#include <string>

#include "console/keys.h"
#include "vesk/version.h"

namespace vesk {

// As vesk-convert prints its own: the program's name and the version of the
// headers it was built with. The title screen keeps the text it always had.
const std::string_view VersionText = "vesk " VESK_VERSION_STRING "\n";

const std::string_view UsageText =
    "Usage: vesk [FAST | FSA | JP]\n"
    "       vesk --help | --version\n"
    "\n"
    "Converts a day between the Gregorian, Julian, Hebrew, Egyptian, Byzantine,\n"
    "Coptic, Islamic, Persian, Maliki and Uighur calendars and the Julian Day\n"
    "Number, full screen, in a terminal of at least 80 x 25 characters.\n"
    "\n"
    "Options (any letter case; the first one given decides; others are ignored):\n"
    "  FAST, FSA   draw the screen when the program waits for a key (default)\n"
    "  JP          draw after every write (slower)\n"
    "  --help      show this text      --version   show the version\n"
    "\n"
    "Title screen:         Enter start   Esc/F10 quit\n"
    "Calendar selection:   Up/Down move the bar, Enter confirm, the first letter\n"
    "                      of a calendar name chooses it   F10 quit   Esc quit\n"
    "Date entry:           the day: two digits, or one digit 4 to 9, go on to the\n"
    "                      month by themselves (a lone 1, 2 or 3 waits for a second\n"
    "                      digit or Enter); the month: Up/Down or its initial letter\n"
    "                      and Enter, or its number, which goes on by itself (a lone\n"
    "                      1 waits for a second digit or Enter); the year and Enter;\n"
    "                      - before the era, + next yuan (Uighur), Backspace\n"
    "                      erases, Tab/Shift-Tab change the variant;\n"
    "                      F1 new calendar   F10 quit   Esc quit\n"
    "Result screen:        D W M Y T C one day, week, month, year, ten years,\n"
    "                      century later; Alt-D .. Alt-C the same earlier;\n"
    "                      Up/Down or a first letter select a calendar,\n"
    "                      Tab/Shift-Tab change its variant, F8 makes it current;\n"
    "                      F1 new calendar  F2 new date  F3 jump by days\n"
    "                      F4 save the day  F5 jump back  F6 reset total jump\n"
    "                      F7 epoch  Shift-F7 New Year  F9 specials\n"
    "                      Shift-F1 month numbers  Shift-F2 astronomical years\n"
    "                      Shift-F3 negative years   F10 quit   Esc quit\n"
    "\n"
    "Keys a terminal may not send, and what to press instead:\n"
    "  Shift-F1, Shift-F2   F11, F12, or Alt-! and Alt-@\n"
    "  Shift-F3, Shift-F7   Alt-# and Alt-&  (Alt with the shifted digit)\n"
    "  F1 .. F10            Alt-1 .. Alt-9, Alt-0\n"
    "  Shift-Tab            Alt-Tab (Esc then Tab at once)\n"
    "Alt may be sent as an Esc prefix or, with a letter, as the eighth bit (in a\n"
    "UTF-8 locale the Latin-1 character, as xterm does).\n"
    "Ctrl-C leaves at once (exit status 130). See vesk(1).\n";

CommandLineRequest requestFromArguments(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        std::string upper;
        for (char c : arg)
            upper.push_back(static_cast<char>(upperCase(static_cast<std::uint8_t>(c))));
        if (upper == "--HELP") return CommandLineRequest::Help;
        if (upper == "--VERSION") return CommandLineRequest::Version;
        if (upper == "FAST" || upper == "FSA" || upper == "JP") return CommandLineRequest::Run;
    }
    return CommandLineRequest::Run;
}

}  // namespace vesk
