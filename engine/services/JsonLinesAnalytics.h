#pragma once
// The analytics clients' default destination: each service's events become
// JSON Lines in the data folder ("analytics/social.jsonl", "publisher.jsonl",
// "attribution.jsonl"), each line an object of "seq" (the event's queue id,
// growing across runs), "name", "value" (or null) and "params"; publisher
// lines also carry "level".
//
// An event goes first into the durable queue ("analytics/queue.db") and is
// appended to its file from there, then removed from the queue. A line that
// was appended before a kill removed it is recognised by its seq and not
// written again; a torn last line is cut off when the file is next opened; an
// append that fails (a full disk) is undone and tried again on a later frame,
// with one warning.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/QueuedAnalytics.h"

namespace Engine {

class JsonLinesAnalytics final : public QueuedAnalytics {
public:
    // Creates the folder and the queue under it; throws std::runtime_error naming it.
    JsonLinesAnalytics(App& app, const std::filesystem::path& folder);

    // Appends what the queue holds to the files; stops at the first failure.
    void Deliver() override;

private:
    // The seq of the last whole line in the service's file, cutting off a torn one.
    int64_t LastWritten(const std::string& service);
    bool Append(const QueuedEvent& event);

    std::map<std::string, int64_t> m_LastWritten;
};

}  // namespace Engine
