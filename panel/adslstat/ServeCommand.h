#pragma once

// adslstat serve [--listen ADDR:PORT]: serves the metrics of adslstat metrics
// over HTTP at /metrics, each request reading the line afresh. It listens on
// the loopback interface unless another address is written out as numbers,
// so the line's data never reaches the network by accident.

#include <optional>
#include <string>
#include <vector>

namespace adslstat {

inline constexpr int kDefaultMetricsPort = 9470;

struct ListenAddress {
    std::string host; // an IPv4 or IPv6 address in numbers
    int port = kDefaultMetricsPort;
    bool loopback = true;
};

struct ListenParse {
    std::optional<ListenAddress> address;
    std::string error; // why the text was refused
};

// Reads PORT, :PORT, ADDR:PORT or [IPV6]:PORT. A missing address is the
// loopback one and "localhost" is 127.0.0.1; any other address must be given
// as an IPv4 or IPv6 address in numbers, never as a name that might resolve
// to a public one. Port 0 asks for any free port.
ListenParse parseListenAddress(const std::string& text);

int serveMain(const std::vector<std::string>& arguments);

} // namespace adslstat
