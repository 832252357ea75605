// The report documents of the customer list: "Cari Özeti Göster", "Cari Alış Satış Tablosu
// (Satıcılı)" and "Cari Toplu Alacak Vadeleri", rendered by the server as PDF files
// (RaporGetir), saved in the user's Documents folder and opened with the system's viewer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zorvat {

class Connection;
class TSonucBilgisi;

// What the reports take from the client's surroundings: where they are saved (empty when the
// system reports no Documents folder) and the clock the date dialog starts at.
struct ReportEnvironment {
  std::filesystem::path documentsFolder;
  std::function<double()> now;
};

enum class ReportDates : std::uint8_t {
  One,  // a day, sent as both dates
  Two,  // a range
};

class CustomerReports {
 public:
  // The customer selection's connection and session record, kept by it while it lives.
  CustomerReports(Connection& bag, const TSonucBilgisi& bilgim, ReportEnvironment environment);

  // Asks the report's dates with "Tarih Seç"; when it closes with "Seç", RaporIndir.
  void AskAndDownload(std::int32_t raporno, std::int32_t carino, const std::string& saticiadi, ReportDates dates);

  // Fetches the report, saves it and opens it: only a report this call wrote opens. The
  // earlier file of its name goes first; when it cannot go (a viewer holds it), the report is
  // saved under a free name beside it. A connection that cannot be opened ends it with its
  // error; a failed call or a stream not as long as announced leaves nothing, silently.
  void RaporIndir(std::int32_t raporno, std::int32_t carino, const std::string& saticiadi, double tarih1,
                  double tarih2);

  // Where a report is saved when nothing holds the place: "rapor" + the sum of the report and
  // customer numbers + ".pdf" in the Documents folder.
  std::filesystem::path ReportPath(std::int32_t raporno, std::int32_t carino) const;

 private:
  Connection& bag_;
  const TSonucBilgisi& bilgim_;
  ReportEnvironment environment_;
};

}  // namespace zorvat
