#include "engine/services/HttpPoster.h"

namespace Engine {

bool IsHttpUrl(const std::string& url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!url.starts_with(scheme)) continue;
        const std::string_view rest = std::string_view(url).substr(scheme.size());
        // A host, and nothing a header or a shell could take as a separator.
        if (rest.empty() || rest.front() == '/') return false;
        for (const char c : rest)
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        return true;
    }
    return false;
}

}  // namespace Engine
