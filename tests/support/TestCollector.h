#pragma once
// A small analytics collector on 127.0.0.1 for tests: it takes one HTTP POST
// at a time and answers each as the test says: acknowledge it (200, and its
// events are kept), fail it (500) or stall (read it, answer nothing for a
// while, hang up). It keeps every acknowledged event as it came, so that a
// test sees what a receiver would, repeats included.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace TestSupport {

class TestCollector {
public:
    enum class Answer { Acknowledge, Fail, Stall };
    // Takes the request's number, from 1.
    using Plan = std::function<Answer(int request)>;

    explicit TestCollector(double stallSeconds = 1) : m_StallSeconds(stallSeconds) {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_Socket < 0 || bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_Socket, 16) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the test collector cannot listen");
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~TestCollector() {
        m_Stop = true;
        m_Thread.join();
        close(m_Socket);
    }
    TestCollector(const TestCollector&) = delete;
    TestCollector& operator=(const TestCollector&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/events"; }
    void SetPlan(Plan plan) {
        const std::lock_guard lock(m_Mutex);
        m_Plan = std::move(plan);
    }
    // Every event of every acknowledged batch, in the order they came.
    std::vector<nlohmann::json> Received() const {
        const std::lock_guard lock(m_Mutex);
        return m_Received;
    }
    std::vector<Answer> Answers() const {
        const std::lock_guard lock(m_Mutex);
        return m_Answers;
    }
    // The events a receiver keeps: each seq once, the first time it came.
    std::vector<nlohmann::json> Kept() const {
        std::vector<nlohmann::json> kept;
        int64_t newest = 0;
        for (const nlohmann::json& event : Received()) {
            if (event["seq"].get<int64_t>() <= newest) continue;
            newest = event["seq"];
            kept.push_back(event);
        }
        return kept;
    }

private:
    void Serve() {
        while (!m_Stop) {
            pollfd waiting{m_Socket, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(m_Socket, nullptr, nullptr);
            if (connection < 0) continue;
            Handle(connection);
            close(connection);
        }
    }

    // The request's body, or nothing when the client hung up first.
    static std::optional<std::string> ReadBody(int connection) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        for (;;) {
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    const std::size_t field = data.find("Content-Length:");
                    if (field == std::string::npos || field > headerEnd) return std::nullopt;
                    length = std::stoul(data.substr(field + 15));
                    headerEnd += 4;
                }
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + length)
                return data.substr(headerEnd, length);
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return std::nullopt;
            data.append(buffer, static_cast<std::size_t>(count));
        }
    }

    static void Reply(int connection, const std::string& status) {
        const std::string reply =
            "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    void Handle(int connection) {
        const std::optional<std::string> body = ReadBody(connection);
        if (!body) return;
        Answer answer = Answer::Acknowledge;
        {
            const std::lock_guard lock(m_Mutex);
            if (m_Plan) answer = m_Plan(++m_Requests);
            m_Answers.push_back(answer);
        }
        if (answer == Answer::Fail) return Reply(connection, "500 Internal Server Error");
        if (answer == Answer::Stall) {
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(m_StallSeconds);
            while (!m_Stop && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        const nlohmann::json batch = nlohmann::json::parse(*body);
        {
            const std::lock_guard lock(m_Mutex);
            for (const nlohmann::json& event : batch["events"]) m_Received.push_back(event);
        }
        Reply(connection, "200 OK");
    }

    double m_StallSeconds;
    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop = false;
    mutable std::mutex m_Mutex;
    Plan m_Plan;                             // guarded by m_Mutex
    int m_Requests = 0;                      // guarded by m_Mutex
    std::vector<Answer> m_Answers;           // guarded by m_Mutex
    std::vector<nlohmann::json> m_Received;  // guarded by m_Mutex
    std::thread m_Thread;
};

}  // namespace TestSupport
