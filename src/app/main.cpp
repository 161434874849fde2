#include <cstdio>

// Stands in until the SDL2 front end lands.
int main() {
    std::puts("chess3d: the window opens here once the front end is built.");
    std::puts("Until then, try build/bin/chess-cli --help.");
    return 0;
}
