// A small stock list for the grid tests: typed columns, Turkish names, a money column with
// the money format, status codes, ticks and dates.
#pragma once

#include <string>
#include <vector>

#include "base/formats.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat::test {

// One row of the stock table: state is the DURUM code shown as an icon, sec is the tick flag, and
// date is a day serial as in kStock.
struct StockLine {
  int stokno;
  std::string adi;
  std::string marka;
  double fiyat;
  int state;
  int sec;
  double date;  // day serial
};

// 45352 is 1 March 2024.
inline const std::vector<StockLine> kStock = {
    {10, "FREN BALATASI ÖN", "BOSCH", 1234.5, 1, 1, 45352},
    {11, "İTİCİ KAPAK", "ÇELİK", 99.9, 0, 0, 45353},
    {12, "FİLTRE HAVA", "BOSCH", 250, 3, 1, 45354},
    {13, "ŞANZIMAN YAĞI", "MANN", 480.25, 2, 0, 45355},
    {14, "CAM SUYU", "CESUR", 35, 1, 0, 45356},
    {15, "ÇAMURLUK SAĞ", "ÇELİK", 1500, 5, 1, 45357},
};

// Defines seven typed columns and fills them row by row, appending to fields 0 to 6 in the order
// of DefineFields. It then closes the rows, gives FIYAT the money format and moves to the first
// row. Passing lines replaces kStock.
inline void LoadStock(MemTable& table, const std::vector<StockLine>& lines = kStock) {
  table.DefineFields({{"STOKNO", FieldType::Integer},
                      {"ADI", FieldType::String, 100},
                      {"MARKA", FieldType::String, 50},
                      {"FIYAT", FieldType::Float},
                      {"DURUM", FieldType::SmallInt},
                      {"SEC", FieldType::Integer},
                      {"TARIH", FieldType::Date}});
  // The row count is given before any value is appended.
  table.BeginRows(lines.size());
  for (const StockLine& s : lines) {
    table.Fields(0).AppendInt(s.stokno);
    table.Fields(1).AppendText(s.adi);
    table.Fields(2).AppendText(s.marka);
    table.Fields(3).AppendReal(s.fiyat);
    table.Fields(4).AppendInt(s.state);
    table.Fields(5).AppendInt(s.sec);
    table.Fields(6).AppendReal(s.date);
  }
  table.EndRows();
  table.FieldByName("FIYAT").SetDisplayFormat(std::string(MoneyFormat));
  table.First();
}

// SEC is a tick column not offered to the user, STOKNO is hidden and not offered, and DURUM draws
// StatusIcons. ADI gets tag 3, and MARKA and FIYAT get tag 2.
inline void StockColumns(GridView& view) {
  GridColumn& sec = view.AddColumn("colSEC", "SEC", "Seç");
  sec.offered = false;
  sec.kind = CellKind::Check;
  GridColumn& stokno = view.AddColumn("colSTOKNO", "STOKNO");
  stokno.visible = false;
  stokno.offered = false;
  view.AddColumn("colADI", "ADI", "Açıklama").tag = 3;
  view.AddColumn("colMARKA", "MARKA", "Marka").tag = 2;
  view.AddColumn("colFIYAT", "FIYAT", "Fiyat").tag = 2;
  GridColumn& state = view.AddColumn("colDURUM", "DURUM", "Durum");
  state.kind = CellKind::Icon;
  state.icons = StatusIcons();
  view.AddColumn("colTARIH", "TARIH", "Tarih");
}

// The value of a column in the shown rows, top to bottom.
inline std::vector<std::string> ColumnValues(const GridView& view, const std::string& column) {
  // Walks every shown row but keeps only Data rows, taking each cell by the row's table index.
  // column must name an added column, since FindColumn's result is dereferenced.
  std::vector<std::string> values;
  for (std::size_t row = 0; row < view.RowCount(); ++row) {
    const GridRow shown = view.Row(row);
    if (shown.kind == RowKind::Data) values.push_back(view.CellText(shown.index, *view.FindColumn(column)));
  }
  return values;
}

}  // namespace zorvat::test
