// The machine as Linux reports it: host name, passwd entry, name resolution, and the disks and
// network adapters listed under /sys. Nothing here starts another program.
#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <fstream>
#include <netdb.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "base/text.h"
#include "platform/machine_identity.h"

namespace zorvat {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kNetBiosNameLength = 15;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return content.str();
}

// The trimmed content of a small text file; empty when it is missing or blank.
std::string TrimmedContent(const fs::path& path) {
  const auto content = ReadFile(path);
  return content ? std::string(Trim(*content)) : std::string();
}

std::vector<fs::path> SubFolders(const fs::path& folder) {
  std::vector<fs::path> result;
  for (const auto& input : fs::directory_iterator(folder)) result.push_back(input.path());
  return result;
}

// The disk's serial from udev's record of the block device ("E:ID_SERIAL_SHORT=...").
std::string UdevSerial(const fs::path& root, const fs::path& disk) {
  const std::string device = TrimmedContent(disk / "dev");
  if (device.empty()) return {};
  std::istringstream record(ReadFile(root / "run/udev/data" / ("b" + device)).value_or(""));
  constexpr std::string_view kKey = "E:ID_SERIAL_SHORT=";
  for (std::string line; std::getline(record, line);) {
    if (line.starts_with(kKey)) return std::string(Trim(line.substr(kKey.size())));
  }
  return {};
}

// NVMe and SCSI disks name their serial in the device folder, virtio disks beside it, and udev
// knows the serial of ATA disks.
std::string DiskSerialOf(const fs::path& root, const fs::path& disk) {
  for (const fs::path& file : {disk / "device/serial", disk / "serial"}) {
    std::string serial = TrimmedContent(file);
    if (!serial.empty()) return serial;
  }
  return UdevSerial(root, disk);
}

// A physical, fixed disk: it has a device behind it and is not removable (USB sticks,
// card readers and optical drives are).
bool IsFixedDisk(const fs::path& disk) {
  std::error_code hata;
  return fs::exists(disk / "device", hata) && TrimmedContent(disk / "removable") != "1";
}

std::optional<AdapterAddress> ResolveAddress(std::string_view text) {
  AdapterAddress address{};
  std::size_t read = 0;
  std::istringstream input{std::string(text)};
  for (std::string part; std::getline(input, part, ':');) {
    if (read == address.size() || part.size() != 2 ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isxdigit(c); })) {
      return std::nullopt;
    }
    address[read++] = static_cast<std::uint8_t>(std::stoi(part, nullptr, 16));
  }
  if (read != address.size()) return std::nullopt;
  return address;
}

// Adapters backed by a device first (they keep their address), then virtual ones; by name
// within each group, so the order does not depend on the order the kernel lists them.
void SortAdapters(std::vector<fs::path>& adapters) {
  auto isVirtual = [](const fs::path& adaptor) {
    std::error_code hata;
    return !fs::exists(adaptor / "device", hata);
  };
  std::sort(adapters.begin(), adapters.end(), [&](const fs::path& a, const fs::path& b) {
    return std::pair(isVirtual(a), a.filename()) < std::pair(isVirtual(b), b.filename());
  });
}

class LinuxMachine final : public Machine {
 public:
  explicit LinuxMachine(fs::path root) : root_(std::move(root)) {}

  // The first label of the host name, as Samba forms the NetBIOS name: upper case, 15 at most.
  std::string ComputerName() const override {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    const std::string_view tam(name);
    std::string result(tam.substr(0, std::min(tam.find('.'), kNetBiosNameLength)));
    for (char& c : result) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
  }

  // The full login name, however long it is.
  std::string UserName() const override {
    long boy = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(boy > 0 ? static_cast<std::size_t>(boy) : 16384);
    passwd record{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &record, tampon.data(), tampon.size(), &found) == 0 && found) {
      return found->pw_name;
    }
    char name[256] = {};
    return getlogin_r(name, sizeof name) == 0 ? std::string(name) : std::string();
  }

  std::string InternalAddress() const override {
    char name[256] = {};
    addrinfo request{};
    request.ai_family = AF_INET;
    addrinfo* addresses = nullptr;
    if (gethostname(name, sizeof name - 1) != 0 || getaddrinfo(name, nullptr, &request, &addresses) != 0) {
      return "127.0.0.1";
    }
    char text[INET_ADDRSTRLEN] = "127.0.0.1";
    if (addresses) {
      const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(addresses->ai_addr);
      inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
    }
    freeaddrinfo(addresses);
    return text;
  }

  // The first fixed disk, in name order, that reports a serial.
  std::string DiskSerial() const override {
    std::vector<fs::path> disks = SubFolders(root_ / "sys/block");
    std::sort(disks.begin(), disks.end());
    for (const auto& disk : disks) {
      if (!IsFixedDisk(disk)) continue;
      std::string serial = DiskSerialOf(root_, disk);
      if (!serial.empty()) return serial;
    }
    throw std::runtime_error("Disk seri numarası bulunamadı");
  }

  // Adapters whose address is not six bytes (tunnels, for example) are not network cards and
  // are left out; an adapter whose address cannot be read answers with a failure.
  void AskAdapters(const std::function<bool(const AdapterAnswer&)>& answer) const override {
    std::vector<fs::path> adapters = SubFolders(root_ / "sys/class/net");
    SortAdapters(adapters);
    for (const auto& adaptor : adapters) {
      const auto text = ReadFile(adaptor / "address");
      AdapterAnswer reply;  // stays empty when the address cannot be read
      if (text) {
        reply = ResolveAddress(Trim(*text));
        if (!reply) continue;
      }
      if (!answer(reply)) return;
    }
  }

 private:
  fs::path root_;
};

}  // namespace

std::unique_ptr<Machine> LinuxMachineOf(const fs::path& root) { return std::make_unique<LinuxMachine>(root); }

const Machine& ThisMachine() {
  static const LinuxMachine machine{"/"};
  return machine;
}

}  // namespace zorvat
