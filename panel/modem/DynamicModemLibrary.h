#pragma once

// The modem library loaded at run time: every operation is looked up by name,
// and one that the library does not export answers -1 without touching the
// caller's buffer, so a program runs (without line data) on a partial or
// missing library.

#include "ModemLibrary.h"
#include "riredur.h"

#include <string>
#include <string_view>
#include <vector>

namespace modem {

class DynamicModemLibrary : public ModemLibrary {
public:
    DynamicModemLibrary() = default;
    ~DynamicModemLibrary() override;
    DynamicModemLibrary(const DynamicModemLibrary&) = delete;
    DynamicModemLibrary& operator=(const DynamicModemLibrary&) = delete;

    // Loads the library at path (a plain file name searches the system
    // paths) and looks up the fourteen operations. A library already loaded
    // is unloaded first. False when the library cannot be loaded; a library
    // that lacks some operations still loads, see bound().
    bool load(const std::string& path);
    // Tries each candidate in turn and keeps the first that loads.
    bool loadFirst(const std::vector<std::string>& candidates);
    void unload();

    bool loaded() const { return handle_ != nullptr; }
    // Whether the operation of that name was found in the loaded library.
    bool bound(std::string_view name) const;
    // The loader's message of the last failed load or look-up; empty when none.
    std::string error() const { return error_; }
    // The path the loaded library was loaded from.
    const std::string& path() const { return path_; }

    std::int32_t OpenAdsl() override;
    std::int32_t CloseAdsl() override;
    std::int32_t InitAdsl() override;
    std::int32_t ExitAdsl() override;
    std::int32_t MswGetStateInfo(std::byte* stateInfo) override;
    std::int32_t MswGetState() override;
    std::int32_t MswGetData(std::int32_t selector, std::byte* record) override;
    std::int32_t GetManufInfo(std::byte* manufInfo) override;
    std::int32_t MswGetIconInfo(std::byte* iconInfo) override;
    std::int32_t MswStart() override;
    std::int32_t MswStop() override;
    std::int32_t AtmOamCtrl(std::byte* oamControl) override;
    std::int32_t TaskBarRun() override;
    std::int32_t TaskBarExit() override;

private:
    struct Entries {
        decltype(&::OpenAdsl) openAdsl = nullptr;
        decltype(&::CloseAdsl) closeAdsl = nullptr;
        decltype(&::InitAdsl) initAdsl = nullptr;
        decltype(&::ExitAdsl) exitAdsl = nullptr;
        decltype(&::MswGetStateInfo) mswGetStateInfo = nullptr;
        decltype(&::MswGetState) mswGetState = nullptr;
        decltype(&::MswGetData) mswGetData = nullptr;
        decltype(&::GetManufInfo) getManufInfo = nullptr;
        decltype(&::MswGetIconInfo) mswGetIconInfo = nullptr;
        decltype(&::MswStart) mswStart = nullptr;
        decltype(&::MswStop) mswStop = nullptr;
        decltype(&::AtmOamCtrl) atmOamCtrl = nullptr;
        decltype(&::TaskBarRun) taskBarRun = nullptr;
        decltype(&::TaskBarExit) taskBarExit = nullptr;
    };

    template <typename Function> void resolve(const char* name, Function& entry);

    void* handle_ = nullptr;
    Entries entries_;
    std::string path_;
    std::string error_;
};

// Where programs look for the modem library, in order: $RIREDUR_LIBRARY when
// set, the library beside the program, then the system paths.
std::vector<std::string> defaultLibraryCandidates(const std::string& programDir);

} // namespace modem
