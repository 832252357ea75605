/*
 * Fills a ClientEnvironment from the build's port and addresses, the platform's settings and
 * folder lookups and the local clock; ReportsOf then hands the customer reports only the documents
 * folder and that same clock.
 */
#include "session/client_environment.h"

#include "base/clock.h"
#include "platform/folders.h"
#include "platform/settings_file.h"
#include "zorvat_config.h"

namespace zorvat {

ClientEnvironment ProgramEnvironment() {
  ClientEnvironment environment;
  environment.serverPort = std::to_string(config::kApplicationPort);
  environment.publicAddressService = config::kPublicAddressService;
  environment.settingsFile = SettingsFilePath();
  environment.update.file = LocalDataFolder() / "ZorvatOtoSetup.exe";
  environment.documentsFolder = BelgelerKlasoru();
  environment.now = LocalNow;
  // The browser path is wrapped in a lambda, so it is looked up only when the web places call it,
  // not while the environment is built.
  environment.web = {config::kPaymentAddress, config::kProductSite, [] { return ChromeYoluBul(); }};
  return environment;
}

ReportEnvironment ReportsOf(const ClientEnvironment& environment) {
  return {environment.documentsFolder, environment.now};
}

}  // namespace zorvat
