// adslstat: prints what the panel's pages show, from the terminal.
//
//   adslstat                    one reading as text
//   adslstat --json             one reading as JSON
//   adslstat --watch [SECONDS]  a reading every SECONDS (default 1), in place
//   adslstat oam VPI/VCI [--seconds N]  the OAM F5 loopback test on a circuit
//   adslstat record             samples the line into the history database
//   adslstat history, events    what the history holds
//   adslstat metrics [--output FILE]    one reading for monitoring stacks
//   adslstat serve [--listen ADDR:PORT] the same over HTTP at /metrics

#include "HistoryCommand.h"
#include "MetricsCommand.h"
#include "OamCommand.h"
#include "ReadingCommand.h"
#include "RecordCommand.h"
#include "ServeCommand.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "oam") {
        return adslstat::oamMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "record") {
        return adslstat::recordMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "history") {
        return adslstat::historyMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "events") {
        return adslstat::eventsMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "metrics") {
        return adslstat::metricsMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    if (argc > 1 && std::string(argv[1]) == "serve") {
        return adslstat::serveMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    return adslstat::runReading(argc, argv);
}
