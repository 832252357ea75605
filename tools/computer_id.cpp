// Prints this computer's ID, the one under which the application server keeps the user's
// account, so that a demonstration server can register this computer for a user:
//   zorvatoto-server --register "$(zorvat_computer_id)" AHMET
#include <cstdio>

#include "platform/machine_identity.h"

int main() {
  const std::string identity = zorvat::BilgisayarIdAl();
  if (identity.empty()) {
    std::fprintf(stderr, "Bu bilgisayarın kimliği bulunamadı: ne disk seri numarası ne ağ adaptörü adresi var\n");
    return 1;
  }
  std::printf("%s\n", identity.c_str());
  return 0;
}
