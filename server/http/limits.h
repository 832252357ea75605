// What no connection of a server may exceed, however slow, idle or large its client. Each
// limit holds as the bytes arrive or leave, so no client ever holds more of the server than
// these allow, and a fresh caller always finds room.
#pragma once

#include <chrono>
#include <cstddef>

namespace zorvat::server::http {

struct Limits {
  // The request line and headers together. The client's calls carry well under 1 KiB of
  // head and a browser's a few KiB; 16 KiB leaves room for long cookies and queries, and a
  // head is never a way to fill the server's memory.
  std::size_t headBytes = 16 * 1024;
  // No body is read past this, whatever its route allows: the most memory one request's
  // body may take.
  std::size_t bodyCeiling = 16 * 1024 * 1024;

  // How long a connection waits for a request's first byte, the first request's and each
  // next one's, and for the first byte of a TLS handshake. A client sends its next call at
  // once or not for a long while; an idle connection only holds a descriptor meanwhile.
  std::chrono::milliseconds idle{5000};
  // From a request's first byte to the last of its body. An honest call takes well under a
  // second; 20 s lets a 1 MiB mail cross a slow upload line, and no client trickling its
  // bytes holds its connection longer.
  std::chrono::milliseconds request{20000};
  // From a TLS handshake's first byte to its end: a few round trips, even on a slow line.
  std::chrono::milliseconds handshake{10000};
  // Writing an answer: this long for any answer, plus the time its size takes at the rate
  // below. The largest answer, a 100,000-row stock list of about 31 MiB, then gets 92 s
  // (the client itself waits 120 s for a whole call); a reader that stalls holds its
  // answer no longer than that.
  std::chrono::milliseconds answer{30000};
  // The slowest reader an answer waits for: 4 Mbit/s, a slow ADSL line's downstream.
  std::size_t slowestReaderBytesPerSecond = 512 * 1024;

  // Open connections from one address (an IPv6 caller's whole /64): a client holds a few,
  // an office behind one address some dozen; a crowd from one address cannot take the
  // room of the others.
  std::size_t connectionsPerAddress = 32;
  // Open connections in all, refused at once beyond it. Each holds a descriptor and a few
  // KiB; the program keeps it below what its descriptors allow.
  std::size_t connections = 10000;
};

}  // namespace zorvat::server::http
