// Reading and saving a profile with all sixteen circuits, in memory and
// through the file system.

#include "editor/profile/ProfileFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

// Fills all sixteen slots as permanent circuits. Even slots use the PPPoE VC-mux name with code
// -1, and odd slots use code 3, so the two encapsulation forms alternate.
profile::ProfileModel fullProfile() {
    profile::ProfileModel model;
    model.ServiceName = "Sixteen circuits";
    // MaxPVC 16 makes every slot a counted permanent one.
    model.MaxPVC = profile::kCircuitSlots;
    for (std::size_t slot = 0; slot < profile::kCircuitSlots; ++slot) {
        profile::CircuitRecord& circuit = model.circuits[slot];
        circuit.name = "Circuit " + std::to_string(slot + 1);
        circuit.VPI = static_cast<std::uint32_t>(slot);
        circuit.VCI = static_cast<std::uint32_t>(32 + slot);
        circuit.Encapsulation = slot % 2 == 0 ? -1 : 3;
        circuit.ProprietaryEncaps = slot % 2 == 0 ? std::string(profile::kPppoeVcMux) : "";
        circuit.AddressAssignment = slot % 3 == 0 ? 0 : 1;
        circuit.StaticIP = "10.0.0." + std::to_string(slot + 2);
        circuit.StaticIPMask = "255.255.255.0";
        circuit.MaxTransferUnit = 1492;
        circuit.Login = "user" + std::to_string(slot);
        circuit.Passwd = "secret";
        circuit.Shortcut = "ADSL " + std::to_string(slot);
    }
    model.DefaultGateway = "10.0.0.1";
    model.DNSServer = "10.0.0.53";
    return model;
}

// The reference text is what WriteProfile produces on an empty document, so the read benchmark
// parses exactly what a save writes.
std::string fullProfileText() {
    profile::IniDocument document;
    profile::WriteProfile(fullProfile(), document);
    return document.text();
}

void BM_ReadProfileText(benchmark::State& state) {
    const std::string text = fullProfileText();
    for (auto _ : state) {
        profile::ProfileModel model;
        profile::ReadProfile(model, profile::IniDocument::parse(text));
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_ReadProfileText);

void BM_WriteProfileText(benchmark::State& state) {
    const std::string text = fullProfileText();
    const profile::ProfileModel model = fullProfile();
    for (auto _ : state) {
        // Parsing inside the loop gives each iteration a fresh document. Its values already match
        // the model, so the timing covers a write pass over unchanged values.
        profile::IniDocument document = profile::IniDocument::parse(text);
        profile::WriteProfile(model, document);
        benchmark::DoNotOptimize(document.text());
    }
}
BENCHMARK(BM_WriteProfileText);

class ProfileOnDisk : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        char pattern[] = "/tmp/profile-bench-XXXXXX";
        // mkdtemp fills in the XXXXXX inside the local buffer, and directory_ copies the result
        // before the buffer goes out of scope.
        directory_ = ::mkdtemp(pattern);
        path_ = directory_ + "/full.ins";
        // The profile is written once per run, so the read benchmark always finds all sixteen
        // circuits on disk.
        profile::WriteProfile(fullProfile(), path_);
    }
    void TearDown(const benchmark::State&) override {
        // The file is removed first because rmdir only removes an empty directory.
        std::remove(path_.c_str());
        ::rmdir(directory_.c_str());
    }

protected:
    std::string directory_;
    std::string path_;
};

BENCHMARK_F(ProfileOnDisk, ReadProfileFile)(benchmark::State& state) {
    for (auto _ : state) {
        profile::ProfileModel model;
        benchmark::DoNotOptimize(profile::ReadProfile(model, path_));
    }
}

// Each save changes a value, so the file is really replaced (and synced).
BENCHMARK_F(ProfileOnDisk, SaveProfileFile)(benchmark::State& state) {
    profile::ProfileModel model = fullProfile();
    for (auto _ : state) {
        // Slot 0 starts at VCI 32, so the value toggles between 32 and 33 and every saved text
        // differs from the one on disk.
        model.circuits[0].VCI = model.circuits[0].VCI == 32 ? 33 : 32;
        // Only the ok flag is kept from being optimised away.
        benchmark::DoNotOptimize(profile::WriteProfile(model, path_).ok);
    }
}

} // namespace
