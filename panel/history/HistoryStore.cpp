/*
 * Keeps the line history in an SQLite file, with tables of samples, events and 15-minute and 1-day
 * bins. A writer takes an exclusive lock on a file beside the database. setUpSchema then checks
 * the database for damage and for its version and creates the tables. Each append is one
 * transaction that stores a sample, its events and its bin contributions, and the contributions
 * add to bins already stored. The read methods turn rows back into records, and prune deletes old
 * rows and shrinks the file. One column list serves the bins table's creation, insertion and
 * selection, which keeps their column orders the same.
 */
#include "HistoryStore.h"

#include "panel/modem/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <sqlite3.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace history {

namespace {

// 1: the samples' fields in columns of their own (never released);
// 2: packed into one column.
constexpr int kSchemaVersion = 2;
// How long a statement waits on a database locked by another connection before failing with a busy
// error.
constexpr int kBusyMillis = 5000;
constexpr Millis kDayMillis = 24LL * 3600 * 1000;

// A sample is stored as its time, its state (which the queries look at) and
// the rest packed little-endian at fixed offsets: one column to read per
// row keeps a month of samples quick to read back.
constexpr std::size_t kSampleBlobSize = 74;
namespace blob {
// Byte offsets in the blob: timeConnected at 12 takes 8 bytes up to 20, the four rates run from 20
// to 28, the counters from 42 to 66, and farDefects at 70 ends at 74, which is kSampleBlobSize.
constexpr std::size_t kRemoteReport = 0;
constexpr std::size_t kFailureCode = 4;
constexpr std::size_t kFailureKind = 8;
constexpr std::size_t kTimeConnected = 12;
constexpr std::size_t kBitRates = 20; // 4 x u16
constexpr std::size_t kModulation = 28;
constexpr std::size_t kCapacityDown = 32;
constexpr std::size_t kCapacityUp = 34;
constexpr std::size_t kMarginDown = 36;
constexpr std::size_t kMarginUp = 37;
constexpr std::size_t kAttenuationDown = 38;
constexpr std::size_t kAttenuationUp = 39;
constexpr std::size_t kPowerDown = 40;
constexpr std::size_t kPowerUp = 41;
constexpr std::size_t kCounters = 42; // 12 x u16
constexpr std::size_t kNearDefects = 66;
constexpr std::size_t kFarDefects = 70;
} // namespace blob

// The four ranges in the order bindBin and readBin walk them; each gives Min, Max, Sum and Count
// columns.
constexpr const char* kRangeNames[] = {"marginDown", "marginUp", "rateDown", "rateUp"};

// Owns one prepared statement and finalizes it on destruction; a failed prepare throws
// HistoryError with SQLite's message, and the bind methods return *this so that binds can be
// chained.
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

    // Needed before each reuse for another row: it rewinds the statement and sets every parameter
    // back to NULL.
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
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
        // SQLITE_DONE ends the rows with false, and any other code, such as busy or a constraint
        // error, throws.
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
    Statement& bindBlob(int index, std::span<const std::byte> bytes) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes when binding, so the caller's buffer (a
        // local array in bindSample) may end before step runs.
        sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // A NULL column gives an empty span; the span points into SQLite's memory and holds only until
    // the next step, reset or finalize.
    std::span<const std::byte> blob(int column) const {
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::span<const std::byte>(static_cast<const std::byte*>(data),
                                                 static_cast<std::size_t>(size))
                    : std::span<const std::byte>();
    }
    double real(int column) const { return sqlite3_column_double(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs statements that return no rows; the error text SQLite allocates is freed before the throw.
void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw HistoryError("history database: " + text);
    }
}

bool corruptCode(int rc) {
    // Extended result codes carry the primary code in the low byte, so the mask catches every
    // variant of corrupt and not-a-database.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// For example, 3 gives "?, ?, ?" and 0 gives an empty string.
std::string placeholders(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += i == 0 ? "?" : ", ?";
    }
    return out;
}

// Expects the columns as time, state, data, in that order, as the SELECTs in readSamples and
// querySample give them.
Sample readSample(const Statement& row) {
    Sample s;
    s.time = row.integer(0);
    s.modemState = static_cast<std::int32_t>(row.integer(1));
    const auto data = row.blob(2);
    if (data.size() != kSampleBlobSize) {
        return s; // not written by this program: the state alone
    }
    using namespace modem;
    s.remoteReport = readI32le(data, blob::kRemoteReport);
    s.failureCode = readI32le(data, blob::kFailureCode);
    s.failureKind = readI32le(data, blob::kFailureKind);
    s.timeConnected = readU64le(data, blob::kTimeConnected);
    for (std::size_t i = 0; i < s.bitRates.size(); ++i) {
        s.bitRates[i] = readU16le(data, blob::kBitRates + 2 * i);
    }
    s.modulation = readU32le(data, blob::kModulation);
    s.capacityDown = readU16le(data, blob::kCapacityDown);
    s.capacityUp = readU16le(data, blob::kCapacityUp);
    s.marginDown = readI8(data, blob::kMarginDown);
    s.marginUp = readI8(data, blob::kMarginUp);
    s.attenuationDown = readU8(data, blob::kAttenuationDown);
    s.attenuationUp = readU8(data, blob::kAttenuationUp);
    s.powerDown = readI8(data, blob::kPowerDown);
    s.powerUp = readI8(data, blob::kPowerUp);
    for (std::size_t i = 0; i < s.counters.size(); ++i) {
        s.counters[i] = readU16le(data, blob::kCounters + 2 * i);
    }
    s.nearDefects = readU32le(data, blob::kNearDefects);
    s.farDefects = readU32le(data, blob::kFarDefects);
    return s;
}

// Packs the fields at the blob offsets, mirroring readSample, then binds time, state and blob as
// parameters 1 to 3 of the samples INSERT.
void bindSample(Statement& insert, const Sample& s) {
    std::array<std::byte, kSampleBlobSize> bytes{};
    const std::span<std::byte> data(bytes);
    using namespace modem;
    writeI32le(data, blob::kRemoteReport, s.remoteReport);
    writeI32le(data, blob::kFailureCode, s.failureCode);
    writeI32le(data, blob::kFailureKind, s.failureKind);
    writeU64le(data, blob::kTimeConnected, s.timeConnected);
    for (std::size_t i = 0; i < s.bitRates.size(); ++i) {
        writeU16le(data, blob::kBitRates + 2 * i, s.bitRates[i]);
    }
    writeU32le(data, blob::kModulation, s.modulation);
    writeU16le(data, blob::kCapacityDown, s.capacityDown);
    writeU16le(data, blob::kCapacityUp, s.capacityUp);
    writeI8(data, blob::kMarginDown, s.marginDown);
    writeI8(data, blob::kMarginUp, s.marginUp);
    writeU8(data, blob::kAttenuationDown, s.attenuationDown);
    writeU8(data, blob::kAttenuationUp, s.attenuationUp);
    writeI8(data, blob::kPowerDown, s.powerDown);
    writeI8(data, blob::kPowerUp, s.powerUp);
    for (std::size_t i = 0; i < s.counters.size(); ++i) {
        writeU16le(data, blob::kCounters + 2 * i, s.counters[i]);
    }
    writeU32le(data, blob::kNearDefects, s.nearDefects);
    writeU32le(data, blob::kFarDefects, s.farDefects);
    insert.bind(1, s.time).bind(2, s.modemState).bindBlob(3, bytes);
}

// The bin columns in the one order that bindBin binds and readBin reads: start, end, d0 to d11,
// errored, showtime, retrains, then marginDownMin through rateUpCount; setUpSchema splits this
// list to build the table.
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
// 2 bounds + 12 deltas + 3 totals + 4 ranges × 4 parts = 33 columns, without size; this must match
// binColumns and bindBin.
constexpr int kBinColumnCount = 2 + 12 + 3 + 16;

// INSERT of a bin's contribution that adds to a bin already there.
std::string binUpsert() {
    // size is bound first, so VALUES takes 34 parameters; (size, start) is the primary key, so a
    // second contribution to the same bin takes the DO UPDATE path.
    std::string sql = "INSERT INTO bins (size, " + binColumns() + ") VALUES (?, " +
                      placeholders(kBinColumnCount) + ") ON CONFLICT (size, start) DO UPDATE SET ";
    // Deltas, seconds and retrains add, as in Bin::merge.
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
            // Mirrors Range::merge, so a side whose count is 0 gives way to the other and min or
            // max is used only when both sides hold values. The count is updated in the same SET,
            // but each expression reads the stored row's old values, so these tests see the count
            // before the addition. Example: marginDownMin = CASE WHEN marginDownCount = 0 THEN
            // excluded.marginDownMin WHEN excluded.marginDownCount = 0 THEN marginDownMin ELSE
            // min(marginDownMin, excluded.marginDownMin) END.
            sql += ", " + col + " = CASE WHEN " + count + " = 0 THEN excluded." + col +
                   " WHEN excluded." + count + " = 0 THEN " + col + " ELSE " + pick + "(" + col +
                   ", excluded." + col + ") END";
        }
        sql += ", " + name + "Sum = " + name + "Sum + excluded." + name + "Sum";
        sql += ", " + count + " = " + count + " + excluded." + count;
    }
    return sql;
}

// Binds parameters 1 to 34: size first, then every column in binColumns order; the unsigned
// counter deltas go in as signed 64-bit integers.
void bindBin(Statement& insert, BinSize size, const Bin& bin) {
    int i = 1;
    const auto put = [&](std::int64_t value) { insert.bind(i++, value); };
    put(static_cast<int>(size));
    put(bin.start);
    put(bin.end);
    for (const auto delta : bin.counterDeltas) {
        put(static_cast<std::int64_t>(delta));
    }
    // errored and showtime are the table's REAL columns.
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

// Reads from column 0 in binColumns order, so the SELECT must not include size.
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

// Write mode creates the folder, then takes a non-blocking exclusive flock on PATH.lock before
// opening, so a second writer fails at once with HistoryLocked; the lock lasts until destruction.
// Read mode opens read-only and takes no lock.
HistoryStore::HistoryStore(const std::string& path, Mode mode) : path_(path), mode_(mode) {
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::Write) {
        // Errors from creating the folder are ignored here; an unusable folder shows when the lock
        // file or the database cannot be opened.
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
    // With NOMUTEX the connection does no locking of its own, so one store must not be used from
    // several threads at once.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The open may leave a handle even when it fails, and that handle holds the error text; a
        // null handle means allocation failed.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        if (lockFd_ >= 0) {
            ::close(lockFd_);
        }
        if (corruptCode(rc)) {
            throw HistoryCorrupt(message);
        }
        throw HistoryError("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyMillis);
    if (mode == Mode::Write) {
        try {
            // A damaged, unreleased or newer file makes this throw; the handle and the lock are
            // released first, because the destructor does not run when a constructor throws.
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
        // A first row other than "ok" is treated as damage, as is a corrupt result code from
        // prepare or step; an empty verdict falls back to SQLite's error message.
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
            throw HistoryCorrupt(verdict.empty() ? sqlite3_errmsg(db_) : verdict);
        }
    }
    // user_version is 0 on a fresh file, so 0 means the tables are still to be created.
    int version = 0;
    {
        Statement query(db_, "PRAGMA user_version");
        if (query.step()) {
            version = static_cast<int>(query.integer(0));
        }
    }
    if (version == 1) {
        throw HistoryCorrupt("a history of an unreleased development layout");
    }
    if (version > kSchemaVersion) {
        throw HistoryError(path_ + " was written by a newer version (schema " +
                           std::to_string(version) + ")");
    }
    // auto_vacuum takes effect only if it is set before the first table is created, so it comes
    // before the CREATE statements.
    exec(db_, "PRAGMA auto_vacuum = INCREMENTAL");
    exec(db_, "PRAGMA journal_mode = WAL");
    // With the log, NORMAL loses nothing committed when the process dies;
    // only a power failure may take the last transactions.
    exec(db_, "PRAGMA synchronous = NORMAL");
    if (version == 0) {
        std::string binTable = "CREATE TABLE IF NOT EXISTS bins (size INTEGER NOT NULL";
        const std::string columns = binColumns();
        std::size_t from = 0;
        // Splits the list at ", " and gives errored and showtime the REAL type and every other
        // column INTEGER; for example, "start, end" adds ", start INTEGER NOT NULL, end INTEGER
        // NOT NULL".
        while (from < columns.size()) {
            std::size_t comma = columns.find(", ", from);
            const std::string name =
                columns.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const bool real = name == "errored" || name == "showtime";
            binTable += ", " + name + (real ? " REAL NOT NULL" : " INTEGER NOT NULL");
            from = comma == std::string::npos ? columns.size() : comma + 2;
        }
        binTable += ", PRIMARY KEY (size, start)) WITHOUT ROWID";
        const std::string sampleTable = "CREATE TABLE IF NOT EXISTS samples (time INTEGER PRIMARY "
                                        "KEY, state INTEGER NOT NULL, data BLOB NOT NULL)";
        // BEGIN IMMEDIATE takes the write lock first, and the tables and user_version commit
        // together, so the version becomes kSchemaVersion only along with the tables.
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
    Statement query(
        db_, "SELECT time, state, data FROM samples WHERE time >= ? AND time < ? ORDER BY time");
    query.bind(1, since).bind(2, until);
    std::vector<Sample> out;
    // A month at the default interval is some 260 000 samples: one allocation.
    if (until > since) {
        // One slot for each 10 000 ms of the span plus one, at most 300 000; a 30-day span of 2
        // 592 000 000 ms gives 259 201. A span of zero or less reserves nothing and matches no
        // rows.
        out.reserve(
            static_cast<std::size_t>(std::min<Millis>((until - since) / 10'000 + 1, 300'000)));
    }
    while (query.step()) {
        out.push_back(readSample(query));
    }
    return out;
}

std::vector<Bin> HistoryStore::readBins(BinSize size, Millis since, Millis until) const {
    std::vector<Bin> out;
    // Raw is not a stored bin size, so it returns empty without a query.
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
        // kind holds the enum's integer value as append wrote it, and it is cast back without a
        // check.
        out.push_back({query.integer(0), static_cast<EventKind>(query.integer(1)),
                       static_cast<std::int32_t>(query.integer(2)),
                       static_cast<std::int32_t>(query.integer(3))});
    }
    return out;
}

std::optional<Sample> HistoryStore::querySample(const char* where) const {
    // The clause is pasted into the SQL text rather than bound, so callers pass fixed strings.
    Statement query(db_, std::string("SELECT time, state, data FROM samples ") + where +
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
    // 9 is kShowtime, the value Sample::showtime tests for.
    return querySample("WHERE state = 9");
}

void HistoryStore::append(const Sample& sample, const std::vector<Event>& events,
                          const std::vector<Bin>& quarterContributions,
                          const std::vector<Bin>& dayContributions) {
    // Wraps the one sample as a single entry, so both overloads share one transaction path.
    append({Entry{sample, events, quarterContributions, dayContributions}});
}

void HistoryStore::append(const std::vector<Entry>& entries) {
    if (mode_ != Mode::Write) {
        throw HistoryError(path_ + " is open for reading only");
    }
    // Either all entries are stored or none, because any throw below rolls the whole batch back.
    exec(db_, "BEGIN IMMEDIATE");
    try {
        // time is the primary key, so a sample at a time already stored replaces the old row,
        // while its events and bin contributions are still added.
        Statement insert(db_,
                         "INSERT OR REPLACE INTO samples (time, state, data) VALUES (?, ?, ?)");
        Statement addEvent(db_,
                           "INSERT INTO events (time, kind, code, previous) VALUES (?, ?, ?, ?)");
        Statement addBin(db_, binUpsert());
        for (const Entry& entry : entries) {
            insert.reset();
            bindSample(insert, entry.sample);
            insert.step();
            for (const Event& event : entry.events) {
                addEvent.reset();
                addEvent.bind(1, event.time)
                    .bind(2, static_cast<int>(event.kind))
                    .bind(3, event.code)
                    .bind(4, event.previous);
                addEvent.step();
            }
            // For each entry, quarter contributions are upserted before day contributions.
            for (const auto& [size, bins] : {std::pair{BinSize::Quarter, &entry.quarters},
                                             std::pair{BinSize::Day, &entry.days}}) {
                for (const Bin& bin : *bins) {
                    addBin.reset();
                    bindBin(addBin, size, bin);
                    addBin.step();
                }
            }
        }
        exec(db_, "COMMIT");
    } catch (...) {
        // The result of the rollback is ignored, so the exception being handled is the one that
        // propagates.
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
        // Cut-off: with the default rawDays of 7, samples before now − 604 800 000 ms go.
        samples.bind(1, now - retention.rawDays * kDayMillis).step();
        // Events are kept as long as the bins they explain.
        Statement events(db_, "DELETE FROM events WHERE time < ?");
        events.bind(1, now - retention.quarterDays * kDayMillis).step();
        // A bin goes only when its end is at or before the cut-off, so a bin that straddles it is
        // kept.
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
    // XDG_STATE_HOME counts only if it is an absolute path; with no usable HOME either, the base
    // is /tmp.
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
    // The stamp is in local time; if the name is taken, -1, -2 and so on are appended until a name
    // is free.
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
    // A failed rename returns empty and leaves the file where it was.
    if (error) {
        return {};
    }
    // The -wal and -shm files move only after the database itself has moved, under the same stamp,
    // and failures there are ignored.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path + suffix, ignored)) {
            std::filesystem::rename(path + suffix, target + suffix, ignored);
        }
    }
    return target;
}

} // namespace history
