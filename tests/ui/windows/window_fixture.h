// The fixture of the window tests: the logic's services on Qt's dispatcher, with scripted
// dialogs and shell, and a client environment whose settings file does not exist and whose
// server port is free.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "session/client_environment.h"
#include "tests/support/stub_server.h"
#include "tests/ui/qt_test_services.h"

namespace zorvat {

class PencereTest : public testing::Test, protected test::QtTestHizmetleri {
 protected:
  PencereTest() {
    ortam.ayarDosyasi = std::filesystem::temp_directory_path() / "zorvat-pencere-testi-yok" / "ayar.ini";
    ortam.sunucuPortu = std::to_string(test::FreePort());
  }

  IstemciOrtami ortam;
};

}  // namespace zorvat
