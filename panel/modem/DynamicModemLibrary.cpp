/*
 * Loads the modem control library at run time with dlopen, looks up each of the fourteen
 * operations by its exported name into a table of function pointers, and forwards every call
 * through that table. load() first unloads any earlier library, then opens the new one and
 * resolves all the names; a name that is not found leaves its pointer null and its message in
 * error_, but the load still succeeds. Each forwarding method checks its pointer and answers -1
 * when it is null, so the library is never entered for a missing operation.
 * defaultLibraryCandidates() builds the search order that loadFirst() walks.
 */
#include "DynamicModemLibrary.h"

#include <cstdlib>
#include <dlfcn.h>

namespace modem {

namespace {

// A bare file name with no slash, so dlopen searches the system library paths for it; it is also
// joined to the program's folder for the two folder-relative candidates.
constexpr const char* kLibraryFileName = "libriredur.so";
// What every forwarding method returns when its operation was not found; the caller's buffer is
// then not passed anywhere.
constexpr std::int32_t kUnbound = -1;

// dlerror() returns null when no error happened since its last call, which gives an empty string
// here; the message is copied at once because the next loader call may overwrite it.
std::string lastLoaderError() {
    const char* message = dlerror();
    return message != nullptr ? std::string(message) : std::string();
}

} // namespace

// Closing through unload() releases the handle exactly once; copying is deleted so that two
// objects never close the same handle.
DynamicModemLibrary::~DynamicModemLibrary() {
    unload();
}

// Both failure cases leave the entry null and error_ set: the loader's message when there is one,
// otherwise a text naming the operation. Each failing look-up overwrites error_, so after load()
// it holds the message of the last missing operation in resolve order.
template <typename Function> void DynamicModemLibrary::resolve(const char* name, Function& entry) {
    dlerror(); // a symbol may legitimately be null: tell that apart by the error
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr) {
        entry = nullptr;
        error_ = lastLoaderError();
        if (error_.empty()) {
            error_ = std::string("no operation ") + name;
        }
        return;
    }
    // Object-to-function pointer conversion, as the loader's interface demands.
    entry = reinterpret_cast<Function>(symbol);
}

// error_ is cleared only after unload(), so a successful load with every name found leaves it
// empty. RTLD_NOW binds the library's own undefined symbols during dlopen, so a missing dependency
// fails here rather than at the first call; RTLD_LOCAL keeps its symbols from serving libraries
// loaded later. path_ is set only once dlopen succeeds.
bool DynamicModemLibrary::load(const std::string& path) {
    unload();
    error_.clear();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        error_ = lastLoaderError();
        return false;
    }
    path_ = path;
    resolve("OpenAdsl", entries_.openAdsl);
    resolve("CloseAdsl", entries_.closeAdsl);
    resolve("InitAdsl", entries_.initAdsl);
    resolve("ExitAdsl", entries_.exitAdsl);
    resolve("MswGetStateInfo", entries_.mswGetStateInfo);
    resolve("MswGetState", entries_.mswGetState);
    resolve("MswGetData", entries_.mswGetData);
    resolve("GetManufInfo", entries_.getManufInfo);
    resolve("MswGetIconInfo", entries_.mswGetIconInfo);
    resolve("MswStart", entries_.mswStart);
    resolve("MswStop", entries_.mswStop);
    resolve("AtmOamCtrl", entries_.atmOamCtrl);
    resolve("TaskBarRun", entries_.taskBarRun);
    resolve("TaskBarExit", entries_.taskBarExit);
    return true;
}

// A failed candidate needs no cleanup here, because the next load() unloads first. With an empty
// list the function returns false and error_ becomes empty; when the first failure gives no
// message, the first non-empty one is kept instead.
bool DynamicModemLibrary::loadFirst(const std::vector<std::string>& candidates) {
    std::string firstError;
    for (const auto& candidate : candidates) {
        if (load(candidate)) {
            return true;
        }
        if (firstError.empty()) {
            firstError = error_;
        }
    }
    // The first candidate's message is the telling one: later ones are
    // fallbacks that are often simply absent.
    error_ = firstError;
    return false;
}

// The entry pointers are cleared before dlclose so that no pointer into an unmapped library
// survives. error_ is deliberately left alone, so a failure message can still be read after
// unloading.
void DynamicModemLibrary::unload() {
    entries_ = Entries{};
    path_.clear();
    if (handle_ != nullptr) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

// The table is rebuilt from the current entries on every call. Matching is exact and
// case-sensitive, and an unknown name answers false, the same as an operation the library lacks.
bool DynamicModemLibrary::bound(std::string_view name) const {
    const struct {
        std::string_view name;
        bool bound;
    } table[] = {
        {"OpenAdsl", entries_.openAdsl != nullptr},
        {"CloseAdsl", entries_.closeAdsl != nullptr},
        {"InitAdsl", entries_.initAdsl != nullptr},
        {"ExitAdsl", entries_.exitAdsl != nullptr},
        {"MswGetStateInfo", entries_.mswGetStateInfo != nullptr},
        {"MswGetState", entries_.mswGetState != nullptr},
        {"MswGetData", entries_.mswGetData != nullptr},
        {"GetManufInfo", entries_.getManufInfo != nullptr},
        {"MswGetIconInfo", entries_.mswGetIconInfo != nullptr},
        {"MswStart", entries_.mswStart != nullptr},
        {"MswStop", entries_.mswStop != nullptr},
        {"AtmOamCtrl", entries_.atmOamCtrl != nullptr},
        {"TaskBarRun", entries_.taskBarRun != nullptr},
        {"TaskBarExit", entries_.taskBarExit != nullptr},
    };
    for (const auto& entry : table) {
        if (entry.name == name) {
            return entry.bound;
        }
    }
    return false;
}

// Each forwarding method below follows the same pattern: call through the pointer when it is
// bound, otherwise return kUnbound without calling anything.
std::int32_t DynamicModemLibrary::OpenAdsl() {
    return entries_.openAdsl ? entries_.openAdsl() : kUnbound;
}

std::int32_t DynamicModemLibrary::CloseAdsl() {
    return entries_.closeAdsl ? entries_.closeAdsl() : kUnbound;
}

std::int32_t DynamicModemLibrary::InitAdsl() {
    return entries_.initAdsl ? entries_.initAdsl() : kUnbound;
}

std::int32_t DynamicModemLibrary::ExitAdsl() {
    return entries_.exitAdsl ? entries_.exitAdsl() : kUnbound;
}

std::int32_t DynamicModemLibrary::MswGetStateInfo(std::byte* stateInfo) {
    return entries_.mswGetStateInfo ? entries_.mswGetStateInfo(stateInfo) : kUnbound;
}

std::int32_t DynamicModemLibrary::MswGetState() {
    return entries_.mswGetState ? entries_.mswGetState() : kUnbound;
}

std::int32_t DynamicModemLibrary::MswGetData(std::int32_t selector, std::byte* record) {
    return entries_.mswGetData ? entries_.mswGetData(selector, record) : kUnbound;
}

std::int32_t DynamicModemLibrary::GetManufInfo(std::byte* manufInfo) {
    return entries_.getManufInfo ? entries_.getManufInfo(manufInfo) : kUnbound;
}

std::int32_t DynamicModemLibrary::MswGetIconInfo(std::byte* iconInfo) {
    return entries_.mswGetIconInfo ? entries_.mswGetIconInfo(iconInfo) : kUnbound;
}

std::int32_t DynamicModemLibrary::MswStart() {
    return entries_.mswStart ? entries_.mswStart() : kUnbound;
}

std::int32_t DynamicModemLibrary::MswStop() {
    return entries_.mswStop ? entries_.mswStop() : kUnbound;
}

std::int32_t DynamicModemLibrary::AtmOamCtrl(std::byte* oamControl) {
    return entries_.atmOamCtrl ? entries_.atmOamCtrl(oamControl) : kUnbound;
}

std::int32_t DynamicModemLibrary::TaskBarRun() {
    return entries_.taskBarRun ? entries_.taskBarRun() : kUnbound;
}

std::int32_t DynamicModemLibrary::TaskBarExit() {
    return entries_.taskBarExit ? entries_.taskBarExit() : kUnbound;
}

// Example: with programDir "/opt/app/bin" the list holds the environment variable's value if set,
// then the file name in "/opt/app/bin", then in "/opt/app/bin/../" followed by the install library
// folder, and finally the bare name for the system search.
std::vector<std::string> defaultLibraryCandidates(const std::string& programDir) {
    std::vector<std::string> candidates;
    // An environment variable that is set but empty is skipped, just as an unset one is.
    if (const char* configured = std::getenv("RIREDUR_LIBRARY");
        configured != nullptr && *configured != '\0') {
        candidates.emplace_back(configured);
    }
    if (!programDir.empty()) {
        // Beside the program in a build tree, in the suite's library folder
        // of an installed copy.
        candidates.push_back(programDir + "/" + kLibraryFileName);
        // ADSL_INSTALL_LIBDIR must expand to a string literal, because it is joined to its
        // neighbours by literal concatenation at compile time.
        candidates.push_back(programDir + "/../" ADSL_INSTALL_LIBDIR "/" + kLibraryFileName);
    }
    candidates.emplace_back(kLibraryFileName);
    return candidates;
}

} // namespace modem
