// The reference server in process with fresh demonstration data, for the scenes of the
// windows that show what the server sends. Made on first use, stopped when the tool ends.
#pragma once

#include <string>

#include "net/connection.h"
#include "protocol/session_record.h"

namespace zorvat::display {

// Parameters of a connection to the demonstration server.
ConnectionParams DemoConnection();

// The session record the server keeps for a demonstration computer ("DEMO-AHMET").
TSonucBilgisi DemoRecord(const std::string& computerId);

}  // namespace zorvat::display
