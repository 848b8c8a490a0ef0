/*
 * Checks ReadProfile and WriteProfile, which move a ProfileModel to and from INI text, both on an
 * IniDocument in memory and through the file system, as well as IsListableProfile. readText and
 * writeText run one direction on in-memory text. crlf builds the CRLF text a brand-new file gets.
 * The file-system tests cover creating, keeping line endings, modes and links, failing without
 * harm, cleaning up temporaries left by killed saves, and refusing files that cannot be replaced.
 * FullDisk overrides the platform::FileSystem write and sync calls to make a save fail.
 */
#include "editor/profile/ProfileFile.h"

#include "TempDirectory.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace profile {
namespace {

using testing::TempDirectory;

// Puts a CR before each LF, so the expected text can be written with LF only.
std::string crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Reads into a default model, so every absent key shows its default.
ProfileModel readText(std::string_view text) {
    ProfileModel model;
    ReadProfile(model, IniDocument::parse(text));
    return model;
}

// before is the existing file text; an empty string stands for a new file.
std::string writeText(const ProfileModel& model, std::string_view before) {
    IniDocument document = IniDocument::parse(before);
    WriteProfile(model, document);
    return document.text();
}

// The first circuit uses PPPoE over LLC/SNAP with an automatic address. The second uses code 3
// with a static address and an empty mask.
ProfileModel twoCircuitProfile() {
    ProfileModel model;
    model.ServiceName = "My ISP";
    model.xDSLmodulation = 1;
    model.MaxPVC = 2;
    CircuitRecord& internet = model.circuits[0];
    internet.name = "Internet";
    internet.VPI = 8;
    internet.VCI = 35;
    internet.Encapsulation = -1;
    internet.ProprietaryEncaps = std::string(kPppoeLlcSnap);
    internet.AddressAssignment = 1;
    internet.StaticIP = "10.9.9.9"; // not written: the address is automatic
    internet.MaxTransferUnit = 1492;
    internet.Login = "user";
    internet.Passwd = "secret";
    internet.Shortcut = "ADSL";
    CircuitRecord& office = model.circuits[1];
    office.name = "Office";
    office.VPI = 0;
    office.VCI = 100;
    office.Encapsulation = 3;
    office.AddressAssignment = 0;
    office.StaticIP = "192.168.7.2";
    office.StaticIPMask = "";
    model.DefaultGateway = "192.168.7.1";
    model.DNSServer = "192.168.7.53";
    return model;
}

TEST(WriteProfile, NewFileHasSectionsAndKeysInWritingOrder) {
    // Sections and keys come in writing order. Text values such as names and login data are
    // quoted, while addresses and the proprietary name are not. The automatic circuit gets no
    // StaticIP, and the static one gets its StaticIP and empty mask but no MaxTransferUnit, Login,
    // Passwd or Shortcut. Only the -1 circuit gets a ProprietaryEncaps line, and empty server keys
    // are not written.
    EXPECT_EQ(writeText(twoCircuitProfile(), ""), crlf("[BroadbandInsFormat]\n"
                                                       "ScriptVersion=1.1\n"
                                                       "TabName=Aroxa\n"
                                                       "ServiceName=\"My ISP\"\n"
                                                       "[PhysicalLayer]\n"
                                                       "xDSLmodulation=1\n"
                                                       "[ATMPVCs]\n"
                                                       "MaxPVC=2\n"
                                                       "ConcurrentPVC=1\n"
                                                       "PVC1name=\"Internet\"\n"
                                                       "PVC1VPI=8\n"
                                                       "PVC1VCI=35\n"
                                                       "PVC2name=\"Office\"\n"
                                                       "PVC2VPI=0\n"
                                                       "PVC2VCI=100\n"
                                                       "[PVCEncapsulations]\n"
                                                       "PVC1Encapsulation=-1\n"
                                                       "PVC1ProprietaryEncaps=QVL-PPPoE-LLCSNAP\n"
                                                       "PVC2Encapsulation=3\n"
                                                       "[NetworkLayer]\n"
                                                       "PVC1AddressAssignment=1\n"
                                                       "PVC1MaxTransferUnit=1492\n"
                                                       "PVC1Login=\"user\"\n"
                                                       "PVC1Passwd=\"secret\"\n"
                                                       "PVC1Shortcut=\"ADSL\"\n"
                                                       "PVC2AddressAssignment=0\n"
                                                       "PVC2StaticIP=192.168.7.2\n"
                                                       "PVC2StaticIPMask=\n"
                                                       "DefaultGateway=192.168.7.1\n"
                                                       "DNSServer=192.168.7.53\n"));
}

// Even an empty ServiceName is written, as two quotes; no circuit, encapsulation or network
// section appears.
TEST(WriteProfile, NewFileWithoutCircuitsOrAddressesHasThreeSections) {
    ProfileModel model;
    model.ServiceName = "";
    EXPECT_EQ(writeText(model, ""), crlf("[BroadbandInsFormat]\n"
                                         "ScriptVersion=1.1\n"
                                         "TabName=Aroxa\n"
                                         "ServiceName=\"\"\n"
                                         "[PhysicalLayer]\n"
                                         "xDSLmodulation=0\n"
                                         "[ATMPVCs]\n"
                                         "MaxPVC=0\n"
                                         "ConcurrentPVC=1\n"));
}

TEST(WriteProfile, UpgradesAVersion10FileAndKeepsWhatItDoesNotOwn) {
    // A version 1.0 file with a comment, an unknown key, a blank line, a foreign TabName,
    // ConcurrentPVC=4 and keys the model does not write.
    const std::string before = "; supplied by the provider\n"
                               "[BroadbandInsFormat]\n"
                               "ScriptVersion = 1.0\n"
                               "ServiceName=\"Provider\"\n"
                               "TabName=Other\n"
                               "Extra=kept\n"
                               "\n"
                               "[PhysicalLayer]\n"
                               "xDSLmodulation=3\n"
                               "xDSLuplinklatency=2\n"
                               "[ATMPVCs]\n"
                               "MaxPVC=1\n"
                               "ConcurrentPVC=4\n"
                               "DSLUpstreamPCR=500\n"
                               "PVC1name=\"Net\"\n"
                               "PVC1VPI=8\n"
                               "PVC1VCI=35\n"
                               "PVC1SDUSize=9180\n"
                               "[ATMSVCs]\n"
                               "MaxSVC=1\n"
                               "SVC1name=\"sw\"\n"
                               "[NetworkLayer]\n"
                               "PVC1AddressAssignment=1\n"
                               "DomainName=example.net\n";
    const ProfileModel model = readText(before);
    // Owned keys are rewritten in place: the version line loses its spacing, TabName is replaced
    // and ConcurrentPVC is forced to 1. Unknown keys, comments and blank lines stay. The missing
    // PVCEncapsulations section is appended at the end, holding the circuit's default code 0.
    EXPECT_EQ(writeText(model, before), "; supplied by the provider\n"
                                        "[BroadbandInsFormat]\n"
                                        "ScriptVersion=1.1\n"
                                        "ServiceName=\"Provider\"\n"
                                        "TabName=Aroxa\n"
                                        "Extra=kept\n"
                                        "\n"
                                        "[PhysicalLayer]\n"
                                        "xDSLmodulation=3\n"
                                        "xDSLuplinklatency=2\n"
                                        "[ATMPVCs]\n"
                                        "MaxPVC=1\n"
                                        "ConcurrentPVC=1\n"
                                        "DSLUpstreamPCR=500\n"
                                        "PVC1name=\"Net\"\n"
                                        "PVC1VPI=8\n"
                                        "PVC1VCI=35\n"
                                        "PVC1SDUSize=9180\n"
                                        "[ATMSVCs]\n"
                                        "MaxSVC=1\n"
                                        "SVC1name=\"sw\"\n"
                                        "[NetworkLayer]\n"
                                        "PVC1AddressAssignment=1\n"
                                        "DomainName=example.net\n"
                                        "[PVCEncapsulations]\n"
                                        "PVC1Encapsulation=0\n");
}

TEST(WriteProfile, RemovedCircuitLosesOwnedKeysOnlyAndStaticKeysFollowAssignment) {
    // Three permanent circuits, where PVC3 has owned keys in every section plus ATMclass, SDUSize
    // and Address lines. PVC1 is automatic but still has static address keys.
    const std::string before =
        "[ATMPVCs]\n"
        "MaxPVC=3\n"
        "PVC1name=\"a\"\nPVC1VPI=1\nPVC1VCI=32\n"
        "PVC3name=\"c\"\nPVC3VPI=3\nPVC3VCI=34\n"
        "PVC3ATMclass=2\nPVC3SDUSize=100\nPVC3Address=x\n"
        "[PVCEncapsulations]\n"
        "PVC3Encapsulation=-1\nPVC3ProprietaryEncaps=QVL-PPPoE-VCMux\n"
        "[NetworkLayer]\n"
        "PVC1AddressAssignment=1\nPVC1StaticIP=1.2.3.4\nPVC1StaticIPMask=255.0.0.0\n"
        "PVC3AddressAssignment=0\nPVC3StaticIP=5.6.7.8\n"
        "PVC3StaticIPMask=255.0.0.0\nPVC3MaxTransferUnit=1400\n"
        "PVC3Login=\"l\"\nPVC3Passwd=\"p\"\nPVC3Shortcut=\"s\"\n";
    ProfileModel model = readText(before);
    // Only the count drops; slot 2 still holds the third circuit's values.
    model.MaxPVC = 2; // the third circuit was removed
    const std::string after = writeText(model, before);
    const IniDocument written = IniDocument::parse(after);
    // The removed circuit's name, VPI and VCI, its encapsulation keys and all its network keys are
    // deleted. PVC1's static keys go as well, because its assignment is automatic.
    for (const char* key : {"PVC3name", "PVC3VPI", "PVC3VCI"}) {
        EXPECT_FALSE(written.readString("ATMPVCs", key)) << key;
    }
    for (const char* key : {"PVC3Encapsulation", "PVC3ProprietaryEncaps"}) {
        EXPECT_FALSE(written.readString("PVCEncapsulations", key)) << key;
    }
    for (const char* key :
         {"PVC3AddressAssignment", "PVC3StaticIP", "PVC3StaticIPMask", "PVC3MaxTransferUnit",
          "PVC3Login", "PVC3Passwd", "PVC3Shortcut", "PVC1StaticIP", "PVC1StaticIPMask"}) {
        EXPECT_FALSE(written.readString("NetworkLayer", key)) << key;
    }
    // Keys that the save does not write survive even for the removed circuit.
    EXPECT_EQ(written.readString("ATMPVCs", "PVC3ATMclass"), "2");
    EXPECT_EQ(written.readString("ATMPVCs", "PVC3SDUSize"), "100");
    EXPECT_EQ(written.readString("ATMPVCs", "PVC3Address"), "x");
    EXPECT_EQ(written.readString("ATMPVCs", "MaxPVC"), "2");
}

TEST(ReadProfile, AbsentKeysTakeTheirDefaults) {
    // Only PVC1VPI is present, so the second circuit shows every default. MaxPVC=3 does not
    // require the other circuits' keys.
    const ProfileModel model = readText("[ATMPVCs]\nMaxPVC=3\nPVC1VPI=8\n");
    EXPECT_EQ(model.DSLUpstreamPCR, -1);
    EXPECT_EQ(model.ConcurrentPVC, 1);
    EXPECT_EQ(model.MaxSVC, 0u);
    const CircuitRecord& second = model.circuits[1];
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.VPI, 0u);
    EXPECT_EQ(second.VCI, 0u);
    EXPECT_EQ(second.Encapsulation, 0);
    EXPECT_EQ(second.AddressAssignment, 1);
    EXPECT_EQ(second.MaxTransferUnit, 0u);
    EXPECT_EQ(second.ATMclass, 1);
    EXPECT_EQ(second.SDUSize, 18190);
    EXPECT_EQ(second.UpstreamPCR, -1);
    EXPECT_EQ(second.UpstreamSCR, -1);
    EXPECT_EQ(model.circuits[0].VPI, 8u);
}

// Makes prefix1VCI=101 up to prefix<count>VCI=100+count, so each slot's VCI shows which numbered
// key filled it.
std::string numberedCircuits(const char* prefix, int count) {
    std::string out;
    for (int n = 1; n <= count; ++n) {
        out += std::string(prefix) + std::to_string(n) + "VCI=" + std::to_string(100 + n) + "\n";
    }
    return out;
}

TEST(ReadProfile, CircuitCountsStopAtTheTable) {
    struct Case {
        const char* maxPvc;
        const char* maxSvc;
        std::size_t permanent;
        std::size_t switched;
    };
    // The sixteen slots are shared: permanent circuits take min(MaxPVC, 16) and switched ones take
    // what is left, up to MaxSVC. 14 and 5 give 14 and 2. A MaxPVC of -1 reads as 4294967295 and
    // is capped at 16. A MaxSVC of -1 with no permanent circuits fills all 16.
    const Case cases[] = {
        {"14", "5", 14, 2}, {"16", "3", 16, 0}, {"20", "3", 16, 0},
        {"-1", "3", 16, 0}, {"0", "-1", 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maxPvc) + "/" + c.maxSvc);
        const ProfileModel model = readText(
            std::string("[ATMPVCs]\nMaxPVC=") + c.maxPvc + "\n" + numberedCircuits("PVC", 20) +
            "[ATMSVCs]\nMaxSVC=" + c.maxSvc + "\n" + numberedCircuits("SVC", 20));
        ASSERT_EQ(PermanentSlotCount(model), c.permanent);
        ASSERT_EQ(SwitchedSlotCount(model), c.switched);
        for (std::size_t slot = 0; slot < c.permanent; ++slot) {
            EXPECT_EQ(model.circuits[slot].VCI, 101 + slot);
        }
        // Switched circuit j sits in slot permanent + j, and it is read from its own SVC number j
        // + 1.
        for (std::size_t j = 0; j < c.switched; ++j) {
            EXPECT_EQ(model.circuits[c.permanent + j].VCI, 101 + j);
        }
    }
}

TEST(ReadProfile, CountAboveTheTableIsWrittenBackAsRead) {
    const std::string before = "[ATMPVCs]\nMaxPVC=20\n" + numberedCircuits("PVC", 20);
    const IniDocument written = IniDocument::parse(writeText(readText(before), before));
    // The count is saved as read, not as the 16 slots the model holds. The sixteenth circuit is
    // written in full, so its absent VPI becomes 0, while circuit 17's keys are neither rewritten
    // nor added.
    EXPECT_EQ(written.readString("ATMPVCs", "MaxPVC"), "20");
    EXPECT_EQ(written.readString("ATMPVCs", "PVC16VPI"), "0");   // the sixteenth is live
    EXPECT_EQ(written.readString("ATMPVCs", "PVC17VCI"), "117"); // beyond the table: untouched
    EXPECT_FALSE(written.readString("ATMPVCs", "PVC17VPI"));

    ProfileModel all;
    // The largest count is written as an unsigned number, not as -1.
    all.MaxPVC = 4294967295u;
    EXPECT_EQ(IniDocument::parse(writeText(all, "")).readString("ATMPVCs", "MaxPVC"), "4294967295");
}

TEST(ReadProfile, SlotsNotReadKeepTheirContents) {
    ProfileModel model;
    model.circuits[5].name = "kept";
    // Only the slots the counts make live are read, so slot 5 keeps the name it held before.
    ReadProfile(model, IniDocument::parse("[ATMPVCs]\nMaxPVC=1\n"));
    EXPECT_EQ(model.circuits[5].name, "kept");
}

TEST(ReadProfile, QuotedTextKeepsItsBlanksThroughASave) {
    ProfileModel model;
    // Blanks at the ends and inner quotes survive because the written value is quoted and reading
    // removes just one pair. The gateway is written unquoted, so its blanks are trimmed on
    // reading.
    model.ServiceName = "  spaced  ";
    model.MaxPVC = 1;
    model.circuits[0].name = " n ";
    model.circuits[0].Login = " l ";
    model.circuits[0].Passwd = "p \"q\" ";
    model.circuits[0].Shortcut = " s";
    model.DefaultGateway = " 1.2.3.4 ";
    const ProfileModel reread = readText(writeText(model, ""));
    EXPECT_EQ(reread.ServiceName, "  spaced  ");
    EXPECT_EQ(reread.circuits[0].name, " n ");
    EXPECT_EQ(reread.circuits[0].Login, " l ");
    EXPECT_EQ(reread.circuits[0].Passwd, "p \"q\" ");
    EXPECT_EQ(reread.circuits[0].Shortcut, " s");
    EXPECT_EQ(reread.DefaultGateway, "1.2.3.4");
}

TEST(ReadProfile, LowerCaseProprietaryNameStillMeansPppOverEthernet) {
    const ProfileModel model =
        readText("[ATMPVCs]\nMaxPVC=1\n[PVCEncapsulations]\n"
                 "PVC1Encapsulation=-1\nPVC1ProprietaryEncaps=qvl-pppoe-vcmux\n");
    // A PPP name matched without case still counts as PPP.
    EXPECT_TRUE(UsesPpp(model, 0));
    // Written back as read: only the page puts the canonical spelling in place.
    EXPECT_NE(writeText(model, "").find("PVC1ProprietaryEncaps=qvl-pppoe-vcmux"),
              std::string::npos);
}

// The files of the profile, read and saved through the file system.

TEST(ProfileFileOnDisk, MissingFileReadsAsDefaultsAndIsCreatedBySave) {
    // A missing file reads as success, resetting the model to defaults: the stale name is cleared.
    TempDirectory dir;
    ProfileModel model;
    model.ServiceName = "stale";
    EXPECT_TRUE(ReadProfile(model, dir.file("new.ins")));
    EXPECT_EQ(model.ServiceName, "");
    EXPECT_EQ(model.ConcurrentPVC, 1);

    model.ServiceName = "Fresh";
    // The save creates the file with the same bytes as a new-file write in memory, and leaves no
    // other file behind.
    ASSERT_TRUE(WriteProfile(model, dir.file("new.ins")));
    EXPECT_EQ(dir.read("new.ins"), writeText(model, ""));
    EXPECT_EQ(dir.listing(), "new.ins\n");
}

TEST(ProfileFileOnDisk, SaveKeepsLineEndingsAndPermissions) {
    TempDirectory dir;
    // An LF-only file with mode 0640 must keep both through the save.
    const std::string path = dir.write("p.ins", "[BroadbandInsFormat]\nScriptVersion=1.0\n");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ProfileModel model;
    ASSERT_TRUE(ReadProfile(model, path));
    ASSERT_TRUE(WriteProfile(model, path));
    EXPECT_EQ(dir.read("p.ins").find('\r'), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.listing(), "p.ins\n");
}

TEST(ProfileFileOnDisk, SaveThroughALinkKeepsTheLink) {
    // Saving through a symbolic link keeps the link as a link and puts the new text in its target.
    TempDirectory dir;
    dir.write("target.ins", "[BroadbandInsFormat]\n");
    ASSERT_EQ(::symlink("target.ins", dir.file("link.ins").c_str()), 0);
    ProfileModel model;
    model.ServiceName = "via link";
    ASSERT_TRUE(WriteProfile(model, dir.file("link.ins")));
    struct stat info {};
    ASSERT_EQ(::lstat(dir.file("link.ins").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_NE(dir.read("target.ins").find("via link"), std::string::npos);
}

// A disk that takes no more bytes, or takes them and then fails to flush.
class FullDisk : public platform::FileSystem {
public:
    // With failOnSync, writes succeed and the flush fails. Without it, the disk fills up during
    // the write.
    explicit FullDisk(bool failOnSync) : failOnSync_(failOnSync) {}

protected:
    // In disk-full mode the first write of more than one byte passes only one byte on, and every
    // later call fails with ENOSPC.
    ssize_t writeSome(int fd, const char* data, std::size_t size) override {
        if (failOnSync_) {
            return platform::FileSystem::writeSome(fd, data, size);
        }
        // A short write first, as a filling disk gives, then no room at all.
        if (!wroteSome_ && size > 1) {
            wroteSome_ = true;
            return platform::FileSystem::writeSome(fd, data, 1);
        }
        errno = ENOSPC;
        return -1;
    }
    // Fails every flush with EIO in sync mode, after the bytes were written.
    int syncFile(int fd) override {
        if (failOnSync_) {
            errno = EIO;
            return -1;
        }
        return platform::FileSystem::syncFile(fd);
    }

private:
    bool failOnSync_;
    // Set once the single short write has happened.
    bool wroteSome_ = false;
};

TEST(ProfileFileOnDisk, FailedSaveLeavesTheFileAsItWas) {
    // Both ways of failing must give a false result with error text, the old bytes still in place
    // and no temporary file left.
    for (const bool failOnSync : {false, true}) {
        SCOPED_TRACE(failOnSync ? "sync fails" : "disk full");
        TempDirectory dir;
        const std::string original = "[BroadbandInsFormat]\r\nScriptVersion=1.0\r\n";
        const std::string path = dir.write("p.ins", original);
        FullDisk disk(failOnSync);
        ProfileModel model;
        model.ServiceName = "lost";
        const platform::IoResult result = WriteProfile(model, path, disk);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(dir.read("p.ins"), original);
        EXPECT_EQ(dir.listing(), "p.ins\n"); // no temporary file left behind
    }
}

TEST(ProfileFileOnDisk, SaveRemovesTemporariesThatKilledSavesLeftBehind) {
    TempDirectory dir;
    // The stale temporaries carry the profile's name and a process id. The first uses an id
    // assumed to belong to no process, and the living one uses the parent of the test process,
    // which is still running.
    const std::string path = dir.write("p.ins", "");
    dir.write(".p.ins.2147483646.0.tmp", "half"); // no such process
    const std::string living = ".p.ins." + std::to_string(::getppid()) + ".0.tmp";
    dir.write(living, "in progress");
    dir.write(".other.ins.2147483646.0.tmp", "another file's");
    ProfileModel model;
    ASSERT_TRUE(WriteProfile(model, path));
    // Only the dead process's temporary for this profile is removed. The living one and the other
    // profile's temporary stay.
    EXPECT_EQ(dir.listing(), ".other.ins.2147483646.0.tmp\n" + living + "\np.ins\n");
}

TEST(ProfileFileOnDisk, ReadOnlyFileIsNotSaved) {
    TempDirectory dir;
    const std::string original = "[BroadbandInsFormat]\nScriptVersion=1.0\n";
    const std::string path = dir.write("ro.ins", original);
    // A file made read-only is not replaced, and its bytes stay as they were.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ProfileModel model;
    EXPECT_FALSE(WriteProfile(model, path));
    EXPECT_EQ(dir.read("ro.ins"), original);
}

TEST(ProfileFileOnDisk, SaveIntoAReadOnlyDirectoryFails) {
    // Root ignores directory permissions, so the save could succeed there.
    if (testing::runningAsRoot()) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    TempDirectory dir;
    const std::string original = "[BroadbandInsFormat]\n";
    const std::string path = dir.write("p.ins", original);
    // Without write access to the directory, neither the existing file nor a new one can be saved.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    ProfileModel model;
    EXPECT_FALSE(WriteProfile(model, path));
    EXPECT_FALSE(WriteProfile(model, dir.file("new.ins")));
    EXPECT_EQ(dir.read("p.ins"), original);
}

TEST(ProfileFileOnDisk, DirectoryOrUnreadableFileIsNeverReplaced) {
    TempDirectory dir;
    // A directory with a profile's name neither reads nor gets replaced by a save.
    ASSERT_EQ(::mkdir(dir.file("d.ins").c_str(), 0755), 0);
    ProfileModel model;
    EXPECT_FALSE(ReadProfile(model, dir.file("d.ins")));
    EXPECT_FALSE(WriteProfile(model, dir.file("d.ins")));
}

TEST(IsListableProfile, FollowsTheListingRule) {
    struct Case {
        const char* name;
        const char* contents;
        bool listed;
    };
    // A file is listed only if its name ends in .ins in any case and does not start with a dot,
    // its ScriptVersion is exactly 1.0 or 1.1 (quotes allowed), and its ServiceName is not empty.
    // Section and key names match without case.
    const Case cases[] = {
        {"v11.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"Eleven\"\n", true},
        {"v10.INS", "[broadbandinsformat]\nscriptversion=\"1.0\"\nservicename=Ten\n", true},
        {"v12.ins", "[BroadbandInsFormat]\nScriptVersion=1.2\nServiceName=\"x\"\n", false},
        {"nover.ins", "[BroadbandInsFormat]\nServiceName=\"x\"\n", false},
        {"case.ins", "[BroadbandInsFormat]\nScriptVersion=1.1a\nServiceName=\"x\"\n", false},
        {"quotes.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"\"\n", false},
        {".hidden.ins", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"x\"\n", false},
        {"other.txt", "[BroadbandInsFormat]\nScriptVersion=1.1\nServiceName=\"x\"\n", false},
    };
    TempDirectory dir;
    for (const Case& c : cases) {
        const std::string path = dir.write(c.name, c.contents);
        EXPECT_EQ(IsListableProfile(path).has_value(), c.listed) << c.name;
    }
    // The result is the service name as read, with its quotes removed.
    EXPECT_EQ(IsListableProfile(dir.file("v10.INS")), "Ten");
    ASSERT_EQ(::mkdir(dir.file("dir.ins").c_str(), 0755), 0);
    EXPECT_FALSE(IsListableProfile(dir.file("dir.ins")));
    // A named pipe is rejected without being opened for reading, which would block until a writer
    // came.
    ASSERT_EQ(::mkfifo(dir.file("pipe.ins").c_str(), 0644), 0);
    EXPECT_FALSE(IsListableProfile(dir.file("pipe.ins"))); // and does not wait for a writer
}

} // namespace
} // namespace profile
