// A server that answers every connection with bytes the test chooses, piece by piece with a
// pause between the pieces: how a hostile or broken server sends too much or trickles.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorvat::test {

class RawAnswerServer {
 public:
  RawAnswerServer(std::vector<std::string> pieces, std::chrono::milliseconds pause)
      : pieces_(std::move(pieces)), pause_(pause) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawAnswerServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }

  int Port() const { return port_; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  void Serve() {
    for (;;) {
      const int peer = ::accept(listener_, nullptr, nullptr);
      if (peer < 0) return;
      ReadRequest(peer);
      for (const std::string& piece : pieces_) {
        if (stopping_ || ::send(peer, piece.data(), piece.size(), MSG_NOSIGNAL) < 0) break;
        std::this_thread::sleep_for(pause_);
      }
      ::close(peer);
    }
  }

  // Read whole, so that closing the connection never resets an answer still on its way.
  static void ReadRequest(int peer) {
    std::string request;
    char byte = 0;
    while (request.find("\r\n\r\n") == std::string::npos && ::recv(peer, &byte, 1, 0) == 1) request += byte;
    const auto length = request.find("Content-Length: ");
    std::size_t remaining = length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
    while (remaining > 0 && ::recv(peer, &byte, 1, 0) == 1) --remaining;
  }

  std::vector<std::string> pieces_;
  std::chrono::milliseconds pause_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace zorvat::test
