/*
 * Turns a report request from the customer list into a saved and opened PDF. AskAndDownload asks
 * for the dates and passes them to RaporIndir. RaporIndir clears the report's earlier file,
 * fetches the document bytes through DownloadDocument, writes them and opens the written file with
 * the shell. ReportPath gives the file name, and the environment supplies the Documents folder and
 * the clock the dialog starts from.
 */
#include "account/customer_reports.h"

#include <system_error>
#include <utility>

#include "history/date_dialog.h"
#include "net/server_call.h"
#include "platform/document_file.h"
#include "platform/folders.h"
#include "protocol/session_record.h"
#include "services/dialogs.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace fs = std::filesystem;

CustomerReports::CustomerReports(Connection& bag, const TSonucBilgisi& bilgim, ReportEnvironment environment)
    : bag_(bag), bilgim_(bilgim), environment_(std::move(environment)) {}

void CustomerReports::AskAndDownload(std::int32_t raporno, std::int32_t carino, const std::string& saticiadi,
                                     ReportDates dates) {
  Ttarihsec tarihsec(environment_.now());
  if (dates == ReportDates::One) tarihsec.OneDateOnly();
  if (TheDialogs().ShowWindow(tarihsec) != mrOk) return;
  const double tarih1 = tarihsec.DateTimePicker1.Date();
  // For a one-day report the second picker is not read; the same day goes as both dates.
  const double tarih2 = dates == ReportDates::One ? tarih1 : tarihsec.DateTimePicker2.Date();
  RaporIndir(raporno, carino, saticiadi, tarih1, tarih2);
}

fs::path CustomerReports::ReportPath(std::int32_t raporno, std::int32_t carino) const {
  // The name uses the sum, not the two numbers: report 7 for customer 12 gives "rapor19.pdf", and
  // report 6 with customer 0 gives "rapor6.pdf".
  return environment_.documentsFolder / ("rapor" + std::to_string(raporno + carino) + ".pdf");
}

// Without a Documents folder the path would name a file at the root of the drive.
void CustomerReports::RaporIndir(std::int32_t raporno, std::int32_t carino, const std::string& saticiadi, double tarih1,
                                 double tarih2) {
  if (environment_.documentsFolder.empty()) {
    MesajGoster("Belgeler klasörünüz bulunamadığı için rapor kaydedilemedi !", kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
    return;
  }
  const fs::path wanted = ReportPath(raporno, carino);
  std::error_code ignored;
  // The error code keeps a file held open elsewhere from throwing; the old file then simply stays.
  fs::remove(wanted, ignored);
  const std::int32_t idno = bilgim_.Sirano();
  const auto bytes = DownloadDocument(bag_, [&](TServerMethods1Client& proxy, std::int64_t& boy) {
    return proxy.RaporGetir(raporno, raporno, idno, carino, saticiadi, tarih1, tarih2, boy);
  });
  if (!bytes) return;
  // When the removal above did not succeed, this gives a free name beside the wanted one.
  const fs::path target = FreeNameFor(wanted);
  // The shell opens the file only when the write reports success.
  if (WriteInPlaceOf(target, *bytes)) TheShell().Ac(Utf8Text(target));
}

}  // namespace zorvat
