// What the logic asks of the system's shell: opening a document or an address with its
// handler, starting a program, the message beep. The toolkit layer provides it; tests
// record what was asked.
#pragma once

#include <string>
#include <vector>

#include "services/dialogs.h"

namespace zorvat {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file or an address with the system's handler; false when nothing took it.
  virtual bool Ac(const std::string& fileOrAddress) = 0;
  // Starts a program with its parameters and does not wait; false when it did not start.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& parameters) = 0;
  // Asks the shell to "open" a program with a parameter line, as a double-click would start
  // it: one that asks for administrator rights starts too. False when it did not start.
  virtual bool OpenProgram(const std::string& program, const std::string& parameters) = 0;
  // The system's message beep of the kind.
  virtual void PlaySound(MessageSound sound) = 0;
};

}  // namespace zorvat
