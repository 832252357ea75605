// The collection detail window "Evrak Ayrıntı": one collection of the account's statement
// with its entries, and, when it was a card payment through the dealer's virtual POS, "PDF
// Al", which fetches the payment's receipt into the Documents folder and opens it. Opened
// modally from the statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;

class Tayrinti_tahsilat : public FormState {
 public:
  // `con` is the main window's connection, which "PDF Al" calls on; receipts are saved in
  // `belgeler`, the user's Documents folder.
  Tayrinti_tahsilat(Connection& con, std::filesystem::path belgeler);

  // Gives the money columns their format.
  void EnIyile();
  // The card payment behind the collection; "PDF Al" shows only for one above 0.
  void SetCardPayment(std::int32_t number);
  // "PDF Al": the receipt of the card payment, saved and opened (see ReceiptPath).
  void belgeyazClick();
  // "Kapat".
  void KapatClick();
  // "Excel Kaydet": the entries as the grid shows them.
  void Button2Click();

  // Where the receipt of the card payment is saved: "sanalposodeme" + number + ".pdf" in
  // the Documents folder.
  std::filesystem::path ReceiptPath() const;

  MemTable TAH;  // the entries; before their view, which lets go of them first
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  ButtonState belgeyaz{"belgeyaz"};
  ButtonState Kapat{"Kapat"};
  ButtonState Button2{"Button2"};

  Connection& con;
  std::int32_t sirano = 0;

 private:
  void BuildGrid();

  std::filesystem::path belgeler_;
};

// Loads the collection's entries into the table (`Tahsilat`) and asks for the card payment
// behind it (`SanalposSiranoVer`), both on the main connection through one proxy. Gives the
// payment's number (0 for none); nothing when the connection test failed, which has shown
// its message. A server error escapes.
std::optional<std::int32_t> TahsilatAl(Connection& bagc, MemTable& TAH, std::int32_t idno);

}  // namespace zorvat
