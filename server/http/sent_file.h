// A file opened for sending as an answer's body (see exchange.h).
#pragma once

#include <boost/beast/core/file.hpp>
#include <cstdint>

namespace zorvat::server::http {

class SentFile {
 public:
  boost::beast::file file;
  std::uint64_t size = 0;
};

}  // namespace zorvat::server::http
