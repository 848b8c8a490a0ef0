// riredur-sim: looks at and controls the simulated line that every program
// of the suite shares, and sends the suite's shutdown broadcast.

#include "panel/modem/Conversions.h"
#include "panel/modem/LinkPanelStrings.h"
#include "panel/modem/Records.h"
#include "panel/modem/TextIds.h"
#include "riredur/Chaos.h"
#include "riredur/LineClock.h"
#include "riredur/Scenario.h"
#include "riredur/SimulatedModem.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef RIREDUR_SIM_HAVE_DBUS
#include "platform/BroadcastProtocol.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

using riredur::SimulatedModem;

// Exit code for wrong usage. Failures at run time, such as an unreachable bus or a state folder
// that cannot be written, return 1 instead, so callers and tests can tell the two apart.
constexpr int kUsage = 2;

// Prints the same text to either stream: main sends it to stdout for an explicit help request
// (exit 0) and to stderr after a missing or wrong command (exit 2).
void printHelp(std::FILE* out) {
    std::fputs(
        "Usage: riredur-sim COMMAND\n"
        "Looks at and controls the simulated ADSL line shared by every program of the suite\n"
        "(state folder: $RIREDUR_STATE_DIR, else $XDG_RUNTIME_DIR/riredur-sim).\n"
        "\n"
        "Commands:\n"
        "  status                  the line state, rates, margins and attenuation, the\n"
        "                          modulation and the circuits, one per line\n"
        "  start                   start line activation (MswStart)\n"
        "  stop                    stop line activation (MswStop; blocks about a second)\n"
        "  reset                   forget the line: it starts afresh, as after power-up\n"
        "  broadcast WPARAM LPARAM send the suite's registered message on the D-Bus session bus\n"
        "                          (decimal or 0x hex; 3 0x46484C50 closes the suite's windows)\n"
        "  provision VPI/VCI ...   circuits that answer OAM F5 loopback cells (default 8/35)\n"
        "  modulation CODE         the line's modulation: 1 ANSI, 2 G.dmt, 8 G.Lite, 256 ETSI,\n"
        "                          512 G.dmt Annex B\n"
        "  chaos SEED[,RATE]       the line misbehaves, reproducibly from SEED, in RATE (0..1,\n"
        "                          default 0.1) of the calls: failures, random records and\n"
        "                          states, slow calls, a 10 s stop\n"
        "  chaos off               the line behaves again\n"
        "  --help                  this text\n"
        "  --version               the version of the suite\n"
        "\n"
        "ADSL_TIME_SCALE=N given to start or reset makes the line run N times faster than\n"
        "real time from then on, for every program on it (1 returns to real time).\n"
        "RIREDUR_CHAOS=SEED[,RATE] makes the line misbehave for one program only.\n",
        out);
}

// Copies the panel text for a text id into an owned string, so it can be compared to other strings
// and passed on through c_str().
std::string text(int id) {
    return std::string(modem::linkPanelText(id));
}

// What the line is provisioned with: "modulation: G.dmt (2)", "circuits: 8/35, 0/38".
void printSetup() {
    // The time scale line appears only when the pace differs from real time, so a line at scale 1
    // shows no "time scale" line at all.
    if (const double scale = riredur::timeScale(); scale != 1.0) {
        std::printf("time scale: %g\n", scale);
    }
    // Printed only when chaosInForce finds a setting for the state folder; chaosText gives the
    // SEED,RATE form, e.g. "chaos: 77,1".
    if (const auto chaos = riredur::chaosInForce(riredur::stateFolder())) {
        std::printf("chaos: %s\n", riredur::chaosText(*chaos).c_str());
    }
    const riredur::LineSetup setup = SimulatedModem::instance().setup();
    std::string modulationText = text(modem::ModulationTextId(setup.modulation));
    // A modulation code without its own text comes back as a single space; status then prints
    // "unknown" next to the raw code.
    if (modulationText == " ") {
        modulationText = "unknown";
    }
    // Both the name and the raw code are printed, e.g. "modulation: G.dmt (2)", so codes without a
    // name still show their value.
    std::printf("modulation: %s (%u)\n", modulationText.c_str(),
                static_cast<unsigned>(setup.modulation));
    std::printf("circuits: %s\n", riredur::circuitListText(setup.circuits).c_str());
}

// Prints the line as one "name: value" line each. When the state record cannot be read, it prints
// only the no-state text, the failure and the setup. In both cases the exit code is 0, because a
// line that cannot report is itself a state worth showing.
int status() {
    SimulatedModem& line = SimulatedModem::instance();
    std::array<std::byte, modem::kMswStateInfoSize> stateBytes{};
    const std::int32_t result = line.getStateInfo(stateBytes.data());
    if (result != 0) {
        std::printf("state: %s\n", text(modem::StateTextId(-1)).c_str());
        // A result of -1 is shown as failure code -5 with kind -1. Any other nonzero result is
        // passed on as the failure code with kind -1.
        std::printf("failure: %s\n",
                    text(modem::FailureTextId(result == -1 ? -5 : result, -1)).c_str());
        printSetup();
        return 0;
    }
    const auto state = modem::MswStateInfo::decode(stateBytes);
    std::printf("state: %s\n", text(modem::StateTextId(state.modemState)).c_str());
    std::printf("remote report: %s\n", text(modem::RemoteReportTextId(state.remoteReport)).c_str());
    std::printf("failure: %s\n",
                text(modem::FailureTextId(state.failureCode, state.failureKind)).c_str());
    std::printf("time connected: %s\n", modem::formatTimeConnected(state.timeConnected).c_str());

    // Rates and line data stay zero unless the line is in showtime. A single failed rate read
    // leaves only its own slot at zero.
    std::uint16_t rates[4] = {};
    std::array<std::byte, modem::kNearEndLineDataSize> nearBytes{};
    std::array<std::byte, modem::kFarEndLineDataSize> farBytes{};
    if (state.modemState == modem::kShowtimeL0) {
        // Selectors 6 to 9 fill rates[0] to rates[3] in that order: near fast, far fast, near
        // interleaved, far interleaved.
        for (std::int32_t selector = 6; selector <= 9; ++selector) {
            std::array<std::byte, modem::kBitRateSize> rate{};
            if (line.getData(selector, rate.data()) == 0) {
                rates[selector - 6] = modem::decodeBitRate(rate);
            }
        }
        // A failed read may have left part of a record behind, so the whole buffer is zeroed
        // again. Decoding then sees the same bytes as for a line that is not in showtime.
        if (line.getData(4, nearBytes.data()) != 0) {
            nearBytes.fill(std::byte{0});
        }
        if (line.getData(5, farBytes.data()) != 0) {
            farBytes.fill(std::byte{0});
        }
    }
    // Decoded in every state: outside showtime both buffers are still value-initialised zeros.
    const auto directions = modem::mapLineDirections(modem::NearEndLineData::decode(nearBytes),
                                                     modem::FarEndLineData::decode(farBytes));
    // Selectors 6..9: near fast, far fast, near interleaved, far interleaved.
    std::printf("downstream rate: %u kbps fast, %u kbps interleaved\n",
                static_cast<unsigned>(rates[0]), static_cast<unsigned>(rates[2]));
    // The far end's rates (slots 1 and 3) are shown as upstream, just as the near end's slots 0
    // and 2 are shown as downstream.
    std::printf("upstream rate: %u kbps fast, %u kbps interleaved\n",
                static_cast<unsigned>(rates[1]), static_cast<unsigned>(rates[3]));
    // Prints four values per direction at the panel's precision, each on its own line starting
    // with the direction's name (e.g. "upstream margin: "), which the tests search for.
    const auto printDirection = [](const char* name, const modem::LineDirection& direction) {
        const auto texts = modem::formatLineDirection(direction, modem::kPanelPrecision);
        std::printf("%s margin: %s dB\n", name, texts.noiseMargin.c_str());
        std::printf("%s attenuation: %s dB\n", name, texts.attenuation.c_str());
        std::printf("%s output power: %s dBm\n", name, texts.outputPower.c_str());
        std::printf("%s capacity: %s %%\n", name, texts.capacityOccupation.c_str());
    };
    printDirection("downstream", directions.downstream);
    printDirection("upstream", directions.upstream);
    // The setup comes last, so the output ends with the modulation and circuits lines in that
    // order.
    printSetup();
    return 0;
}

// Accepts only non-negative integers in decimal or 0x hex. The extra '-' check also refuses texts
// such as "-0", whose value is not below zero.
std::optional<unsigned long long> parseParameter(const char* argument) {
    const auto value = riredur::parseInteger(argument);
    if (!value || *value < 0 || std::strchr(argument, '-') != nullptr) {
        return std::nullopt;
    }
    return static_cast<unsigned long long>(*value);
}

// Both numbers are checked before any bus is touched. Bad numbers therefore give exit code 2 even
// on a machine without a session bus or without D-Bus support, e.g. "broadcast 3 lots".
int broadcast(int argc, char** argv, const char* wText, const char* lText) {
    const auto wparam = parseParameter(wText);
    const auto lparam = parseParameter(lText);
    if (!wparam || !lparam) {
        std::fprintf(stderr, "riredur-sim: broadcast takes two numbers, decimal or 0x hex\n");
        return kUsage;
    }
#ifdef RIREDUR_SIM_HAVE_DBUS
    namespace bc = platform::broadcast;
    // A QCoreApplication exists while the connection is used; it lives until the function returns.
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "riredur-sim: no D-Bus session bus to broadcast on (%s)\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // The signal carries three arguments in this order: the suite's message name as a string, then
    // WPARAM and LPARAM as unsigned 64-bit values.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(bc::kObjectPath),
                                                     QString::fromLatin1(bc::kInterface),
                                                     QString::fromLatin1(bc::kMember));
    signal << QString::fromLatin1(bc::kMessageName) << static_cast<quint64>(*wparam)
           << static_cast<quint64>(*lparam);
    // A false return means the message could not be queued; the bus's last error is shown and the
    // exit code is 1.
    if (!bus.send(signal)) {
        std::fprintf(stderr, "riredur-sim: the broadcast could not be sent (%s)\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    // A round trip to the bus daemon: messages leave in order, so once it
    // answers the signal is out and the program may end.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // The reply is not checked. If the daemon does not answer within 2000 ms, the command still
    // ends with exit code 0.
    bus.call(ping, QDBus::Block, 2000);
    return 0;
#else
    (void)argc;
    (void)argv;
    // Reached only after both numbers parsed, so without D-Bus a good command gives 1 and a bad
    // one still gives 2.
    std::fprintf(stderr, "riredur-sim: built without D-Bus, no broadcast possible\n");
    return 1;
#endif
}

// ADSL_TIME_SCALE, when given, sets the pace of the line's clock from now on.
int applyTimeScale() {
    // Three outcomes. No variable means nullopt, the pace is unchanged and the result is 0. A
    // value timeScaleFromEnvironment refuses (the tests use "abc" and "0") throws and gives 2. A
    // clock that cannot be written gives 1.
    std::optional<double> scale;
    try {
        scale = riredur::timeScaleFromEnvironment();
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "riredur-sim: %s\n", error.what());
        return kUsage;
    }
    if (scale && !riredur::setTimeScale(*scale)) {
        std::fprintf(stderr, "riredur-sim: cannot write the line's clock in %s\n",
                     riredur::stateFolder().c_str());
        return 1;
    }
    return 0;
}

// Every word is parsed before anything is provisioned, so one bad word, e.g. "300/1" with its VPI
// above 255, leaves the line's circuits unchanged. main passes at least one word, so the command
// cannot provision an empty list.
int provision(int count, char** words) {
    std::vector<riredur::Circuit> circuits;
    for (int i = 0; i < count; ++i) {
        const auto circuit = riredur::parseCircuit(words[i]);
        if (!circuit) {
            std::fprintf(stderr, "riredur-sim: %s is no VPI/VCI (0..255/0..65535)\n", words[i]);
            return kUsage;
        }
        circuits.push_back(*circuit);
    }
    SimulatedModem::instance().provision(circuits);
    return 0;
}

int modulation(const char* word) {
    const auto code = riredur::parseInteger(word);
    // Any value that fits in 32 bits is accepted, including codes with no name; status then shows
    // such a code as "unknown".
    if (!code || *code < 0 || *code > 0xFFFFFFFFLL) {
        std::fprintf(stderr, "riredur-sim: %s is no modulation code\n", word);
        return kUsage;
    }
    SimulatedModem::instance().setModulation(static_cast<std::uint32_t>(*code));
    return 0;
}

// "off" leaves the setting empty, and writing an empty setting turns the chaos off for the shared
// line. Any other word must parse as SEED[,RATE].
int chaos(const char* word) {
    std::optional<riredur::ChaosSetting> setting;
    if (std::string_view(word) != "off") {
        setting = riredur::parseChaos(word);
        if (!setting) {
            std::fprintf(stderr, "riredur-sim: %s is not SEED[,RATE] (RATE 0..1) or off\n", word);
            return kUsage;
        }
    }
    // The setting goes to the state folder, where it takes effect for every program on the line.
    // On failure, the errno text is printed with the folder.
    if (!riredur::writeChaosFile(riredur::stateFolder(), setting)) {
        std::fprintf(stderr, "riredur-sim: cannot write the chaos setting in %s: %s\n",
                     riredur::stateFolder().c_str(), std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

// Each command is matched together with its exact argument count. Anything else, e.g. "status now"
// or "broadcast 3", falls through to the unknown-command message, the help on stderr and exit code
// 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp(stderr);
        return kUsage;
    }
    const std::string_view command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        printHelp(stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("riredur-sim %s\n", RIREDUR_SIM_VERSION);
        return 0;
    }
    if (command == "status" && argc == 2) {
        return status();
    }
    // The time scale is applied before the line is started or reset. A refused or unwritable scale
    // returns early, so the line is then neither started nor reset.
    if ((command == "start" || command == "reset") && argc == 2) {
        if (const int status = applyTimeScale(); status != 0) {
            return status;
        }
    }
    // A start without ADSL_TIME_SCALE leaves the pace chosen earlier in force.
    if (command == "start" && argc == 2) {
        SimulatedModem::instance().start();
        return 0;
    }
    if (command == "stop" && argc == 2) {
        SimulatedModem::instance().stop();
        return 0;
    }
    if (command == "reset" && argc == 2) {
        SimulatedModem::instance().reset();
        return 0;
    }
    // Exactly two numbers must follow; argv is passed on so the Qt application gets the program's
    // own arguments.
    if (command == "broadcast" && argc == 4) {
        return broadcast(argc, argv, argv[2], argv[3]);
    }
    // The circuits are the words after the command name, so the count and the pointer both skip
    // argv[0] and argv[1].
    if (command == "provision" && argc >= 3) {
        return provision(argc - 2, argv + 2);
    }
    if (command == "modulation" && argc == 3) {
        return modulation(argv[2]);
    }
    if (command == "chaos" && argc == 3) {
        return chaos(argv[2]);
    }
    std::fprintf(stderr, "riredur-sim: unknown command or wrong arguments: %s\n", argv[1]);
    printHelp(stderr);
    return kUsage;
}
