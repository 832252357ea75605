/*
 * Tests how a machine identifier is derived. AdapterScan takes adapter answers one at a time and
 * tells the caller when to stop. BilgisayarIdAl prefers the normalized disk serial, then the first
 * non-zero adapter address, then an empty string. The Linux machine reads disks and adapters from
 * a /sys layout under a chosen root. FakeMachine scripts every answer, and an empty optional makes
 * the matching question throw.
 */
#include "platform/machine_identity.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

#include "tests/support/temp_folder.h"
#include "zorvat_config.h"

namespace zorvat {
namespace {

constexpr AdapterAddress kZero{0, 0, 0, 0, 0, 0};
constexpr AdapterAddress kReal{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
constexpr AdapterAddress kSecond{0xAA, 0xBB, 0xCC, 0x01, 0x02, 0x03};
// An empty AdapterAnswer is a failed adapter query.
const AdapterAnswer kError = std::nullopt;
using Answers = std::vector<AdapterAnswer>;

// ---- The adapter scan on its own ---------------------------------------------------------

struct ScanCase {
  const char* name;
  std::vector<AdapterAnswer> answers;
  std::string expected;
  // Counts the answer on which Add returned false as well.
  int asked;  // adapters asked before the scan stopped
};

class AdapterScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(AdapterScanTest, FindsTheFirstNonZeroAddressAskingOnlyAsOftenAsNeeded) {
  AdapterScan scan;
  int asked = 0;
  for (const auto& answer : GetParam().answers) {
    // The counter rises before Add, so the answer that stops the scan is counted. Trace for
    // {kZero, kSecond, kReal}: the zero address passes, kSecond is found and the scan stops,
    // giving 2 asked and "AA-BB-CC-01-02-03".
    ++asked;
    if (!scan.Add(answer)) break;
  }
  EXPECT_EQ(scan.Result(), GetParam().expected);
  EXPECT_EQ(asked, GetParam().asked);
}

// A failure after a zero address keeps the scan going, but a failure first ends it with an empty
// result; all-zero lists are asked in full and give empty. Addresses come out as uppercase hex
// pairs joined by hyphens.
INSTANTIATE_TEST_SUITE_P(
    States, AdapterScanTest,
    testing::Values(ScanCase{"AdaptorYok", {}, "", 0}, ScanCase{"IlkAdaptor", {kReal, kSecond}, "00-1A-2B-3C-4D-5E", 1},
                    ScanCase{"SifirdanSonraki", {kZero, kSecond, kReal}, "AA-BB-CC-01-02-03", 2},
                    ScanCase{"SifirdanSonraHataTaramayiSurdurur", {kZero, kError, kReal}, "00-1A-2B-3C-4D-5E", 3},
                    ScanCase{"IlkHataTaramayiBitirir", {kError, kReal}, "", 1},
                    ScanCase{"HepsiSifir", {kZero, kZero}, "", 2}),
    [](const auto& bilgi) { return std::string(bilgi.param.name); });

// ---- The computer ID on a scripted machine ------------------------------------------------

class FakeMachine : public Machine {
 public:
  // An empty optional makes DiskSerial throw.
  std::optional<std::string> disk;                     // nothing: the disk question fails
  // An empty optional makes AskAdapters throw.
  std::optional<std::vector<AdapterAnswer>> adapters;  // nothing: the listing fails

  std::string ComputerName() const override { return "SAHTE"; }
  std::string UserName() const override { return "ahmet"; }
  std::string InternalAddress() const override { return "10.0.0.5"; }
  std::string DiskSerial() const override {
    if (!disk) throw std::runtime_error("WMI yanıt vermedi");
    return *disk;
  }
  // Stops as soon as the callback returns false, so the scan's early stop is honoured.
  void AskAdapters(const std::function<bool(const AdapterAnswer&)>& answer) const override {
    if (!adapters) throw std::runtime_error("NetBIOS yok");
    for (const auto& adaptor : *adapters) {
      if (!answer(adaptor)) return;
    }
  }
};

struct IdentityCase {
  const char* name;
  std::optional<std::string> disk;
  std::optional<std::vector<AdapterAnswer>> adapters;
  std::string expected;
};

class BilgisayarIdAlTest : public testing::TestWithParam<IdentityCase> {};

TEST_P(BilgisayarIdAlTest, DiskThenAdapterThenEmpty) {
  FakeMachine machine;
  machine.disk = GetParam().disk;
  machine.adapters = GetParam().adapters;
  EXPECT_EQ(BilgisayarIdAl(machine), GetParam().expected);
}

// The alias case below splits this serial with spaces, so the spaces must be removed before the
// alias table is consulted; the adapter listing fails there, so the result comes from the disk
// alone.
const std::string kAliasSerial = config::kAliasDiskSerial1;

// Disk serials lose every space, inner ones included, and are uppercased. A blank serial or a
// failing disk query falls back to the adapters, and total failure gives an empty string rather
// than an exception.
INSTANTIATE_TEST_SUITE_P(
    States, BilgisayarIdAlTest,
    testing::Values(IdentityCase{"IcVeSondakiBosluklarGider", " WD-WX 41A 0 ", Answers{kReal}, "WD-WX41A0"},
                    IdentityCase{"KucukHarfBuyur", "s4ewnx0n123", Answers{kReal}, "S4EWNX0N123"},
                    IdentityCase{"WmiYoksaAdaptor", std::nullopt, Answers{kReal}, "00-1A-2B-3C-4D-5E"},
                    IdentityCase{"BosSeriAdaptoraDuser", "   ", Answers{kReal}, "00-1A-2B-3C-4D-5E"},
                    IdentityCase{"SifirAdaptorAtlanir", std::nullopt, Answers{kZero, kSecond}, "AA-BB-CC-01-02-03"},
                    IdentityCase{"HerSeyBasarisiz", std::nullopt, std::nullopt, ""},
                    IdentityCase{"YalnizSifirAdaptor", std::nullopt, Answers{kZero}, ""},
                    IdentityCase{"TakmaAdTablosu", " " + kAliasSerial.substr(0, 4) + " " + kAliasSerial.substr(4),
                                 std::nullopt, config::kAliasComputerId}),
    [](const auto& bilgi) { return std::string(bilgi.param.name); });

// Unlike BilgisayarIdAl, the single getters pass failures on as exceptions; a default FakeMachine
// has neither disk nor adapters.
TEST(IdentityFunctions, GivesWhatTheMachineReports) {
  FakeMachine machine;
  EXPECT_EQ(BilgisayarAdiAl(machine), "SAHTE");
  EXPECT_EQ(WindowsKullaniciAl(machine), "ahmet");
  EXPECT_EQ(IcIpAl(machine), "10.0.0.5");
  EXPECT_THROW(DiskSeriAl(machine), std::runtime_error);
  EXPECT_THROW(MacAdresiAl(machine), std::runtime_error);
}

// ---- The Linux machine on a laid-out /sys --------------------------------------------------

class LinuxMachineTest : public testing::Test {
 protected:
  // A device folder marks a real disk; the optional serial file path is relative to the disk's
  // folder.
  void Disk(const std::string& name, const std::string& relativeFile = "", const std::string& content = "") {
    root.Folder("sys/block/" + name + "/device");
    if (!relativeFile.empty()) root.Write("sys/block/" + name + "/" + relativeFile, content);
  }
  // withDevice adds the device folder that marks a hardware adapter.
  void Adaptor(const std::string& name, const std::string& address, bool withDevice) {
    root.Write("sys/class/net/" + name + "/address", address + "\n");
    if (withDevice) root.Folder("sys/class/net/" + name + "/device");
  }
  // Builds a fresh machine over the root on every call, so files added later are seen.
  std::string Serial() { return DiskSeriAl(*LinuxMachineOf(root.path())); }
  std::string Mac() { return MacAdresiAl(*LinuxMachineOf(root.path())); }

  test::TemporaryFolder root;
};

// loop0 has no device folder and sr0 is removable, so both are skipped; sdb's serial is trimmed
// and uppercased.
TEST_F(LinuxMachineTest, SkipsVirtualAndRemovableDisks) {
  root.Write("sys/block/loop0/serial", "LOOP\n");  // no device behind it
  Disk("sr0", "device/serial", "CDROM\n");
  root.Write("sys/block/sr0/removable", "1\n");
  Disk("sdb", "device/serial", "  ikinci-disk \n");
  EXPECT_EQ(Serial(), "IKINCI-DISK");
}

// nvme0n1 has no serial and is passed over; sda comes before vda in name order.
TEST_F(LinuxMachineTest, TheFirstDiskByNameWithASerial) {
  Disk("nvme0n1");  // reports no serial
  Disk("sda", "device/serial", "SATA1\n");
  Disk("vda", "serial", "VIRTIO1\n");
  EXPECT_EQ(Serial(), "SATA1");
}

// A virtio disk keeps its serial directly in its folder. In the second tree there is no serial
// file, so the dev number 8:0 leads to run/udev/data/b8:0, where ID_SERIAL_SHORT is taken rather
// than ID_SERIAL.
TEST_F(LinuxMachineTest, VirtioAndUdevSerials) {
  Disk("vda", "serial", "virtio-7\n");
  EXPECT_EQ(Serial(), "VIRTIO-7");

  test::TemporaryFolder second;
  second.Folder("sys/block/sda/device");
  second.Write("sys/block/sda/dev", "8:0\n");
  second.Write("run/udev/data/b8:0", "S:disk/by-id/ata-X\nE:ID_SERIAL=WDC_X_WD-123\nE:ID_SERIAL_SHORT=WD-123\n");
  EXPECT_EQ(DiskSeriAl(*LinuxMachineOf(second.path())), "WD-123");
}

// A disk without a serial and an empty tree both throw.
TEST_F(LinuxMachineTest, NoDiskIsAnError) {
  Disk("sda");
  EXPECT_ANY_THROW(Serial());
  test::TemporaryFolder empty;
  EXPECT_ANY_THROW(DiskSeriAl(*LinuxMachineOf(empty.path())));
}

// Device-backed adapters come first, in name order, so enp3s0 beats wlp2s0; colons become hyphens
// and hex digits are uppercased.
TEST_F(LinuxMachineTest, AdaptersWithADeviceFirstInNameOrder) {
  Adaptor("lo", "00:00:00:00:00:00", false);
  Adaptor("br0", "02:42:ac:11:00:01", false);
  Adaptor("tun0", "", false);  // not a network card
  Adaptor("wlp2s0", "3c:22:fb:0a:1b:2c", true);
  Adaptor("enp3s0", "52:54:00:12:34:56", true);
  EXPECT_EQ(Mac(), "52-54-00-12-34-56");
}

// With no device-backed adapter, the virtual ones are used and the all-zero lo is skipped. On an
// empty tree MacAdresiAl throws, while BilgisayarIdAl gives an empty string.
TEST_F(LinuxMachineTest, OnlyVirtualAdaptersAndAMachineWithout) {
  Adaptor("lo", "00:00:00:00:00:00", false);
  Adaptor("br0", "02:42:ac:11:00:01", false);
  EXPECT_EQ(Mac(), "02-42-AC-11-00-01");

  test::TemporaryFolder empty;
  EXPECT_ANY_THROW(MacAdresiAl(*LinuxMachineOf(empty.path())));
  EXPECT_EQ(BilgisayarIdAl(*LinuxMachineOf(empty.path())), "");
}

// ---- This machine ------------------------------------------------------------------------

TEST(ThisMachine, FollowsTheRulesForIdentityValues) {
  EXPECT_LE(BilgisayarAdiAl().size(), 15u);
  in_addr address{};
  // inet_pton returns 1 only for a valid dotted IPv4 address.
  EXPECT_EQ(inet_pton(AF_INET, IcIpAl().c_str(), &address), 1) << IcIpAl();
  EXPECT_EQ(BilgisayarIdAl().find(' '), std::string::npos);
}

}  // namespace
}  // namespace zorvat
