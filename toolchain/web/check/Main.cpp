// The library cases in the web build, run by Node.js in tests/web/run.
#include <iostream>

#include "toolchain/web/check/LibraryCases.h"

int main() {
    std::cout << WebCheck::LibraryCases();
}
