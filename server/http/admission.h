// The caps on open connections, per address and in all: a connection beyond either is
// refused at its accept, before it costs anything more than the accept.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zorvat::server::http {

class Admission;

// One admitted connection's place, given back when the connection ends, on whichever
// thread lets it go last.
class Place {
 public:
  Place(Admission& admission, std::string address);
  Place(Place&& other) noexcept;
  ~Place();

  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  Place& operator=(Place&&) = delete;

 private:
  Admission* admission_;
  std::string address_;
};

class Admission {
 public:
  Admission(std::size_t perAddress, std::size_t total);

  // A place for a new connection from the address (as a key: callers that count as one
  // share it); none when that address or the server has no room left.
  std::optional<Place> Admit(const std::string& address);

 private:
  friend class Place;
  void Release(const std::string& address);

  const std::size_t perAddress_;
  const std::size_t total_;
  std::mutex guard_;
  std::unordered_map<std::string, std::size_t> open_;
  std::size_t openInAll_ = 0;
};

}  // namespace zorvat::server::http
