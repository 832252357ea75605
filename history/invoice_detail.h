// The invoice detail window "Evrak Ayrıntısı": one invoice of the account's statement, its
// lines in a grid, its header (kind, representative, date, number, days to the due date)
// and the totals the server keeps for it. Opened modally from the statement; it only reads.
#pragma once

#include <cstdint>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

class Tayrinti_fatura : public FormState {
 public:
  Tayrinti_fatura();

  // Formats the money columns, fits the columns to their content, writes the totals from
  // the row of `alt` and the header from the current line of `fatura`. A table that was
  // never loaded or has no rows gives empty header labels and totals of 0,00.
  void EnIyile();
  // "Kapat".
  void KapatClick();
  // "Excel Kaydet": the lines as the grid shows them.
  void Button2Click();

  MemTable fatura;  // the lines; before their view, which lets go of them first
  MemTable alt;     // the totals, one row
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  // The header, in the group "Evrak Bilgileri".
  LabelState _evrakcinsi{"_evrakcinsi"};
  LabelState _saticiadi{"_saticiadi"};
  LabelState _tarih{"_tarih"};
  LabelState _evrakno{"_evrakno"};
  LabelState _vadegun{"_vadegun"};
  // The totals.
  LabelState aratoplaml{"aratoplaml"};
  LabelState indiriml{"indiriml"};
  LabelState nettutarl{"nettutarl"};
  LabelState vergil{"vergil"};
  LabelState geneltoplaml{"geneltoplaml"};
  ButtonState Kapat{"Kapat"};
  ButtonState Button2{"Button2"};

 private:
  void BuildGrid();
  void WriteTotals();
  void WriteHeader();
};

// Loads the invoice's lines into the table (`FaturaGetir` for the session's account) on the
// main connection. False when the connection test failed; it has shown its message. A
// server error escapes.
bool FaturaSatirlariAl(Connection& bagc, const TSonucBilgisi& sbilgi, MemTable& fatura, std::int32_t idno);

// Loads the invoice's totals row into the table (`FaturaAltGetir`); as FaturaSatirlariAl.
bool FaturaAltAl(Connection& bagc, MemTable& alt, std::int32_t idno);

}  // namespace zorvat
