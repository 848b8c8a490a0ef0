// Writes the tests' recorded line history into a database, for pictures and
// trying the history window without a recorder:
//   linescope_history_sample OUT.sqlite [DAYS]
// The history ends now and samples every ten seconds.

#include "HistoryFixture.h"
#include "panel/history/HistoryStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: linescope_history_sample OUT.sqlite [DAYS]\n");
        return 2;
    }
    const int days = argc == 3 ? std::atoi(argv[2]) : 8;
    if (days <= 0 || days > 366) {
        std::fprintf(stderr, "linescope_history_sample: DAYS is 1 to 366\n");
        return 2;
    }
    const history::Millis now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
    try {
        viewer::testing::writeHistoryFixture(argv[1], now, days * 24LL * 3600 * 1000, 10'000);
    } catch (const history::HistoryError& error) {
        std::fprintf(stderr, "linescope_history_sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
