/*
 * Reads standard input byte by byte, so that nothing past the newline is taken, and serves Qt's
 * events whenever a millisecond passes without input.
 */
#include "tests/support/journey/HostLine.h"

#include <QCoreApplication>

#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace Skarn {

std::string ReadHostLine()
{
    std::string line;
    while (true) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, 1) <= 0) {
            QCoreApplication::processEvents();
            continue;
        }
        char letter = 0;
        if (read(STDIN_FILENO, &letter, 1) != 1)
            std::_Exit(1);
        if (letter == '\n')
            return line;
        line += letter;
    }
}

} // namespace Skarn
