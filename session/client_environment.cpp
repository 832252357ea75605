#include "session/client_environment.h"

#include "platform/folders.h"
#include "platform/settings_file.h"
#include "zorvat_config.h"

namespace zorvat {

ClientEnvironment ProgramEnvironment() {
  ClientEnvironment environment;
  environment.serverPort = std::to_string(yapi::kUygulamaPortu);
  environment.publicAddressService = yapi::kDisIpServisi;
  environment.settingsFile = SettingsFilePath();
  environment.update.file = LocalDataFolder() / "ZorvatOtoSetup.exe";
  return environment;
}

}  // namespace zorvat
