#include "HistoryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace history {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyMillis = 5000;
constexpr Millis kDayMillis = 24LL * 3600 * 1000;

// The sample's columns after time, in the order of bindSample and readSample.
constexpr const char* kSampleColumns =
    "state, report, failureCode, failureKind, connected, rate0, rate1, rate2, rate3, "
    "modulation, capacityDown, capacityUp, marginDown, marginUp, attenuationDown, "
    "attenuationUp, powerDown, powerUp, c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, "
    "nearDefects, farDefects";
constexpr int kSampleColumnCount = 32;

constexpr const char* kRangeNames[] = {"marginDown", "marginUp", "rateDown", "rateUp"};

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            throw HistoryError(std::string("history database: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    Statement& bindReal(int index, double value) {
        sqlite3_bind_double(stmt_, index, value);
        return *this;
    }
    // True while there is a row.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            throw HistoryError(std::string("history database: ") +
                               sqlite3_errmsg(sqlite3_db_handle(stmt_)));
        }
        return false;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw HistoryError("history database: " + text);
    }
}

bool corruptCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string placeholders(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += i == 0 ? "?" : ", ?";
    }
    return out;
}

Sample readSample(const Statement& row) {
    Sample s;
    int c = 0;
    s.time = row.integer(c++);
    s.modemState = static_cast<std::int32_t>(row.integer(c++));
    s.remoteReport = static_cast<std::int32_t>(row.integer(c++));
    s.failureCode = static_cast<std::int32_t>(row.integer(c++));
    s.failureKind = static_cast<std::int32_t>(row.integer(c++));
    s.timeConnected = static_cast<std::uint64_t>(row.integer(c++));
    for (auto& rate : s.bitRates) {
        rate = static_cast<std::uint16_t>(row.integer(c++));
    }
    s.modulation = static_cast<std::uint32_t>(row.integer(c++));
    s.capacityDown = static_cast<std::uint16_t>(row.integer(c++));
    s.capacityUp = static_cast<std::uint16_t>(row.integer(c++));
    s.marginDown = static_cast<std::int8_t>(row.integer(c++));
    s.marginUp = static_cast<std::int8_t>(row.integer(c++));
    s.attenuationDown = static_cast<std::uint8_t>(row.integer(c++));
    s.attenuationUp = static_cast<std::uint8_t>(row.integer(c++));
    s.powerDown = static_cast<std::int8_t>(row.integer(c++));
    s.powerUp = static_cast<std::int8_t>(row.integer(c++));
    for (auto& counter : s.counters) {
        counter = static_cast<std::uint16_t>(row.integer(c++));
    }
    s.nearDefects = static_cast<std::uint32_t>(row.integer(c++));
    s.farDefects = static_cast<std::uint32_t>(row.integer(c++));
    return s;
}

void bindSample(Statement& insert, const Sample& s) {
    int i = 1;
    const auto put = [&](std::int64_t value) { insert.bind(i++, value); };
    put(s.time);
    put(s.modemState);
    put(s.remoteReport);
    put(s.failureCode);
    put(s.failureKind);
    // Ticks fit a signed 64-bit column for some 29 000 years.
    put(static_cast<std::int64_t>(s.timeConnected));
    for (const auto rate : s.bitRates) {
        put(rate);
    }
    for (const std::int64_t value :
         {std::int64_t{s.modulation}, std::int64_t{s.capacityDown}, std::int64_t{s.capacityUp},
          std::int64_t{s.marginDown}, std::int64_t{s.marginUp}, std::int64_t{s.attenuationDown},
          std::int64_t{s.attenuationUp}, std::int64_t{s.powerDown}, std::int64_t{s.powerUp}}) {
        put(value);
    }
    for (const auto counter : s.counters) {
        put(counter);
    }
    put(s.nearDefects);
    put(s.farDefects);
}

std::string binColumns() {
    std::string out = "start, end";
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        out += ", d" + std::to_string(i);
    }
    out += ", errored, showtime, retrains";
    for (const char* name : kRangeNames) {
        for (const char* part : {"Min", "Max", "Sum", "Count"}) {
            out += std::string(", ") + name + part;
        }
    }
    return out;
}
constexpr int kBinColumnCount = 2 + 12 + 3 + 16;

// INSERT of a bin's contribution that adds to a bin already there.
std::string binUpsert() {
    std::string sql = "INSERT INTO bins (size, " + binColumns() + ") VALUES (?, " +
                      placeholders(kBinColumnCount) + ") ON CONFLICT (size, start) DO UPDATE SET ";
    for (std::size_t i = 0; i < kCounterCount; ++i) {
        const std::string d = "d" + std::to_string(i);
        sql += d + " = " + d + " + excluded." + d + ", ";
    }
    sql += "errored = errored + excluded.errored, showtime = showtime + excluded.showtime, "
           "retrains = retrains + excluded.retrains";
    for (const std::string name : kRangeNames) {
        const std::string count = name + "Count";
        for (const char* part : {"Min", "Max"}) {
            const std::string col = name + part;
            const char* pick = std::string_view(part) == "Min" ? "min" : "max";
            sql += ", " + col + " = CASE WHEN " + count + " = 0 THEN excluded." + col +
                   " WHEN excluded." + count + " = 0 THEN " + col + " ELSE " + pick + "(" + col +
                   ", excluded." + col + ") END";
        }
        sql += ", " + name + "Sum = " + name + "Sum + excluded." + name + "Sum";
        sql += ", " + count + " = " + count + " + excluded." + count;
    }
    return sql;
}

void bindBin(Statement& insert, BinSize size, const Bin& bin) {
    int i = 1;
    const auto put = [&](std::int64_t value) { insert.bind(i++, value); };
    put(static_cast<int>(size));
    put(bin.start);
    put(bin.end);
    for (const auto delta : bin.counterDeltas) {
        put(static_cast<std::int64_t>(delta));
    }
    insert.bindReal(i++, bin.erroredSeconds);
    insert.bindReal(i++, bin.showtimeSeconds);
    put(bin.retrains);
    for (const Range* range : {&bin.marginDown, &bin.marginUp, &bin.rateDown, &bin.rateUp}) {
        put(range->min);
        put(range->max);
        put(range->sum);
        put(range->count);
    }
}

Bin readBin(const Statement& row) {
    Bin bin;
    int c = 0;
    bin.start = row.integer(c++);
    bin.end = row.integer(c++);
    for (auto& delta : bin.counterDeltas) {
        delta = static_cast<std::uint64_t>(row.integer(c++));
    }
    bin.erroredSeconds = row.real(c++);
    bin.showtimeSeconds = row.real(c++);
    bin.retrains = row.integer(c++);
    for (Range* range : {&bin.marginDown, &bin.marginUp, &bin.rateDown, &bin.rateUp}) {
        range->min = row.integer(c++);
        range->max = row.integer(c++);
        range->sum = row.integer(c++);
        range->count = row.integer(c++);
    }
    return bin;
}

} // namespace

HistoryStore::HistoryStore(const std::string& path, Mode mode) : path_(path), mode_(mode) {
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::Write) {
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder, ignored);
        }
        const std::string lockPath = path + ".lock";
        lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ < 0) {
            throw HistoryError("cannot open " + lockPath + ": " + std::strerror(errno));
        }
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(lockFd_);
            lockFd_ = -1;
            throw HistoryLocked("another recorder writes " + path);
        }
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        if (lockFd_ >= 0) {
            ::close(lockFd_);
        }
        if (corruptCode(rc)) {
            throw HistoryCorrupt(path + ": " + message);
        }
        throw HistoryError("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyMillis);
    if (mode == Mode::Write) {
        try {
            setUpSchema();
        } catch (const HistoryError& error) {
            sqlite3_close(db_);
            db_ = nullptr;
            ::close(lockFd_);
            lockFd_ = -1;
            throw;
        }
    }
}

HistoryStore::~HistoryStore() {
    sqlite3_close(db_);
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

void HistoryStore::setUpSchema() {
    // A file that is no database, or a damaged one, shows here.
    {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        std::string verdict;
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(check, 0);
                verdict = text ? reinterpret_cast<const char*>(text) : "";
            }
        }
        sqlite3_finalize(check);
        if (corruptCode(rc) || (rc == SQLITE_ROW && verdict != "ok")) {
            throw HistoryCorrupt(path_ + ": " + (verdict.empty() ? sqlite3_errmsg(db_) : verdict));
        }
    }
    int version = 0;
    {
        Statement query(db_, "PRAGMA user_version");
        if (query.step()) {
            version = static_cast<int>(query.integer(0));
        }
    }
    if (version > kSchemaVersion) {
        throw HistoryError(path_ + " was written by a newer version (schema " +
                           std::to_string(version) + ")");
    }
    exec(db_, "PRAGMA auto_vacuum = INCREMENTAL");
    exec(db_, "PRAGMA journal_mode = WAL");
    // With the log, NORMAL loses nothing committed when the process dies;
    // only a power failure may take the last transactions.
    exec(db_, "PRAGMA synchronous = NORMAL");
    if (version == 0) {
        std::string binTable = "CREATE TABLE IF NOT EXISTS bins (size INTEGER NOT NULL";
        std::string columns = binColumns();
        std::size_t from = 0;
        while (from < columns.size()) {
            std::size_t comma = columns.find(", ", from);
            const std::string name =
                columns.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const bool real = name == "errored" || name == "showtime";
            binTable += ", " + name + (real ? " REAL NOT NULL" : " INTEGER NOT NULL");
            from = comma == std::string::npos ? columns.size() : comma + 2;
        }
        binTable += ", PRIMARY KEY (size, start)) WITHOUT ROWID";
        std::string sampleTable = "CREATE TABLE IF NOT EXISTS samples (time INTEGER PRIMARY KEY";
        columns = kSampleColumns;
        from = 0;
        while (from < columns.size()) {
            std::size_t comma = columns.find(", ", from);
            sampleTable += ", " +
                           columns.substr(from, comma == std::string::npos ? std::string::npos
                                                                           : comma - from) +
                           " INTEGER NOT NULL";
            from = comma == std::string::npos ? columns.size() : comma + 2;
        }
        sampleTable += ")";
        exec(db_, "BEGIN IMMEDIATE");
        exec(db_, sampleTable);
        exec(db_, "CREATE TABLE IF NOT EXISTS events (time INTEGER NOT NULL, kind INTEGER NOT "
                  "NULL, code INTEGER NOT NULL, previous INTEGER NOT NULL)");
        exec(db_, "CREATE INDEX IF NOT EXISTS eventsByTime ON events (time)");
        exec(db_, binTable);
        exec(db_, "PRAGMA user_version = " + std::to_string(kSchemaVersion));
        exec(db_, "COMMIT");
    }
}

std::vector<Sample> HistoryStore::readSamples(Millis since, Millis until) const {
    Statement query(db_, std::string("SELECT time, ") + kSampleColumns +
                             " FROM samples WHERE time >= ? AND time < ? ORDER BY time");
    query.bind(1, since).bind(2, until);
    std::vector<Sample> out;
    while (query.step()) {
        out.push_back(readSample(query));
    }
    return out;
}

std::vector<Bin> HistoryStore::readBins(BinSize size, Millis since, Millis until) const {
    std::vector<Bin> out;
    if (size == BinSize::Raw) {
        return out;
    }
    Statement query(db_,
                    "SELECT " + binColumns() +
                        " FROM bins WHERE size = ? AND start >= ? AND start < ? ORDER BY start");
    query.bind(1, static_cast<int>(size)).bind(2, since).bind(3, until);
    while (query.step()) {
        out.push_back(readBin(query));
    }
    return out;
}

std::vector<Event> HistoryStore::readEvents(Millis since, Millis until) const {
    Statement query(db_, "SELECT time, kind, code, previous FROM events WHERE time >= ? AND "
                         "time < ? ORDER BY time, rowid");
    query.bind(1, since).bind(2, until);
    std::vector<Event> out;
    while (query.step()) {
        out.push_back({query.integer(0), static_cast<EventKind>(query.integer(1)),
                       static_cast<std::int32_t>(query.integer(2)),
                       static_cast<std::int32_t>(query.integer(3))});
    }
    return out;
}

std::optional<Sample> HistoryStore::querySample(const char* where) const {
    Statement query(db_, std::string("SELECT time, ") + kSampleColumns + " FROM samples " + where +
                             " ORDER BY time DESC LIMIT 1");
    if (!query.step()) {
        return std::nullopt;
    }
    return readSample(query);
}

std::optional<Sample> HistoryStore::lastSample() const {
    return querySample("");
}

std::optional<Sample> HistoryStore::lastShowtimeSample() const {
    return querySample("WHERE state = 9");
}

void HistoryStore::append(const Sample& sample, const std::vector<Event>& events,
                          const std::vector<Bin>& quarterContributions,
                          const std::vector<Bin>& dayContributions) {
    if (mode_ != Mode::Write) {
        throw HistoryError(path_ + " is open for reading only");
    }
    exec(db_, "BEGIN IMMEDIATE");
    try {
        Statement insert(db_, std::string("INSERT OR REPLACE INTO samples (time, ") +
                                  kSampleColumns + ") VALUES (" +
                                  placeholders(kSampleColumnCount + 1) + ")");
        bindSample(insert, sample);
        insert.step();
        for (const Event& event : events) {
            Statement add(db_,
                          "INSERT INTO events (time, kind, code, previous) VALUES (?, ?, ?, ?)");
            add.bind(1, event.time)
                .bind(2, static_cast<int>(event.kind))
                .bind(3, event.code)
                .bind(4, event.previous);
            add.step();
        }
        const std::string upsert = binUpsert();
        for (const auto& [size, bins] : {std::pair{BinSize::Quarter, &quarterContributions},
                                         std::pair{BinSize::Day, &dayContributions}}) {
            for (const Bin& bin : *bins) {
                Statement add(db_, upsert);
                bindBin(add, size, bin);
                add.step();
            }
        }
        exec(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void HistoryStore::prune(Millis now, const Retention& retention) {
    if (mode_ != Mode::Write) {
        throw HistoryError(path_ + " is open for reading only");
    }
    exec(db_, "BEGIN IMMEDIATE");
    try {
        Statement samples(db_, "DELETE FROM samples WHERE time < ?");
        samples.bind(1, now - retention.rawDays * kDayMillis).step();
        // Events are kept as long as the bins they explain.
        Statement events(db_, "DELETE FROM events WHERE time < ?");
        events.bind(1, now - retention.quarterDays * kDayMillis).step();
        Statement bins(db_, "DELETE FROM bins WHERE size = ? AND end <= ?");
        bins.bind(1, static_cast<int>(BinSize::Quarter))
            .bind(2, now - retention.quarterDays * kDayMillis)
            .step();
        Statement days(db_, "DELETE FROM bins WHERE size = ? AND end <= ?");
        days.bind(1, static_cast<int>(BinSize::Day))
            .bind(2, now - static_cast<Millis>(retention.dayDays) * kDayMillis)
            .step();
        exec(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Free pages go back to the file system, so the file follows the data.
    exec(db_, "PRAGMA incremental_vacuum");
    exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string defaultHistoryPath() {
    std::filesystem::path base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "state";
    } else {
        base = "/tmp";
    }
    return (base / "zephrix-adsl" / "history.sqlite").string();
}

std::string moveAsideCorrupt(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &local);
    std::string target = path + ".corrupt-" + stamp;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored)) {
            std::filesystem::rename(path + suffix, target + suffix, ignored);
        }
    }
    return target;
}

} // namespace history
