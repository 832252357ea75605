// The computer's identity: names and addresses the machine reports, and the computer ID under
// which the server keeps the user's account.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvat {

// The six bytes of a network adapter's address.
using AdapterAddress = std::array<std::uint8_t, 6>;

// One adapter's answer to the status question: its address, or nothing when the question failed.
using AdapterAnswer = std::optional<AdapterAddress>;

// What the machine reports about itself. One real implementation per system (`ThisMachine`);
// tests hand the identity functions a scripted one.
class Machine {
 public:
  virtual ~Machine() = default;

  // The computer's (NetBIOS) name, at most 15 characters; empty when the system gives none.
  virtual std::string ComputerName() const = 0;
  // The name of the user running the process, in full; empty when the system gives none.
  virtual std::string UserName() const = 0;
  // The first IPv4 address the machine's own host name resolves to, dotted;
  // "127.0.0.1" when the socket layer does not start or nothing resolves.
  virtual std::string InternalAddress() const = 0;
  // Serial number of the first physical disk as the system reports it; throws when there is none.
  virtual std::string DiskSerial() const = 0;
  // Asks the network adapters one after another, in the system's order, and hands each answer
  // to `answer`; stops as soon as `answer` returns false. Throws when the adapters cannot be listed.
  virtual void AskAdapters(const std::function<bool(const AdapterAnswer&)>& answer) const = 0;
};

// The machine this process runs on.
const Machine& ThisMachine();

#ifndef _WIN32
// The Linux machine with /sys and /run read under `root` instead of "/", so that tests can lay
// out disks and adapters of their own.
std::unique_ptr<Machine> LinuxMachineOf(const std::filesystem::path& root);
#endif

// The scan over the adapters' answers: the address of the first adapter whose address is not
// all zero. An adapter whose question failed leaves the result as it was, so a failure before any
// address was read ends the scan with no result.
class AdapterScan {
 public:
  // Takes the next adapter's answer; returns whether the next adapter should be asked.
  bool Add(const AdapterAnswer& answer);
  // Six two-digit upper-case hexadecimal numbers joined by "-"; empty when no adapter reported
  // a non-zero address.
  std::string Result() const;

 private:
  std::string result_;
};

// The identity functions. Each reads `machine` (this computer unless a test passes another).
std::string BilgisayarAdiAl(const Machine& machine = ThisMachine());
std::string WindowsKullaniciAl(const Machine& machine = ThisMachine());
std::string IcIpAl(const Machine& machine = ThisMachine());
// The first disk's serial, upper case. Throws when the machine reports none.
std::string DiskSeriAl(const Machine& machine = ThisMachine());
// The first non-zero adapter address (`AdapterScan`). Throws when the adapters cannot be listed.
std::string MacAdresiAl(const Machine& machine = ThisMachine());
// The computer ID: the disk serial, else the adapter address, else empty; without any space;
// replaced by the alias ID for the two alias serials of the build. Never throws.
std::string BilgisayarIdAl(const Machine& machine = ThisMachine());

}  // namespace zorvat
