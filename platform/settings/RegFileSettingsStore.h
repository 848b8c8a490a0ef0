#pragma once

#include "SettingsStore.h"

#include <memory>
#include <string>

namespace platform {

class RegDocument;

// The two settings roots as text files in the registry export syntax (see
// RegDocument for the syntax and what counts as a corrupt file).
//
// Reads parse the file as it is now, without a lock: files are only ever
// replaced whole, so a reader sees either the old or the new file.
// Every write takes an exclusive flock on "<file>.lock", reads the file again,
// changes it and replaces it atomically (a temporary file in the same folder,
// fsync, rename), keeping the old file's permissions. Writers in several
// processes therefore never lose each other's values.
//
// A corrupt or unreadable file reads as empty. The next write first renames it
// aside as "<file>.corrupt-<YYYYMMDD-HHMMSS>" with a warning on stderr and then
// starts a new file; when it cannot be renamed, the write fails.
// A write fails (false) when the folder is missing and cannot be created, is
// not writable, or the file itself is write-protected, or the new file cannot
// be written (a full disk); the old file then stays as it was. The reason is
// told on stderr ("settings: not saved: ...") and kept for lastError().
class RegFileSettingsStore : public SettingsStore {
public:
    RegFileSettingsStore(std::string machinePath, std::string userPath);
    ~RegFileSettingsStore() override;

    bool keyExists(SettingsRoot root, std::string_view key) const override;
    std::optional<SettingValue> readValue(SettingsRoot root, std::string_view key,
                                          std::string_view name) const override;
    std::vector<std::string> valueNames(SettingsRoot root, std::string_view key) const override;
    bool createKey(SettingsRoot root, std::string_view key) override;
    // Also false for a key, name or text holding a line break or a NUL
    // character (see RegDocument::canStore).
    bool writeValue(SettingsRoot root, std::string_view key, std::string_view name,
                    const SettingValue& value) override;
    bool deleteValue(SettingsRoot root, std::string_view key, std::string_view name) override;
    // Makes the file and its folder entry durable (fsync of both).
    bool flush(SettingsRoot root) override;
    std::string lastError(SettingsRoot root) const override;

    const std::string& path(SettingsRoot root) const;

private:
    class RootFile;

    const RootFile& file(SettingsRoot root) const;
    RootFile& file(SettingsRoot root);

    std::unique_ptr<RootFile> machine_;
    std::unique_ptr<RootFile> user_;
};

// $ADSL_MACHINE_SETTINGS, else /etc/zephrix-adsl/machine.reg.
std::string machineSettingsPath();
// $ADSL_USER_SETTINGS, else $XDG_CONFIG_HOME/zephrix-adsl/user.reg (~/.config when unset).
std::string userSettingsPath();

// Key path prefix of a root inside its file ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER").
std::string_view rootKeyName(SettingsRoot root);

// The settings of this machine and user: the file store with the paths above.
std::unique_ptr<SettingsStore> openSystemSettings();

} // namespace platform
