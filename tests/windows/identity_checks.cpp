// The machine identity as Windows reports it: names, the address, the disk serial through WMI,
// the adapter address through NetBIOS and the computer ID built from them.
// Windows wants its headers in this order.
// clang-format off
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <objbase.h>
// clang-format on

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/machine_identity.h"
#include "platform/system_text.h"
#include "tests/windows/checks.h"
#include "zorvat_config.h"

namespace zorvat::windows_checks {

namespace {

std::string Environment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  return value ? platform::Utf8(value) : std::string();
}

bool DottedIpv4(const std::string& text) {
  unsigned parts[4];
  char rest = 0;
  if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &rest) != 4) return false;
  for (const unsigned part : parts) {
    if (part > 255) return false;
  }
  return true;
}

// The disk serial, or why WMI gave none.
struct DiskAnswer {
  std::optional<std::string> serial;
  std::string failure;
};

DiskAnswer AskDisk() {
  try {
    return {DiskSeriAl(), {}};
  } catch (const std::exception& error) {
    return {std::nullopt, error.what()};
  }
}

// The adapters' addresses as the IP helper lists them: a second, independent view of the cards.
std::vector<std::string> AdapterAddresses() {
  ULONG size = 16 * 1024;
  std::vector<unsigned char> buffer(size);
  auto* list = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
  if (GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, list, &size) != NO_ERROR) return {};
  std::vector<std::string> addresses;
  for (auto* adapter = list; adapter; adapter = adapter->Next) {
    if (adapter->PhysicalAddressLength != 6) continue;
    char text[18];
    const BYTE* a = adapter->PhysicalAddress;
    std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    addresses.push_back(text);
  }
  return addresses;
}

bool ValidAdapterAddress(const std::string& address) {
  static const std::regex form("([0-9A-F]{2}-){5}[0-9A-F]{2}");
  return std::regex_match(address, form) && address != "00-00-00-00-00-00";
}

void CheckNames() {
  const std::string computer = BilgisayarAdiAl();
  Check("computer name is the system's, at most 15 characters",
        !computer.empty() && computer.size() <= 15 && computer == Environment(L"COMPUTERNAME"),
        "\"" + computer + "\", COMPUTERNAME \"" + Environment(L"COMPUTERNAME") + "\"");
  Equal("user name is the process's user", WindowsKullaniciAl(), Environment(L"USERNAME"));
  const std::string address = IcIpAl();
  Check("internal address is dotted IPv4", DottedIpv4(address), address);
}

void CheckDisk(const DiskAnswer& disk) {
  if (!disk.serial) return Skip("disk serial through WMI", disk.failure);
  const bool upper = disk.serial->find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
  Check("disk serial through WMI", !disk.serial->empty() && upper, "\"" + *disk.serial + "\"");
}

// The login asks for the computer ID on a worker thread, whose COM may already run in another
// apartment; the answer must be the same, and the thread's own COM must be left as it was.
void CheckDiskOnThreads(const DiskAnswer& disk) {
  struct ThreadCase {
    const char* name;
    bool multithreaded;
  };
  for (const ThreadCase& kind : {ThreadCase{"disk serial on a worker thread without COM", false},
                                 ThreadCase{"disk serial on a thread in the multithreaded apartment", true}}) {
    if (!disk.serial) {
      Skip(kind.name, "WMI gives no disk serial here");
      continue;
    }
    DiskAnswer answer;
    bool comKept = true;
    std::thread([&] {
      if (kind.multithreaded) CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      answer = AskDisk();
      if (kind.multithreaded) {
        // S_FALSE: COM was still initialised on this thread, as it was before the question.
        comKept = CoInitializeEx(nullptr, COINIT_MULTITHREADED) == S_FALSE;
        CoUninitialize();
        CoUninitialize();
      }
    }).join();
    Check(kind.name, answer.serial == disk.serial && comKept,
          "\"" + answer.serial.value_or(answer.failure) + "\"" + (comKept ? "" : ", the thread's COM was ended"));
  }
}

std::optional<std::string> CheckAdapter() {
  std::string address;
  try {
    address = MacAdresiAl();
  } catch (const std::exception& error) {
    Skip("adapter address through NetBIOS", error.what());
    return std::nullopt;
  }
  const auto cards = AdapterAddresses();
  const bool listed = std::find(cards.begin(), cards.end(), address) != cards.end();
  Check("adapter address through NetBIOS", ValidAdapterAddress(address) && listed,
        "\"" + address + "\"" + (listed ? "" : ", not an address of this machine's adapters"));
  return address;
}

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

void CheckComputerId(const DiskAnswer& disk, const std::optional<std::string>& adapter) {
  const std::string identity = BilgisayarIdAl();
  Check("computer ID is not empty and has no blanks",
        !identity.empty() && identity.find_first_of(" \t") == std::string::npos, "\"" + identity + "\"");
  if (disk.serial && !WithoutBlanks(*disk.serial).empty()) {
    Equal("computer ID is the disk serial", identity, WithoutBlanks(*disk.serial));
  } else if (adapter) {
    Equal("computer ID falls back to the adapter address", identity, *adapter);
  } else {
    Skip("computer ID follows the fallbacks", "neither WMI nor NetBIOS answers here");
  }
}

// A scripted machine: the alias table is the build's, compiled for Windows.
class ScriptedMachine final : public Machine {
 public:
  explicit ScriptedMachine(std::optional<std::string> disk) : disk_(std::move(disk)) {}
  std::string ComputerName() const override { return {}; }
  std::string UserName() const override { return {}; }
  std::string InternalAddress() const override { return {}; }
  std::string DiskSerial() const override {
    if (!disk_) throw std::runtime_error("WMI yok");
    return *disk_;
  }
  void AskAdapters(const std::function<bool(const AdapterAnswer&)>& answer) const override {
    answer(AdapterAddress{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
  }

 private:
  std::optional<std::string> disk_;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void CheckAliasTable() {
  const std::string first = config::kAliasDiskSerial1;
  struct AliasCase {
    const char* name;
    std::optional<std::string> disk;
    std::string expected;
  };
  const AliasCase cases[] = {
      {"alias table: first serial, blanks inside", " " + first.substr(0, 5) + " " + first.substr(5) + " ",
       config::kAliasComputerId},
      {"alias table: second serial, lower case", Lower(config::kAliasDiskSerial2), config::kAliasComputerId},
      {"alias table: another serial stays", "WD-1234", "WD-1234"},
      {"alias table: no disk, the adapter", std::nullopt, "00-1A-2B-3C-4D-5E"},
  };
  for (const AliasCase& alias : cases) Equal(alias.name, BilgisayarIdAl(ScriptedMachine(alias.disk)), alias.expected);
}

}  // namespace

void CheckMachineIdentity() {
  CheckNames();
  const DiskAnswer disk = AskDisk();
  CheckDisk(disk);
  CheckDiskOnThreads(disk);
  CheckComputerId(disk, CheckAdapter());
  CheckAliasTable();
}

// Run with WMI switched off by the caller (Wine: WINEDLLOVERRIDES=wbemprox=d): the disk
// question fails, and the computer ID must be the adapter address.
void CheckIdentityWithoutWmi() {
  const DiskAnswer disk = AskDisk();
  Check("without WMI the disk question fails", !disk.serial, "answered \"" + disk.serial.value_or("") + "\"");
  const auto adapter = CheckAdapter();
  if (!adapter) return Skip("without WMI the computer ID is the adapter address", "NetBIOS gives no address");
  Equal("without WMI the computer ID is the adapter address", BilgisayarIdAl(), *adapter);
}

}  // namespace zorvat::windows_checks
