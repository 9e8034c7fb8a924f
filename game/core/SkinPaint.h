#pragma once
// Puts a skin (a material name) on the renderers of a character or gun. A part
// drawn in material M takes the skin's own shade of it, "<skin>.<M>", when the
// material table has one, and the skin itself otherwise; so a skin can dress
// the shirt, trousers and skin of a zombie each in its own colour. Parts keep
// the material they had before their first skin to pick shades by, so a second
// skin replaces the first instead of stacking on it.

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

namespace Brisklet {

void PaintSkin(Engine::App& app, const std::vector<Engine::Handle<Engine::MeshRenderer>>& renderers,
               std::vector<std::string>& partMaterials, const std::string& skin);

}  // namespace Brisklet
