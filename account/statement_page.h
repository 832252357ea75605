// The page "Cari Ekstre": every movement of the current customer's account in the server's
// order, with the balance carried after it and the side it stands on, which the client
// computes itself after every load. A line opens the invoice or the collection behind it.
// Above the grid, a chart of the last twelve months that the user shows or hides.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "account/statement_chart.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/page_load.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The main window's parts that the page works with.
struct StatementFrame {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  BusyAnimationState& gifekstre;
};

// The document behind a statement line, by the name of its movement type.
enum class DocumentKind : std::uint8_t { None = 0, Collection = 1, Invoice = 2 };

// "Tediye" and "Tahsilat" exactly are collections; any other name containing "Fatura" is an
// invoice; the rest open nothing.
DocumentKind EvrakTuruBul(std::string_view turadi);

// Writes the running balance into BAKIYE and its side into D ("B" debit, "A" credit, " " at
// zero) on every row, from the first, over BORC − ALACAK (an empty amount counts as 0). The
// sum is carried unrounded and compensated, and each row shows it rounded to the cent, the
// side taken from what is shown: amounts that cancel give "0,00" with " ", and a long
// statement does not drift. A closed table or one without these columns is left alone.
void EkstreBakiyeHesapla(MemTable& EKSTRE);

class StatementPage {
 public:
  explicit StatementPage(StatementFrame frame);

  // The page became visible: reloads the statement in the background for the customer of
  // this moment. A showing while the previous load runs is served when that load has ended.
  void sccariekstreShow();
  // "Hareket İncele" and a double click: the focused line's invoice or collection.
  void H1Click();

  // Where the chart's choice is remembered (ayar.ini); reads the choice. Without it the
  // chart starts hidden and its choice lasts until the program ends.
  void RememberChartIn(std::filesystem::path settingsFile);
  // "Hesap Grafiği" shows or hides the chart and remembers the choice.
  void GrafikClick();
  // A month clicked on the chart: the grid goes to its first row; a month without
  // movements moves nothing.
  void AyaGit(std::size_t month);

  MemTable EKSTRE;  // before its view, which lets go of it first
  GridView cxGridDBTableView4{"cxGridDBTableView4"};
  ControlState cxGrid5{"cxGrid5"};
  PopupMenuState popekstre{"popekstre"};
  CheckBoxState grafik{"grafik"};
  StatementChart chart{"chart"};

  // Now, as a day serial: the chart's last month is this one's unless the statement goes
  // further. The main window gives its clock.
  std::function<double()> Today = [] { return 0.0; };

  // The document windows, which the main window provides.
  std::function<void(std::int32_t idno)> OpenInvoice;
  std::function<void(std::int32_t idno)> OpenCollection;

 private:
  void BuildColumns();
  // The background part: the statement of the account loaded into a table of its own;
  // nothing when the load failed.
  static std::unique_ptr<MemTable> EkstreAl(const std::shared_ptr<Connection>& copy, std::int32_t carino);
  void Loaded(std::unique_ptr<MemTable> loaded);
  void FitValues();

  StatementFrame c_;
  std::filesystem::path settingsFile_;
  PageLoad load_{c_.sbilgi};
};

}  // namespace zorvat
