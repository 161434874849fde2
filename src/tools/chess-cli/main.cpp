/*
 * Passes the arguments and standard streams to Run and exits with its result.
 */
#include "Cli.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return ChessCli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr,
                         isatty(STDERR_FILENO) == 1);
}
