#pragma once
// The browser's HTTP poster: the page's fetch, which runs beside the frame
// loop; a request that takes longer than the timeout is aborted and fails.

#include <memory>

#include "engine/services/HttpPoster.h"

namespace Engine::Web {

std::unique_ptr<HttpPoster> MakeFetchPoster(double timeoutSeconds);

}  // namespace Engine::Web
