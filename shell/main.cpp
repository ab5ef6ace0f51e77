// Placeholder program entry until the terminal lands.
#include <cstdio>

int main() {
    std::puts("VESK: the screens are not built yet.");
    return 0;
}
