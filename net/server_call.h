// One operation on the application server, done the same way everywhere: the connection is
// tested with BaglantiDene, a proxy is made on it for this operation only, and the connection
// is closed however the operation ends. Nothing stays open between operations.
//
//   ServerCall call(bagc, 1);
//   if (!call.Open()) return;
//   call.Proxy().SepetSatirSil(FreshCopy(sbilgi), satirno, "");
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/connection.h"
#include "net/proxim.h"
#include "protocol/memtable.h"

namespace zorvat {

class ServerCall {
 public:
  // Tests the given connection with BaglantiDene and its show flag.
  ServerCall(Connection& connection, int show);
  // Works on a copy of the main connection, made on the thread that owns the main one and
  // handed to a worker: a worker never touches the main connection.
  ServerCall(std::shared_ptr<Connection> copy, int show);
  // Copies the main connection and tests the copy.
  static ServerCall OnCopyOf(const Connection& main, int show);
  // Opens the connection without the test and its messages; a failure throws TransportError.
  static ServerCall OpenedWithoutTest(Connection& connection);
  // The proxy dies first, then the connection closes.
  ~ServerCall();
  ServerCall(const ServerCall&) = delete;
  ServerCall& operator=(const ServerCall&) = delete;

  // Whether the connection test succeeded; without it there is no proxy.
  bool Open() const { return open_; }
  // The operation's proxy, made at the first use.
  TServerMethods1Client& Proxy();

 private:
  explicit ServerCall(Connection& connection);

  std::shared_ptr<Connection> copy_;
  Connection* connection_;
  bool open_;
  std::optional<TServerMethods1Client> proxy_;
};

// A document's byte stream (a receipt, a report) on the connection, opened without the test:
// a failure to open escapes; after that a failed call only means that there is no document,
// dropped without a message. The bytes as ReceiveStream accepts them.
std::optional<std::vector<std::uint8_t>> DownloadDocument(
    Connection& connection, const std::function<MemoryStream*(TServerMethods1Client& proxy, std::int64_t& boy)>& call);

// What a page's background load hands its completion: the rows in a table of their own, or
// that the connection test failed. Neither when the load threw: its error follows the
// completion, which leaves the shown rows as they were.
struct LoadedTable {
  std::unique_ptr<MemTable> table;
  bool connected = true;
};

// Tests the copy of the main connection without the failure message and fills a new table
// on it; an error of the call escapes.
LoadedTable LoadAside(const std::shared_ptr<Connection>& copy,
                      const std::function<void(TServerMethods1Client& proxy, MemTable& table)>& load);

// The same for a page that tells no failure from another: the rows, or nothing when the
// connection test failed or the load threw.
std::unique_ptr<MemTable> LoadAsideOrNothing(
    const std::shared_ptr<Connection>& copy,
    const std::function<void(TServerMethods1Client& proxy, MemTable& table)>& load);

}  // namespace zorvat
