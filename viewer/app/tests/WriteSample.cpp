// Writes the realistic sample line of the tests as a .cht file, for
// screenshots and trying the program without a modem:
//   linescope_sample OUT.cht

#include "SampleLine.h"
#include "viewer/model/ChtFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: linescope_sample OUT.cht\n");
        return 2;
    }
    std::string error;
    if (!viewer::writeChtFile(argv[1], viewer::testing::realisticSnapshot(), error)) {
        std::fprintf(stderr, "linescope_sample: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
