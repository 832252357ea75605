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

class WindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  WindowTest() {
    environment.settingsFile = std::filesystem::temp_directory_path() / "zorvat-pencere-testi-yok" / "ayar.ini";
    environment.serverPort = std::to_string(test::FreePort());
    environment.web.productSite = "www.zorvatoto.com.tr";
  }

  ClientEnvironment environment;
};

}  // namespace zorvat
