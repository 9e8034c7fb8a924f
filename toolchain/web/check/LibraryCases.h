#pragma once
// The standard library pieces the game uses that Emscripten's library lacks
// and toolchain/web/include adds, each run through a table of cases: one line
// a case. The desktop's standard library and the web build's shims must print
// the same lines, LibraryCases.txt beside this file (tests/web on the desktop,
// tests/web/run in the page's Node.js).

#include <string>

namespace WebCheck {

std::string LibraryCases();

}  // namespace WebCheck
