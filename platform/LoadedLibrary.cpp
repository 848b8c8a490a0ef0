/*
 * Owns one dlopen handle: the constructor loads the library at once with all symbols resolved and
 * kept local, symbol looks names up and records the loader's error text, and close or destruction
 * releases the handle. A move hands the handle over and leaves the source unloaded.
 */
#include "LoadedLibrary.h"

#include <dlfcn.h>
#include <utility>

namespace platform {

LoadedLibrary::LoadedLibrary(const std::string& path) : path_(path) {
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = ::dlerror();
        // dlerror may return null, so a text naming the path is used instead.
        error_ = error ? error : "cannot load " + path;
    }
}

LoadedLibrary::~LoadedLibrary() {
    close();
}

LoadedLibrary::LoadedLibrary(LoadedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      error_(std::move(other.error_)) {
}

LoadedLibrary& LoadedLibrary::operator=(LoadedLibrary&& other) noexcept {
    if (this != &other) {
        // The handle held before the move is closed first, so it is not leaked.
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

void* LoadedLibrary::symbol(const char* name) const {
    if (!handle_) {
        error_ = "library not loaded: " + path_;
        return nullptr;
    }
    ::dlerror(); // clear an earlier error, so a null symbol can be told from a missing one
    void* address = ::dlsym(handle_, name);
    const char* error = ::dlerror();
    if (error) {
        error_ = error;
        return nullptr;
    }
    error_.clear();
    return address;
}

void LoadedLibrary::close() {
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}

} // namespace platform
