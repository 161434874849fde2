#include <cstdio>

int main() {
    std::puts("chess-cli: commands arrive with the chess core.");
    return 0;
}
