/*
 * Each constructor records the connection and whether it is usable, either from BaglantiDene or by
 * opening it outright. The destructor drops the proxy before closing the connection, and Proxy
 * builds the proxy once, only when open. DownloadDocument and the LoadAside pair run one call in
 * that pattern and differ in which failures become an empty result.
 */
#include "net/server_call.h"

#include <stdexcept>
#include <utility>

#include "net/connection_check.h"
#include "protocol/memory_stream.h"

namespace zorvat {

ServerCall::ServerCall(Connection& connection, int show)
    : connection_(&connection), open_(BaglantiDene(connection, show)) {}

// copy_ is declared before connection_, so it is moved in before copy_.get() reads it. Swapping
// those members in the class would leave connection_ null.
ServerCall::ServerCall(std::shared_ptr<Connection> copy, int show)
    : copy_(std::move(copy)), connection_(copy_.get()), open_(BaglantiDene(*connection_, show)) {}

// If Open throws, the object is never constructed, so no destructor runs and Close is not called.
ServerCall::ServerCall(Connection& connection) : connection_(&connection), open_(false) {
  connection.Open();
  open_ = true;
}

// Returned by value although the class can be neither copied nor moved; this compiles only through
// guaranteed copy elision.
ServerCall ServerCall::OpenedWithoutTest(Connection& connection) { return ServerCall(connection); }

ServerCall ServerCall::OnCopyOf(const Connection& main, int show) {
  return ServerCall(std::shared_ptr<Connection>(main.Clone()), show);
}

ServerCall::~ServerCall() {
  proxy_.reset();
  // Close runs even when the connection test failed and no proxy was ever made.
  if (connection_ != nullptr) connection_->Close();
}

TServerMethods1Client& ServerCall::Proxy() {
  if (!open_) throw std::logic_error("ServerCall: no proxy without an open connection");
  if (!proxy_) proxy_.emplace(connection_);
  return *proxy_;
}

std::optional<std::vector<std::uint8_t>> DownloadDocument(
    Connection& connection, const std::function<MemoryStream*(TServerMethods1Client& proxy, std::int64_t& boy)>& call) {
  // Opened before the try, so only failures of the call or of ReceiveStream turn into nullopt.
  ServerCall opened = ServerCall::OpenedWithoutTest(connection);
  try {
    std::int64_t boy = 0;
    MemoryStream* stream = call(opened.Proxy(), boy);
    return ReceiveStream(stream, boy);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

LoadedTable LoadAside(const std::shared_ptr<Connection>& copy,
                      const std::function<void(TServerMethods1Client& proxy, MemTable& table)>& load) {
  ServerCall call(copy, 0);
  if (!call.Open()) return {nullptr, false};
  auto table = std::make_unique<MemTable>();
  // If load throws, the unique_ptr frees the table, and call's destructor still closes the copy as
  // the error escapes.
  load(call.Proxy(), *table);
  return {std::move(table), true};
}

std::unique_ptr<MemTable> LoadAsideOrNothing(
    const std::shared_ptr<Connection>& copy,
    const std::function<void(TServerMethods1Client& proxy, MemTable& table)>& load) {
  try {
    return LoadAside(copy, load).table;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace zorvat
