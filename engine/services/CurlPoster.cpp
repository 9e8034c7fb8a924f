/*
 * Sends one HTTP POST at a time on a worker thread and hands the outcome to a caller that polls.
 * Start launches a thread that runs Post, which turns transport errors and HTTP statuses alike
 * into an HttpOutcome; the thread stores it under the mutex and Poll takes it away. Start and the
 * destructor join the previous thread, so a poster never runs two requests at once.
 */
#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/services/HttpPoster.h"

namespace Engine {
namespace {

// libcurl's global state, set up once for the process.
void InitialiseCurl() {
    // The static remembers the result of the one setup, so after a failure each later poster
    // throws too.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) throw std::runtime_error("libcurl cannot be initialised");
}

// Returning the full size tells libcurl the data was taken; a smaller number would abort the
// transfer.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

HttpOutcome Post(const std::string& url, const std::string& body, long timeoutMs) {
    CURL* curl = curl_easy_init();
    if (!curl) return {false, "libcurl cannot start a request"};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Plain HTTP(S) to the address given, no redirect elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only this pointer, so body must stay alive until curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals would reach the game's thread; timeouts work without them.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) return {false, curl_easy_strerror(result)};
    if (status < 200 || status > 299) return {false, fmt::format("HTTP status {}", status)};
    return {true, {}};
}

class CurlPoster final : public HttpPoster {
public:
    explicit CurlPoster(double timeoutSeconds)
        : m_TimeoutMs(static_cast<long>(timeoutSeconds * 1000)) {
        InitialiseCurl();
    }
    ~CurlPoster() override {
        if (m_Worker.joinable()) m_Worker.join();
    }

    void Start(const std::string& url, std::string body) override {
        // Once Poll has given the outcome the old thread is about to end and this join is short;
        // called earlier, it waits for that request.
        if (m_Worker.joinable()) m_Worker.join();
        m_Worker = std::thread([this, url, body = std::move(body)] {
            HttpOutcome outcome = Post(url, body, m_TimeoutMs);
            const std::lock_guard lock(m_Mutex);
            m_Outcome = std::move(outcome);
        });
    }

    std::optional<HttpOutcome> Poll() override {
        const std::lock_guard lock(m_Mutex);
        // Empties the slot, so an outcome is returned once and later polls give nothing until
        // another request ends.
        return std::exchange(m_Outcome, std::nullopt);
    }

private:
    long m_TimeoutMs;
    std::mutex m_Mutex;
    std::optional<HttpOutcome> m_Outcome;  // guarded by m_Mutex
    std::thread m_Worker;
};

}  // namespace

std::unique_ptr<HttpPoster> MakeCurlPoster(double timeoutSeconds) {
    return std::make_unique<CurlPoster>(timeoutSeconds);
}

}  // namespace Engine
