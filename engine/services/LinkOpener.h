#pragma once
// Opens a link in another application: the platform's own opener (a browser,
// an app store), never a shell, so no part of the link is run as a command.
// One opener is current per process; headless runs have none and open nothing.

#include <string>

namespace Engine {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // The process-wide opener, or nullptr when there is none.
    static LinkOpener* Current();
    static void SetCurrent(LinkOpener* opener);

    // Returns at once; a link the platform cannot open is its warning, not ours.
    virtual void OpenLink(const std::string& url) = 0;
};

}  // namespace Engine
