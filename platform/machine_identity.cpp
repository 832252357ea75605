#include "platform/machine_identity.h"

#include <cstdio>
#include <string_view>

#include "base/text.h"
#include "zorvat_config.h"

namespace zorvat {

namespace {

constexpr std::string_view kZeroAddress = "00-00-00-00-00-00";

std::string FormatAddress(const AdapterAddress& address) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", address[0], address[1], address[2], address[3],
                address[4], address[5]);
  return text;
}

// Two particular computers log in as one account: their disk serials map to one computer ID.
// An empty entry of the table never matches, so a machine without any identity is not taken
// for one of them.
std::string ApplyAlias(std::string identity) {
  for (std::string_view alias : {config::kAliasDiskSerial1, config::kAliasDiskSerial2}) {
    if (!alias.empty() && identity == alias) return config::kAliasComputerId;
  }
  return identity;
}

std::string TrimmedDiskSerial(const Machine& machine) {
  try {
    return std::string(Trim(DiskSeriAl(machine)));
  } catch (...) {
    return {};
  }
}

std::string TrimmedMacAddress(const Machine& machine) {
  try {
    return std::string(Trim(MacAdresiAl(machine)));
  } catch (...) {
    return {};
  }
}

}  // namespace

bool AdapterScan::Add(const AdapterAnswer& answer) {
  if (answer) result_ = FormatAddress(*answer);
  return result_ == kZeroAddress;
}

std::string AdapterScan::Result() const { return result_ == kZeroAddress ? std::string() : result_; }

std::string BilgisayarAdiAl(const Machine& machine) { return machine.ComputerName(); }

std::string WindowsKullaniciAl(const Machine& machine) { return machine.UserName(); }

std::string IcIpAl(const Machine& machine) { return machine.InternalAddress(); }

std::string DiskSeriAl(const Machine& machine) {
  std::string serial = machine.DiskSerial();
  // ASCII only, whatever locale the process runs under: serials are ASCII.
  for (char& c : serial) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return serial;
}

std::string MacAdresiAl(const Machine& machine) {
  AdapterScan scan;
  machine.AskAdapters([&scan](const AdapterAnswer& answer) { return scan.Add(answer); });
  return scan.Result();
}

std::string BilgisayarIdAl(const Machine& machine) {
  std::string identity = TrimmedDiskSerial(machine);
  if (identity.empty()) identity = TrimmedMacAddress(machine);
  std::erase(identity, ' ');
  return ApplyAlias(std::move(identity));
}

}  // namespace zorvat
