// The order detail window "Sipariş Ayrıntısı": the lines of one order, its status and
// messages, and the totals it computes from its lines.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "catalogue/list_columns.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "history/order_footer.h"
#include "protocol/memtable.h"
#include "protocol/records.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

class Tayrinti_siparis : public FormState, public OrderFooterControls {
 public:
  Tayrinti_siparis();

  // The totals of the lines into their labels, then the footer record's texts.
  void SepetHesapla();
  // The footer record into the labels and the two message boxes.
  void SiparisDipYaz();
  // The column layout by weight, for the grid's width.
  void cxGrid2Resize();
  // "Kapat".
  void Button1Click();
  // "Excel Kaydet".
  void Button2Click();
  // "Tekrar Sipariş Ver": the order's lines into the basket again, as OnOrderAgain does.
  void TekrarSiparisClick();

  MemTable sepet;  // before its view, which lets go of it first
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};
  ButtonState TekrarSiparis{"TekrarSiparis"};

  std::function<void()> OnOrderAgain;

 private:
  void BuildColumns();
};

// The columns of an order's lines, as the order detail grid shows them; the balances grid
// starts from them too.
std::span<const ListColumn> OrderLineColumns();

// What every list of order lines shows alike: rows and headers 40 pixels high, and a footer
// with the number of lines under "Sipariş Tarihi" and the sums of MIKTAR and KALAN.
void OrderLineListLook(GridView& view, std::string_view viewName);

// The lines of the order into the table (SiparisAyrintisi2 for the session's account), on the
// main connection after its test with the message. False when the test failed and nothing
// was loaded; a server error escapes.
bool SiparisAyrintiAl(Connection& bagc, const TSonucBilgisi& sbilgi, MemTable& target, std::int32_t idno);
// The footer record of the order (SiparisAytintisiDip, account 0 as every caller sends it).
// False when the connection test failed; a server error escapes.
bool SiparisDipAl(Connection& bagc, TSiparisDipAyrinti& target, std::int32_t idno);

// Opens the order's detail window modally: its lines, its footer, its totals. A window whose
// lines could not be loaded (the connection test's message was shown) does not open. When
// its lines go into the basket again, basketChanged runs.
void SiparisiIncele(Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t idno,
                    const std::function<void()>& basketChanged = {});

}  // namespace zorvat
