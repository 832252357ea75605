// The reports window "Raporlar" of the sales representatives: for a range of dates, the
// orders received, grouped by representative, and the stock items sold. Each tab keeps the
// last report it loaded until the window closes.
#pragma once

#include <memory>
#include <vector>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/proxim.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

class Traporform : public FormState {
 public:
  // The window's own copy of the main connection, the session record (kept by the opener
  // for the window's life) and the clock's now, which both date pickers start at.
  Traporform(const Connection& bagc, const TSonucBilgisi& bilgi, double now);
  ~Traporform() override;

  // "Göster": loads the report of the active tab only. A failed connection test leaves the
  // report as it was, with no message beyond the test's own; an error of the call or of the
  // load leaves it too, and escapes.
  void Button1Click();

  LabelState Label1{"Label1"};
  DateEditState tarih1{"tarih1"};
  DateEditState tarih2{"tarih2"};
  ButtonState Button1{"Button1"};
  PageControlState PageControl1{"PageControl1"};
  MemTable siparis;  // before its view, which lets go of it first
  GridView cxGrid1DBTableView1{"cxGrid1DBTableView1"};
  MemTable stok;
  GridView cxGridDBTableView1{"cxGridDBTableView1"};

 private:
  using ReportMethod = TableReader* (TServerMethods1Client::*)(std::unique_ptr<TSonucBilgisi>, double, double);

  void BuildOrdersView();
  void BuildStocksView();
  void AlinanSiparislerGetir();
  void SatilanStoklarGetir();
  // Loads the report into a table aside and swaps it into the shown one, so that nothing
  // short of a whole result replaces the rows. False when the connection test failed.
  bool LoadReport(ReportMethod method, const std::vector<FieldDef>& columns, MemTable& shown);

  std::unique_ptr<Connection> bag_;
  const TSonucBilgisi& sbilgi_;
};

}  // namespace zorvat
