#include "engine/render/web/FetchPoster.h"

#include <emscripten.h>

#include <string>
#include <utility>

namespace Engine::Web {
namespace {

// The page's side is JavaScript, laid out by hand.
// clang-format off

// Starts the POST; its status lands in Module.briskletPost: 0 while it runs,
// the HTTP status once answered, -1 when it failed without an answer.
EM_JS(void, StartPostInPage, (const char* url, const char* body, int timeoutMs), {
    Module.briskletPost = 0;
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeoutMs);
    fetch(UTF8ToString(url), {
        method: "POST",
        headers: {"Content-Type": "application/json"},
        body: UTF8ToString(body),
        redirect: "error",
        signal: controller.signal,
    })
        .then((response) => { Module.briskletPost = response.status; })
        .catch(() => { Module.briskletPost = -1; })
        .finally(() => clearTimeout(timer));
});

EM_JS(int, PostStatusInPage, (), {
    return Module.briskletPost;
});

// clang-format on

class FetchPoster final : public HttpPoster {
public:
    explicit FetchPoster(double timeoutSeconds)
        : m_TimeoutMs(static_cast<int>(timeoutSeconds * 1000)) {}

    void Start(const std::string& url, std::string body) override {
        StartPostInPage(url.c_str(), body.c_str(), m_TimeoutMs);
        m_Running = true;
    }

    std::optional<HttpOutcome> Poll() override {
        if (!m_Running) return std::nullopt;
        const int status = PostStatusInPage();
        if (status == 0) return std::nullopt;
        m_Running = false;
        if (status < 0) return HttpOutcome{false, "no answer"};
        if (status < 200 || status > 299)
            return HttpOutcome{false, "HTTP status " + std::to_string(status)};
        return HttpOutcome{true, {}};
    }

private:
    int m_TimeoutMs;
    bool m_Running = false;
};

}  // namespace

std::unique_ptr<HttpPoster> MakeFetchPoster(double timeoutSeconds) {
    return std::make_unique<FetchPoster>(timeoutSeconds);
}

}  // namespace Engine::Web
