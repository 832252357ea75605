// The customer selection window "Cari Seçimi": a sales representative finds the customer to
// act for, by free-text search or by the state of the customers' baskets and orders, sees
// the focused customer's card and takes the customer into the session record. The list's
// popup menu gives the focused customer's reports and order balances.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "account/customer_reports.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"
#include "protocol/session_record.h"

namespace zorvat {

class Connection;
class TServerMethods1Client;

class Tseccari : public FormState {
 public:
  // One line of the customer card: its fixed caption and the value of the focused row.
  static constexpr std::size_t kCardLineCount = 15;
  static const std::array<const char*, kCardLineCount> kCardCaptions;

  // The opener's connection, the session record itself (choosing writes into it) and where
  // the list's reports are saved.
  Tseccari(Connection& bag, TSonucBilgisi& bilgim, ReportEnvironment reports);

  // Counts of the status buttons; the opener calls both, in this order, before showing.
  void SepetSayisiYaz();
  void TusSonuclari();

  void CariListeAra();
  void CariSepetListele(int state);
  // Takes the focused customer (a positive CARINO) and closes the window with OK.
  void CariSec();
  // "Vazgeç": the program ends.
  void Button2Click();
  void cxGrid1DBTableView1FocusedRecordChanged();

  // The popup menu of the list. "Cari Özeti Göster" and "Cari Alış Satış Tablosu (Satıcılı)"
  // report on the focused customer (a positive CARINO), "Cari Toplu Alacak Vadeleri" on all
  // of them; "Bakiyelerini Göster" opens the focused customer's order balances.
  void C1Click();
  void CariAlSatTablosuSatcl1Click();
  void CariTopluAlacakVadeleri1Click();
  void B1Click();

  EditState NEdit1{"NEdit1"};
  ButtonState sBitBtn2{"sBitBtn2"};
  ButtonState sepettus{"sepettus"};
  ButtonState alinditus{"alinditus"};
  ButtonState onaylanditus{"onaylanditus"};
  ButtonState goruldutus{"goruldutus"};
  ButtonState parcalihazirlandi{"parcalihazirlandi"};
  ButtonState hazirlanditus{"hazirlanditus"};
  ButtonState sevktus{"sevktus"};
  MemTable CARILER;  // before its view, which lets go of it first
  GridView cxGrid1DBTableView1{"cxGrid1DBTableView1"};
  PopupMenuState PopupMenu1{"PopupMenu1"};
  LabelState GroupBox1{"GroupBox1"};  // "Cari Bilgileri": the card, hidden while no row is focused
  std::array<LabelState, kCardLineCount> card;
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};

 private:
  void BuildColumns();
  void BuildButtons();
  void BuildMenu();
  // The focused row's CARINO and SATICISI, for a report on one customer.
  struct Customer {
    std::int32_t carino;
    std::string saticisi;
  };
  std::optional<Customer> FocusedCustomer() const;
  void NEdit1KeyPress(char32_t& key);
  // Opens the connection, calls through a proxy made for the call, closes again.
  template <class Operation>
  auto Call(Operation&& operation);
  void Loaded();
  void BackToSearchBox();

  Connection& bag_;
  TSonucBilgisi& record_;
  CustomerReports reports_;
};

// Counts the status buttons, shows the window modally and returns its modal result.
int CariSecimAc(Connection& bag, TSonucBilgisi& bilgim, ReportEnvironment reports);

}  // namespace zorvat
