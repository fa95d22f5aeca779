/*
 * Finds folders and loads whole files through SDL, whose buffers are held by smart pointers that
 * free them on each way out, faults included.
 */
#include "engine/platform/files.h"

#include <memory>

#include <SDL.h>

#include "engine/base/fault.h"

namespace Engine {

std::string AssetPath(std::string_view name) {
    // Looked up once, on the first call. If SDL knows no base path, names stay relative to the
    // working directory.
    static const std::string folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), &SDL_free);
        return std::string(path ? path.get() : "");
    }();
    return folder + std::string(name);
}

std::string UserFolder(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, name.c_str()), &SDL_free);
    if (!path) throw FatalFault(std::string("there is no folder to keep the save in: ") + SDL_GetError());
    return path.get();
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(path.c_str(), &size), &SDL_free);
    if (!bytes) return std::nullopt;
    // Built with the size, so zero bytes inside the file do not cut it short.
    return std::string(static_cast<const char*>(bytes.get()), size);
}

}  // namespace Engine
