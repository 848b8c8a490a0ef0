/*
 * Implements adslstat serve: it parses an optional --listen address, loads the modem library, and
 * serves a fresh Prometheus reading at /metrics over HTTP until interrupted or until the server
 * stops. parseListenAddress turns ADDR:PORT, [IPv6]:PORT, :PORT or PORT into a numeric host and
 * port, with the IPv4 loopback as default, and notes whether the host is a loopback address so
 * that serveMain can warn when it is not. Each scrape builds its own report and reads the line
 * under a mutex, as the HTTP server may run handlers on several threads. A watcher thread polls
 * the interrupt flag every 100 ms and stops the server, after which ExitAdsl runs on the main
 * thread.
 */
#include "ServeCommand.h"

#include "AdslstatReport.h"
#include "CommandSupport.h"
#include "InformationSection.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace adslstat {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// The content type of the text exposition format.
constexpr const char* kMetricsType = "text/plain; version=0.0.4; charset=utf-8";

void printUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: adslstat serve [--listen ADDR:PORT]\n"
                 "  serves the line's metrics over HTTP at /metrics; listens on %s:%d unless\n"
                 "  told otherwise. PORT alone or :PORT keeps the loopback address; any other\n"
                 "  address must be written as an IPv4 or [IPv6] address, 0.0.0.0 for every\n"
                 "  network\n",
                 kLoopback, kDefaultMetricsPort);
}

// Only 1 to 5 digits pass, so stoi sees no sign and cannot overflow; "8080" passes, "70000" fails
// the 65535 limit, and "-1" and "" fail. Port 0 passes and asks serveMain for any free port.
bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    port = std::stoi(text);
    return port <= 65535;
}

bool isLoopback(const std::string& host, bool ipv6) {
    if (ipv6) {
        in6_addr address{};
        return inet_pton(AF_INET6, host.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

ListenParse refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

} // namespace

ListenParse parseListenAddress(const std::string& text) {
    std::string host;
    std::string port;
    bool ipv6 = false;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        // A bracketed host must be followed directly by a colon, so "[::1]" alone and "[::1]8080"
        // are refused; "[::1]:" gets through here and fails on its empty port.
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':') {
            return refused("an IPv6 address is written [ADDR]:PORT: \"" + text + "\"");
        }
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
        ipv6 = true;
    } else if (const std::size_t colon = text.rfind(':'); colon == std::string::npos) {
        // No colon at all: the whole text is the port, as in "9470".
        port = text;
    } else {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        // Split at the last colon, so ":9470" gives an empty host; a colon left in the host means
        // an unbracketed IPv6 address, such as "::1:9470", which is refused.
        if (host.find(':') != std::string::npos) {
            return refused("an IPv6 address is written [ADDR]:PORT: \"" + text + "\"");
        }
    }

    ListenAddress address;
    if (!parsePort(port, address.port)) {
        return refused("not a port from 0 to 65535: \"" + port + "\"");
    }
    // An empty host or localhost becomes the IPv4 loopback; "[]:80" gives an empty IPv6 host and
    // is refused.
    if (host.empty() || host == "localhost") {
        if (ipv6) {
            return refused("not an IPv6 address: \"\"");
        }
        address.host = kLoopback;
        return {address, {}};
    }
    in6_addr scratch{};
    // in6_addr is large enough for either family, so one buffer serves both checks; only numeric
    // addresses pass, so host names other than localhost are refused.
    if (inet_pton(ipv6 ? AF_INET6 : AF_INET, host.c_str(), &scratch) != 1) {
        return refused(ipv6 ? "not an IPv6 address: \"" + host + "\""
                            : "the address must be an IPv4 address in numbers, [IPv6] or "
                              "localhost, not \"" +
                                  host + "\"");
    }
    address.host = host;
    address.loopback = isLoopback(host, ipv6);
    return {address, {}};
}

int serveMain(const std::vector<std::string>& arguments) {
    ListenAddress address;
    address.host = kLoopback;
    bool haveListen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            printUsage(stdout);
            return 0;
        }
        // --listen is taken once; a second one, or one without a value, falls to the
        // unknown-argument branch.
        if (arguments[i] == "--listen" && i + 1 < arguments.size() && !haveListen) {
            const ListenParse parsed = parseListenAddress(arguments[++i]);
            if (!parsed.address) {
                std::fprintf(stderr, "adslstat serve: %s\n", parsed.error.c_str());
                return kBadUsage;
            }
            address = *parsed.address;
            haveListen = true;
        } else {
            std::fprintf(stderr, "adslstat serve: unknown argument: %s\n", arguments[i].c_str());
            printUsage(stderr);
            return kBadUsage;
        }
    }

    modem::DynamicModemLibrary library;
    if (!loadModemLibrary(library)) {
        return 1;
    }
    const std::int32_t useIsdn = useIsdnSetting();
    const linkpanel::PackageInfo package = installedPackage();
    std::mutex readingLock; // one reading of the line at a time

    httplib::Server server;
    server.Get("/metrics", [&](const httplib::Request&, httplib::Response& response) {
        // Every scrape is a reading of its own, as adslstat metrics is: a
        // report kept between scrapes would keep the bit rates of a link that
        // retrained unseen between two of them.
        AdslstatReport report(useIsdn, package);
        // Held to the end of the handler, so reading the line and formatting the metrics happen
        // for one scrape at a time.
        const std::lock_guard lock(readingLock);
        report.read(library);
        response.set_content(report.metrics(), kMetricsType);
    });
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("adslstat: the line's metrics are at /metrics\n",
                             "text/plain; charset=utf-8");
    });

    int port = address.port;
    // Port 0 asks for any free port: bind_to_any_port returns the chosen port, which replaces port
    // so that the printed URL shows it, and a result of 0 or below counts as failure.
    const bool bound = port == 0 ? (port = server.bind_to_any_port(address.host)) > 0
                                 : server.bind_to_port(address.host, port);
    if (!bound) {
        std::fprintf(stderr, "adslstat serve: cannot listen on %s port %d\n", address.host.c_str(),
                     address.port);
        return 1;
    }
    // Only an IPv6 host contains a colon here, so it is bracketed again in the URL.
    const bool ipv6 = address.host.find(':') != std::string::npos;
    const std::string url = "http://" + (ipv6 ? "[" + address.host + "]" : address.host) + ":" +
                            std::to_string(port) + "/metrics";
    // Warns on stderr whenever the host is not a loopback address, such as 0.0.0.0.
    if (!address.loopback) {
        std::fprintf(stderr,
                     "adslstat serve: listening beyond this machine: whoever reaches %s can "
                     "read the line's data\n",
                     url.c_str());
    }
    std::printf("adslstat: serving the line's metrics at %s\n", url.c_str());
    std::fflush(stdout);

    catchInterrupts();
    // InitAdsl runs after the bind, so a failed bind returns without starting the modem.
    library.InitAdsl();
    std::atomic<bool> listening = true;
    // listen_after_bind blocks this thread, so another thread polls every 100 ms and calls stop
    // once interrupted or once listening has ended on its own.
    std::thread watcher([&] {
        while (listening && !interrupted()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        server.stop();
    });
    server.listen_after_bind();
    // listen_after_bind ends after a stop, or when the listening socket fails.
    listening = false;
    watcher.join();
    if (!interrupted()) {
        std::fputs("adslstat serve: the server stopped\n", stderr);
    }
    library.ExitAdsl();
    // 0 only after an interrupt; a server that stopped on its own gives 1.
    return interrupted() ? 0 : 1;
}

} // namespace adslstat
