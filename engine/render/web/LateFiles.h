#pragma once
// Files the page fetches after the start, so that the first download stays
// small (the sounds): a list beside the page names them, one path a line
// relative to the page, and each is written into the page's file system under
// a folder as it arrives, in the background. Once all are in, their names go
// to the page's service worker as a {keep: [names]} message, so that it keeps
// them for offline starts. A file that cannot be fetched is left out with a note
// in the console, never an error.

#include <filesystem>
#include <functional>
#include <string>

namespace Engine::Web {

// Fetches the files of the list at listUrl into folder (the list's "Sounds/A.wav"
// becomes folder/Sounds/A.wav); arrived() after each, done() once all have
// come or failed. As Module.lateFiles the page reports {listed, arrived, done}.
void FetchLateFiles(const std::string& listUrl, const std::filesystem::path& folder,
                    std::function<void()> arrived, std::function<void()> done);

}  // namespace Engine::Web
