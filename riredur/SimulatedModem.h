#pragma once

// The simulated modem behind the fourteen exported operations. One instance
// per process; every operation reads the scenario and the shared line state
// afresh, so processes sharing a state folder see the same line.

#include "Activation.h"
#include "Chaos.h"
#include "LineModel.h"
#include "LineState.h"
#include "Scenario.h"
#include "StateStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace riredur {

// What the line is provisioned with.
struct LineSetup {
    std::uint32_t modulation = 2;  // as the line reports it (ModulationCode)
    std::vector<Circuit> circuits; // the circuits that answer OAM loopback cells
    bool operator==(const LineSetup&) const = default;
};

class SimulatedModem {
public:
    static SimulatedModem& instance();

    std::int32_t openAdsl();
    std::int32_t closeAdsl();
    std::int32_t initAdsl();
    std::int32_t exitAdsl();
    std::int32_t getStateInfo(void* record);
    std::int32_t getState();
    std::int32_t getData(std::int32_t selector, void* record);
    std::int32_t getManufInfo(void* record);
    std::int32_t getIconInfo(void* record);
    std::int32_t start();
    std::int32_t stop();
    std::int32_t oamCtrl(void* record);
    std::int32_t taskBarRun();
    std::int32_t taskBarExit();

    // Forgets the line; it starts afresh, as after the modem came up.
    void reset();
    // Circuits that answer OAM loopback cells; replaces the default 8/35.
    void provision(const std::vector<Circuit>& circuits);
    void setModulation(std::uint32_t modulation);

    // The modulation the line reports and every circuit answering loopback
    // cells (the provisioned ones, then the scenario's).
    LineSetup setup();
    // Provisions the modulation and the circuits (which replace the
    // provisioned ones) and retrains as a modem given a new configuration
    // does: the line goes down (blocking for the stop delay), stays down while
    // the driver loads the configuration (the reload delay) and trains afresh.
    void reinstall(const LineSetup& setup);

    // Appends a line to the call trace named by RIREDUR_TRACE, if any.
    static void trace(const std::string& line);

private:
    // Everything one call needs to know, taken at its start.
    struct Moment {
        Scenario scenario;
        LineConfig config;
        std::uint32_t modulation = 2;
        double now = 0.0;
        LineState state;
        LineStatus status;           // as simulated
        std::int32_t modemState = 0; // as reported (a pinned state wins)
        bool showtime = false;       // line data is live
        std::uint64_t timeConnected = 0;
        double errorSeconds = 0.0; // showtime over which errors accumulated
    };

    // The chaos line's action for this call, its delay already waited.
    ChaosAction chaos(ChaosCall call);
    Moment moment();
    Moment momentOf(Scenario scenario, LineState state);
    Scenario currentScenario();
    StateStore& store();
    const LineProfile& profile(const LineConfig& config);
    std::array<std::uint64_t, kErrorCounterCount> errorCounts(const Moment& now);
    std::vector<Circuit> provisioned(const Moment& now) const;

    std::mutex mutex_;
    std::unique_ptr<StateStore> store_;
    std::string storeFolder_;
    std::unique_ptr<LineProfile> profile_;
    LineConfig profileConfig_;
    std::vector<std::string> warned_;
    ChaosLine chaos_;
};

} // namespace riredur
