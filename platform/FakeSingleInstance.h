/*
 * A scripted SingleInstance for tests: claim records each name and returns claimResult, release
 * clears held and counts the call, and each window activation is recorded with its show mode and
 * returns activationResult.
 */
#pragma once

#include "SingleInstance.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A scripted single instance for tests: claims give claimResult, activations
// are recorded and give activationResult.
class FakeSingleInstance final : public SingleInstance {
public:
    Claim claim(const std::string& name) override {
        claimedNames.push_back(name);
        // Any result other than Created leaves held false, even after an earlier successful claim.
        held = claimResult == Claim::Created;
        return claimResult;
    }
    void release() override {
        held = false;
        ++releases;
    }
    bool activateWindowByCaptionPrefix(const std::string& prefix, WindowShow show) override {
        activations.emplace_back(prefix, show);
        return activationResult;
    }

    Claim claimResult = Claim::Created;
    bool activationResult = true;

    std::vector<std::string> claimedNames;
    std::vector<std::pair<std::string, WindowShow>> activations;
    bool held = false;
    int releases = 0;
};

} // namespace platform
