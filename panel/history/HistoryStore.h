#pragma once

// The line history in SQLite: raw samples, events and the 15-minute and
// 1-day bins. One process writes (the recorder, which holds the writer lock
// file beside the database); any number read at the same time, since the
// database runs in write-ahead-log mode and readers never lock it out.

#include "HistoryRecords.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace history {

// How long each kind of record is kept, in days.
struct Retention {
    int rawDays = 7;
    int quarterDays = 90;
    int dayDays = 5 * 366;
};

class HistoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The file is there but is no usable history database.
class HistoryCorrupt : public HistoryError {
public:
    using HistoryError::HistoryError;
};
// Another process writes this database already.
class HistoryLocked : public HistoryError {
public:
    using HistoryError::HistoryError;
};

class HistoryStore {
public:
    enum class Mode { Read, Write };

    // Opens the database at path. Read: the file must exist (HistoryError
    // otherwise); nothing is ever written. Write: the folder and the file are
    // created as needed and the schema set up; a file that is not a usable
    // database throws HistoryError (see moveAsideCorrupt).
    HistoryStore(const std::string& path, Mode mode);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Reading, in time order; since and until in milliseconds since the
    // epoch, since inclusive, until exclusive.
    std::vector<Sample> readSamples(Millis since, Millis until) const;
    // Bins whose start lies in [since, until); BinSize::Raw gives none.
    std::vector<Bin> readBins(BinSize size, Millis since, Millis until) const;
    std::vector<Event> readEvents(Millis since, Millis until) const;
    // The newest sample, and the newest one in showtime, if any.
    std::optional<Sample> lastSample() const;
    std::optional<Sample> lastShowtimeSample() const;

    // Writing (Mode::Write only), each call one transaction: the sample, the
    // events it brought and its contributions to the bins.
    void append(const Sample& sample, const std::vector<Event>& events,
                const std::vector<Bin>& quarterContributions,
                const std::vector<Bin>& dayContributions);
    // Many samples with what they brought, in one transaction (imports, tests).
    struct Entry {
        Sample sample;
        std::vector<Event> events;
        std::vector<Bin> quarters;
        std::vector<Bin> days;
    };
    void append(const std::vector<Entry>& entries);
    // Deletes what is older than the retention allows, counted back from now.
    void prune(Millis now, const Retention& retention);

    const std::string& path() const { return path_; }

private:
    void setUpSchema();

    std::optional<Sample> querySample(const char* sql) const;

    std::string path_;
    Mode mode_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
};

// The history database of this user: $XDG_STATE_HOME/zephrix-adsl/history.sqlite,
// or ~/.local/state/zephrix-adsl/history.sqlite.
std::string defaultHistoryPath();

// Moves a database that cannot be used aside (with its -wal and -shm files)
// to PATH.corrupt-YYYYmmddTHHMMSS; returns the new name, empty on failure.
std::string moveAsideCorrupt(const std::string& path);

} // namespace history
