// What the client's logic takes from its surroundings: where the application server listens,
// the public-address echo service, the settings file, the machine whose identity logs in,
// where a new version is downloaded from, where fetched documents are saved, the clock, and
// the dealer's web places with the payment browser. The program takes the values of its
// build (ProgramEnvironment); tests and tools give their own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "account/customer_reports.h"
#include "account/web_pages.h"
#include "info/update_download.h"
#include "platform/machine_identity.h"
#include "platform/public_address.h"

namespace zorvat {

struct ClientEnvironment {
  std::string serverPort;
  std::string publicAddressService;
  PublicAddressOptions disIp;
  std::filesystem::path settingsFile;
  const Machine* machine = &ThisMachine();
  DownloadSettings update;
  // Where documents the user fetches (card payment receipts, reports) are saved.
  std::filesystem::path documentsFolder;
  // Now, as a day serial in local time.
  std::function<double()> now;
  WebPlaces web;
};

// The build's server port and echo service, ayar.ini in the settings folder, this machine,
// the setup download into the local application-data folder, the user's Documents folder,
// this machine's clock, the build's payment and product site addresses and Chrome where it
// is installed.
ClientEnvironment ProgramEnvironment();

// What the customer list's reports take of it: the Documents folder and the clock.
ReportEnvironment ReportsOf(const ClientEnvironment& environment);

}  // namespace zorvat
