#pragma once
// One HTTP POST of a JSON body at a time, run behind the frame: Start returns
// at once, Poll tells the outcome once the request is over. The desktop's
// poster runs libcurl on a thread of its own; the browser's uses fetch.

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct HttpOutcome {
    // The server answered with a 2xx status.
    bool Acknowledged = false;
    // What went wrong otherwise: the status, a refused connection, a timeout.
    std::string Problem;
};

class HttpPoster {
public:
    virtual ~HttpPoster() = default;
    // Not while a request is running.
    virtual void Start(const std::string& url, std::string body) = 0;
    // The outcome of the request once it is over, then nothing until the next Start.
    virtual std::optional<HttpOutcome> Poll() = 0;
};

// Whether the text is an http:// or https:// address with a host.
bool IsHttpUrl(const std::string& url);

// The desktop's poster: a request that takes longer than `timeoutSeconds` fails.
// Throws std::runtime_error where the build has no HTTP library.
std::unique_ptr<HttpPoster> MakeCurlPoster(double timeoutSeconds);

}  // namespace Engine
