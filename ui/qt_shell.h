// The system's shell on Qt: documents and addresses open with the system's handler,
// programs start detached, message beeps are the system's own where it has them.
#pragma once

#include "services/shell.h"

namespace zorvat {

class QtShell : public Shell {
 public:
  bool Ac(const std::string& fileOrAddress) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& parameters) override;
  bool OpenProgram(const std::string& program, const std::string& parameters) override;
  void PlaySound(MessageSound sound) override;
};

}  // namespace zorvat
