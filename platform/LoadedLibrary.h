#pragma once

#include <string>

namespace platform {

// A shared library loaded with dlopen and closed when the object goes.
//
//   LoadedLibrary lib("libriredur.so");
//   if (!lib) { report(lib.errorText()); }
//   auto open = lib.function<int (*)()>("OpenAdsl");
class LoadedLibrary {
public:
    LoadedLibrary() = default;
    // Loads path (resolved by the dynamic loader when it holds no '/').
    explicit LoadedLibrary(const std::string& path);
    ~LoadedLibrary();

    LoadedLibrary(LoadedLibrary&& other) noexcept;
    LoadedLibrary& operator=(LoadedLibrary&& other) noexcept;
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    explicit operator bool() const { return isLoaded(); }

    // nullptr when missing; errorText then says why.
    void* symbol(const char* name) const;
    template <typename Function> Function function(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }

    // The loader's text of the last failure; empty after a success.
    const std::string& errorText() const { return error_; }
    const std::string& path() const { return path_; }

    void close();

private:
    void* handle_ = nullptr;
    std::string path_;
    mutable std::string error_;
};

} // namespace platform
